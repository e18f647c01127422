// How skincolor-cli tells the user about a problem: the one place that
// writes its name before a message.
#pragma once

#include "utils/text_output.h"

#include <string>

// One line on `err`: the program's name and the message. Paths and values
// inside the message are quoted (see quoted.h), so the line stays one.
void report(TextOutput& err, const std::string& message);
