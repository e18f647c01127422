#include "shortcut_keys/shortcut_words.h"

// Each word's letter is its own, so that every shortcut can be made at once.
const std::array<ShortcutWord, 16> shortcutWords = {{
    // word           does                                              letter
    {"togglebuddy", "shows or hides the buddy list",                    'B'},
    {"launch",      "starts Corvane unless it runs",                    'L'},
    {"top",         "turns \"Always on Top\" on or off",                'T'},
    {"away",        "opens Edit Away Messages",                         'A'},
    {"away+",       "adds an away message",                             'M'},
    {"preferences", "opens Preferences",                                'P'},
    {"pref",        "opens Preferences",                                'F'},
    {"connect",     "opens the Connection manager",                     'N'},
    {"con",         "opens the Connection manager",                     'C'},
    {"recon",       "reconnects everything",                            'R'},
    {"discon",      "disconnects everything",                           'D'},
    {"exit",        "exits Corvane",                                    'X'},
    {"sound",       "turns the sounds on or off",                       'S'},
    {"sounds",      "turns the sounds on or off",                       'O'},
    {"showbuddy",   "brings the buddy list to the front",               'W'},
    {"temp",        "sends the buddy list window its command 30006",    'E'},
}};

const char shortcutFolderName[] = "Brelmo shortcut keys";
const char brelmoFileName[] = "Brelmo.exe";

const ShortcutWord* findShortcutWord(const std::string& word)
{
    for (const ShortcutWord& entry : shortcutWords) {
        if (word == entry.word)
            return &entry;
    }
    return nullptr;
}

std::string shortcutFileName(const ShortcutWord& word)
{
    return std::string("Brelmo ") + word.word + ".lnk";
}

std::string shortcutDescription(const ShortcutWord& word)
{
    return std::string("Corvane: ") + word.does + " (Brelmo " + word.word + ")";
}
