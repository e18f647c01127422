// skincolor-cli: the skin generator for scripts, on any platform.
#include "cli/run_cli.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return runCli(arguments, std::cout, std::cerr);
}
