// The words of Brelmo that get a shortcut: what each does, in the user's
// words, and the letter of the key it is given unless the user names one.
#pragma once

#include <array>
#include <string>

struct ShortcutWord {
    const char* word; // Brelmo's option word, its argument
    const char* does;
    char letter;      // the default key is Ctrl+Shift and this letter
};

// Every option word of Brelmo, in the order of its option table.
extern const std::array<ShortcutWord, 16> shortcutWords;

// The entry of that word (compared exactly, as Brelmo compares), or null.
const ShortcutWord* findShortcutWord(const std::string& word);

// The shortcut's file name in the tool's Start Menu folder, and what its
// description says.
std::string shortcutFileName(const ShortcutWord& word);
std::string shortcutDescription(const ShortcutWord& word);

// The Start Menu folder of the shortcuts, below Programs.
extern const char shortcutFolderName[];
// The program the shortcuts start, beside the tool.
extern const char brelmoFileName[];
