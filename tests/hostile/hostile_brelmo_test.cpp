// Hostile command lines for Brelmo's logic: empty, blank, quoted, tabbed,
// cut off inside a quote, holding control and high bytes, and as long as a
// command line gets. Each is taken apart as the tool's rules say and ends
// with the help, the error box or a quiet run, never anything else.
#include "brelmo/command_line.h"
#include "brelmo/run_brelmo.h"
#include "brelmo/texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const Window host = 1;

// A desktop with the host window or without it, and no buddy list; counts
// what reaches the windows.
struct CountingWindows : WindowSystem {
    bool hostRuns;
    std::vector<std::string> boxes;
    std::vector<unsigned> commands;
    int foregrounds = 0;
    int interpreterRuns = 0;

    explicit CountingWindows(bool running) : hostRuns(running) {}
    Window findTopLevelWindow(const char* className) override
    {
        return hostRuns && std::string(className) == "corvane" ? host : noWindow;
    }
    bool showWindow(Window, ShowCommand) override { return false; }
    void setForegroundWindow(Window) override { ++foregrounds; }
    Window nextWindow(Window) override { return noWindow; }
    void sendCommand(Window, unsigned commandId) override { commands.push_back(commandId); }
    void showMessageBox(const std::string&, const char* title, unsigned) override { boxes.push_back(title); }
    void runCommand(const char*) override { ++interpreterRuns; }
};

const std::string longWord(32000, 'w');

struct Case {
    std::string commandLine;
    std::string arguments;
    std::string word;
};

const Case cases[] = {
    {"", "", ""},
    {"Brelmo.exe", "", ""},
    {"Brelmo.exe ", "", ""},
    {"Brelmo.exe \t \t  ", "", ""},
    {"\"C:\\Corvane dir\\Brelmo.exe\"", "", ""},
    {"\"C:\\Corvane dir\\Brelmo.exe\" \t", "", ""},
    {"\"Brelmo.exe never closed", "", ""},
    {"\"\"", "", ""},
    {"\"", "", ""},
    {"Brelmo.exe \"away\"", "\"away\"", "\"away\""},
    {"Brelmo.exe \"away", "\"away", "\"away"},
    {"Brelmo.exe \"\"", "\"\"", "\"\""},
    {"Brelmo.exe\taway", "away", "away"},
    {"Brelmo.exe\t\taway\tmore", "away\tmore", "away\tmore"},
    {"Brelmo.exe \t", "", ""},
    {"Brelmo.exe away\t", "away\t", "away\t"},
    {"Brelmo.exe \x01\x02\x7f\xff", "\x01\x02\x7f\xff", "\x01\x02\x7f\xff"},
    {"Brelmo.exe \r\naway", "\r\naway", "\r\naway"},
    {"Brelmo.exe " + longWord, longWord, longWord},
    {"Brelmo.exe away " + longWord, "away " + longWord, "away"},
    {"Brelmo.exe " + std::string(32000, ' ') + "away", "away", "away"},
    {"Brelmo.exe \t" + std::string(16000, '\t') + "x", "x", "x"},
    {"Brelmo.exe " + std::string(32000, '"'), std::string(32000, '"'), std::string(32000, '"')},
};

TEST(HostileCommandLine, IsTakenApartByTheRules)
{
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.commandLine.substr(0, 60) + "]");
        EXPECT_EQ(c.arguments, argumentString(c.commandLine.c_str()));
        EXPECT_EQ(c.word, optionWord(c.arguments));
    }
}

TEST(HostileCommandLine, EndsInHelpErrorOrAQuietRun)
{
    for (const Case& c : cases) {
        for (bool hostRuns : {false, true}) {
            SCOPED_TRACE("[" + c.commandLine.substr(0, 60) + "] host " + (hostRuns ? "running" : "missing"));
            CountingWindows windows(hostRuns);
            const int exitCode = runBrelmo(argumentString(c.commandLine.c_str()), windows);
            EXPECT_EQ(0, windows.interpreterRuns);
            if (c.arguments.empty()) {
                EXPECT_EQ(0, exitCode);
                EXPECT_EQ(std::vector<std::string>{helpTitle}, windows.boxes);
                continue;
            }
            const bool isAway = c.word == "away";
            EXPECT_EQ(hostRuns ? 0 : 1, exitCode);
            EXPECT_EQ(hostRuns ? std::vector<std::string>{} : std::vector<std::string>{errorTitle}, windows.boxes);
            EXPECT_EQ(hostRuns ? 1 : 0, windows.foregrounds);
            EXPECT_EQ(hostRuns && isAway ? std::vector<unsigned>{40027} : std::vector<unsigned>{}, windows.commands);
        }
    }
}

} // namespace
