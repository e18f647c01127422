// The whole of skincolor-cli, apart from main: checks everything first,
// writes only when all is well, then confirms what it wrote.
#pragma once

#include "platform/command_line.h"
#include "platform/file_system.h"
#include "utils/byte_source.h"
#include "utils/text_output.h"

#include <string>
#include <vector>

const int exitDone = 0;
const int exitOutputFailed = 1; // an output could not be written
const int exitBadInput = 2;     // bad usage, a bad batch line or a bad template

// `arguments` excludes the program name; `in` is where --batch - reads the
// pack. What was written goes to `out`, one line a file (nothing with
// --quiet); every problem to `err`, one line each.
int runCli(const std::vector<std::string>& arguments, ByteSource& in, TextOutput& out, TextOutput& err);

// The same for the arguments as the system gives them: one that the
// system's narrow encoding cannot hold is refused before anything else.
int runCommandLine(std::vector<CommandLineArgument> arguments, ByteSource& in, TextOutput& out, TextOutput& err);

// The same through `fs`, for every file system call the run makes.
int runCli(FileSystem& fs, const std::vector<std::string>& arguments, ByteSource& in, TextOutput& out,
           TextOutput& err);
