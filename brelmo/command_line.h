// Splitting the process command line into the option word.
#pragma once

#include <string>

// The command line without the program name and the spaces and tabs after
// it. A name in double quotes ends at the next quote or tab, and a closing
// quote is skipped; an unquoted name ends at the first space or tab.
std::string argumentString(const char* commandLine);

// The first token of the argument string as strtok with " " gives it:
// leading spaces skipped, the word ends at the next space. Tabs belong to
// the word. Empty when there is no token.
std::string optionWord(const std::string& arguments);
