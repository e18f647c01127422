// The program's arguments as the system gives them.
#pragma once

#include <string>
#include <vector>

struct CommandLineArgument {
    std::string text; // in the system's narrow encoding (on Windows the ANSI code page)
    bool exact;       // false: it holds characters that encoding cannot hold, shown as '?'
};

// The arguments after the program's name. On Windows they are read as the
// wide characters they were typed in and converted without any best-fit
// mapping (which would turn an omega into an O), so that no guess of the C
// runtime ever chooses a name; elsewhere they are argv as it is.
std::vector<CommandLineArgument> commandLineArguments(int argc, char** argv);
