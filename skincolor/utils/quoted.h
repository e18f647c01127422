// Text from the user, shown inside a one-line message.
#pragma once

#include <string>

// The text in single quotes, each control byte written as \xNN so that a
// message always stays on one line. Taken by value: for a string that may
// change, std::quoted (which argument-dependent lookup finds wherever
// <iomanip> is seen) would otherwise be the better match.
std::string quoted(std::string text);
// The same, added to `shown`.
void addQuoted(std::string& shown, const std::string& text);

// The same for a value the user typed (a title, a color, a line of a
// batch file): one longer than 60 bytes is cut there (at the start of a
// UTF-8 character), "..." inside the quotes marking the cut.
std::string quotedValue(const std::string& text);
