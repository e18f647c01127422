// skincolor-cli: the skin generator for scripts, on any platform.
#include "cli/run_cli.h"
#include "platform/console.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // A closed standard input, or a folder, reads as an empty one: mark it
    // unreadable, so that --batch - says so instead of "names no skin".
    if (!standardInputReadable())
        std::cin.setstate(std::ios::badbit);
    const int code = runCli(arguments, std::cin, std::cout, std::cerr);
    if (consoleOpenedForThisRun()) {
        std::cout << "Press Enter to close this window." << std::endl;
        std::string line;
        std::getline(std::cin, line);
    }
    return code;
}
