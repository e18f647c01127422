// The arguments elsewhere: bytes, as the shell passed them.
#include "platform/command_line.h"

std::vector<CommandLineArgument> commandLineArguments(int argc, char** argv)
{
    std::vector<CommandLineArgument> arguments;
    arguments.reserve(argc > 1 ? static_cast<size_t>(argc - 1) : 0);
    for (int i = 1; i < argc; ++i)
        arguments.push_back(CommandLineArgument{argv[i], true});
    return arguments;
}
