// The option words, in the order in which they are tested, with what each
// one does to the host's windows.
#pragma once

#include <array>
#include <string>

enum class OptionAction { toggleBuddyList, launchHost, sendCommand };

// The window an option acts on.
enum class OptionTarget { none, hostWindow, buddyListWindow };

struct Option {
    const char* word;           // matched exactly, case-sensitively
    const char* helpLabel;      // nullptr for words the help does not list
    OptionAction action;
    unsigned commandId;         // the WM_COMMAND id; 0 when nothing is sent
    OptionTarget target;
    bool bringsHostForward;     // host to the foreground before the command
};

extern const std::array<Option, 16> optionTable;

// The entry whose word equals the given one, or nullptr.
const Option* findOption(const std::string& word);

// What "launch" hands to the command interpreter when the host is missing.
extern const char launchCommand[];
