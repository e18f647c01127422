// One run of the tool: the option word from the argument string, carried
// out against the host's windows.
#pragma once

#include "brelmo/window_system.h"

#include <string>

// Shows the help for an empty argument string, otherwise looks up the
// host's windows and does what the option word says. Returns the exit
// code: 1 when the host window is missing (except for "launch"), else 0.
int runBrelmo(const std::string& arguments, WindowSystem& windows);
