// Arguments the ANSI code page cannot hold (on Windows): refused before
// anything else, since no guess may decide a name.
#pragma once

#include "platform/command_line.h"
#include "utils/result.h"

#include <string>
#include <vector>

// Bad input, one problem for each argument that is not exact, about the
// option it is the value of: a title gets the title rule's reason (it must
// be printable ASCII), anything else "holds characters the ANSI code page
// cannot hold".
Outcome inexactArgumentProblems(const std::vector<CommandLineArgument>& arguments);

// The arguments' texts, moved out of them.
std::vector<std::string> argumentTexts(std::vector<CommandLineArgument>&& arguments);
