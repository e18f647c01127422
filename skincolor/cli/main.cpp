// skincolor-cli: the skin generator for scripts, on any platform.
#include "cli/run_cli.h"
#include "platform/console.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const int code = runCli(arguments, std::cin, std::cout, std::cerr);
    if (consoleOpenedForThisRun()) {
        std::cout << "Press Enter to close this window." << std::endl;
        std::string line;
        std::getline(std::cin, line);
    }
    return code;
}
