// Text from the user, shown inside a one-line message.
#pragma once

#include <string>

// The text in single quotes, each control byte written as \xNN so that a
// message always stays on one line.
std::string quoted(const std::string& text);
