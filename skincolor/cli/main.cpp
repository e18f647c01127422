// skincolor-cli: the skin generator for scripts, on any platform.
#include "cli/arguments.h"
#include "cli/help_text.h"
#include "cli/run_cli.h"
#include "platform/console.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// Whether an argument may name standard input: "-", alone or as an
// option's value ("--batch=-"). One that does not is never read.
bool mayReadStandardInput(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-" || (argument.size() > 2 && argument.compare(argument.size() - 2, 2, "=-") == 0))
            return true;
    }
    return false;
}

int run(int argc, char** argv)
{
    // A closed standard input, or a folder, reads as an empty one: mark it
    // unreadable, so that --batch - says so instead of "names no skin".
    if (mayReadStandardInput(argc, argv) && !standardInputReadable())
        std::cin.setstate(std::ios::badbit);
    return runCommandLine(commandLineArguments(argc, argv), std::cin, std::cout, std::cerr);
}

bool quietRun(int argc, char** argv)
{
    return parseArguments(std::vector<std::string>(argv + 1, argv + argc)).quiet;
}

} // namespace

int main(int argc, char** argv)
{
    // Double-clicked: no one can type options into this window.
    const bool doubleClicked = argc == 1 && consoleOpenedForThisRun();
    if (doubleClicked)
        std::cout << cliOwnConsoleText();
    const int code = doubleClicked ? exitBadInput : run(argc, argv);
    // Never under -q: a quiet run is a script's, and has nothing to show.
    if (consoleOpenedForThisRun() && !quietRun(argc, argv)) {
        std::cout << "Press Enter to close this window." << std::endl;
        std::string line;
        std::getline(std::cin, line);
    }
    return code;
}
