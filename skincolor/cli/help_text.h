// What --help and --version print.
#pragma once

#include <string>

std::string cliHelpText();
std::string cliVersionText();

// What a window opened just for a run without arguments says (a
// double-click in Explorer): where the command line is used, and what to
// do here instead.
std::string cliOwnConsoleText();
