// Hostile command lines for Brelmo's logic: empty, blank, quoted, tabbed,
// cut off inside a quote, holding control and high bytes, and as long as a
// command line gets. Each is taken apart as the tool's rules say and ends
// with the help, the error box or a quiet run, never anything else.
#include "brelmo/command_line.h"
#include "brelmo/run_brelmo.h"
#include "brelmo/texts.h"
#include "support/recording_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A desktop with the host window or without it, and no buddy list.
Desktop desktopWithHost(bool hostRuns)
{
    return Desktop{hostRuns, List::absent, List::absent, List::absent};
}

const std::string helpBox = "box " + std::string(helpTitle) + " 64 " + helpText();
const std::string errorBox = "box " + std::string(errorTitle) + " 16 " + errorText;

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
            RecordingWindows windows(desktopWithHost(hostRuns));
            const int exitCode = runBrelmo(argumentString(c.commandLine.c_str()), windows);
            if (c.arguments.empty()) {
                EXPECT_EQ(0, exitCode);
                EXPECT_EQ(std::vector<std::string>{helpBox}, windows.actions);
                continue;
            }
            std::vector<std::string> expected = {errorBox};
            if (hostRuns)
                expected = {"foreground corvane"};
            if (hostRuns && c.word == "away")
                expected.push_back("send corvane 40027");
            EXPECT_EQ(hostRuns ? 0 : 1, exitCode);
            EXPECT_EQ(expected, windows.actions);
        }
    }
}

} // namespace
