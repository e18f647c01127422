// The whole of brelmo-keys apart from main: reads the command, checks
// everything first, then makes or removes the shortcuts.
//
//   brelmo-keys list                     the words, their keys, what they do
//   brelmo-keys add [WORD[=KEYS]]...     one shortcut per word (every word
//                                        when none is named)
//   brelmo-keys remove                   the shortcuts it made, and only those
//   -n, --dry-run                        says what add or remove would do
#pragma once

#include "shortcut_keys/shortcut_folder.h"

#include <ostream>
#include <string>
#include <vector>

const int keysDone = 0;
const int keysFailed = 1;   // a shortcut could not be made or removed
const int keysBadInput = 2; // bad usage; nothing is changed

// `arguments` excludes the program name. What was done goes to `out`, one
// line a shortcut; every problem to `err`, one line each.
int runShortcutKeys(const std::vector<std::string>& arguments, ShortcutFolder& folder, std::ostream& out,
                    std::ostream& err);

// The usage, for --help and for a run without arguments.
std::string shortcutKeysUsage();
