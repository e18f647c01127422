// skincolor-cli: the skin generator for scripts, on any platform.
#include "cli/arguments.h"
#include "cli/help_text.h"
#include "cli/run_cli.h"
#include "platform/console.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// Whether an argument may name standard input: "-", alone or as an
// option's value ("--batch=-"). One that does not is never read.
bool mayReadStandardInput(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-" || (argument.size() > 2 && argument.compare(argument.size() - 2, 2, "=-") == 0))
            return true;
    }
    return false;
}

int run(int argc, char** argv, TextOutput& out, TextOutput& err)
{
    // A closed standard input, or a folder, would read as an empty one: it
    // is a source that cannot be read, so that --batch - says so instead of
    // "names no skin". Only a run that may read it looks.
    UnreadableSource unreadable;
    ByteSource& in =
        !mayReadStandardInput(argc, argv) || standardInputReadable() ? standardInput() : unreadable;
    return runCommandLine(commandLineArguments(argc, argv), in, out, err);
}

bool quietRun(int argc, char** argv)
{
    return parseArguments(std::vector<std::string>(argv + 1, argv + argc)).quiet;
}

// Reads standard input up to the end of a line.
void waitForEnter()
{
    char c = 0;
    while (standardInput().read(&c, 1) == 1 && c != '\n') {
    }
}

} // namespace

int main(int argc, char** argv)
{
    TextOutput out, err;
    out.sink = &standardOutput();
    out.eachLine = standardOutputIsTerminal();
    err.sink = &standardError();
    err.eachLine = true;
    err.before = &out;
    // Double-clicked: no one can type options into this window.
    const bool doubleClicked = argc == 1 && consoleOpenedForThisRun();
    if (doubleClicked)
        out << cliOwnConsoleText();
    const int code = doubleClicked ? exitBadInput : run(argc, argv, out, err);
    // Never under -q: a quiet run is a script's, and has nothing to show.
    if (consoleOpenedForThisRun() && !quietRun(argc, argv)) {
        out << "Press Enter to close this window.\n";
        flushOutput(out);
        waitForEnter();
    }
    flushOutput(out);
    flushOutput(err);
    return code;
}
