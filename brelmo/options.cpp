/*
 * Holds the table that turns an option word into an action, a command id and a target window, and
 * the search over it. runBrelmo looks its word up once and then branches on the entry's action and
 * foreground flag. Synonyms such as "pref" and "preferences" are separate rows that must carry the
 * same id.
 */
#include "brelmo/options.h"

namespace {

const OptionAction toggle = OptionAction::toggleBuddyList;
const OptionAction launch = OptionAction::launchHost;
const OptionAction send = OptionAction::sendCommand;
const OptionTarget none = OptionTarget::none;
const OptionTarget host = OptionTarget::hostWindow;
const OptionTarget list = OptionTarget::buddyListWindow;

} // namespace

// "togglebuddy" brings the host forward unless its toggle hid the list;
// "top" leaves the foreground alone; "temp" brings the host forward but
// sends its command to the buddy list.
const std::array<Option, 16> optionTable = {{
    // word           help label                          action  id     target forward
    {"togglebuddy", "Toggle Buddy List",                toggle, 0,     list,  true},
    {"launch",      "Launches Corvane (NEW)",           launch, 0,     none,  false},
    {"top",         "Toggle 'Always on Top'",           send,   1000,  host,  false},
    {"away",        "Edit Away Messages",               send,   40027, host,  true},
    {"away+",       "Add Away Message",                 send,   40019, host,  true},
    {"preferences", "Preferences",                      send,   40010, host,  true},
    {"pref",        "Preferences",                      send,   40010, host,  true},
    {"connect",     "Connection manager",               send,   40006, host,  true},
    {"con",         "Connection manager",               send,   40006, host,  true},
    {"recon",       "Reconnect globally",               send,   40023, host,  true},
    {"discon",      "Disconnect globally",              send,   40024, host,  true},
    {"exit",        "Exit Corvane",                     send,   40002, host,  true},
    {"sound",       "Toggle sounds (NEW)",              send,   40026, host,  true},
    {"sounds",      nullptr,                            send,   40026, host,  true},
    {"showbuddy",   "Bring Buddy List to foreground",   send,   3001,  host,  true},
    {"temp",        nullptr,                            send,   30006, list,  true},
}};

// "start" is built into the command interpreter and does not wait for a windowed program, so the
// tool can end while the host runs on.
const char launchCommand[] = "start corvane.exe";

// Whole words are compared in table order, so "con" never stops at "connect" and "prefs" finds
// nothing. An empty word gives nullptr too, since no row has one.
const Option* findOption(const std::string& word)
{
    // By reference, because the address returned must be that of the table's own entry, not of a
    // loop copy.
    for (const Option& option : optionTable) {
        if (word == option.word)
            return &option;
    }
    return nullptr;
}
