#include "brelmo/command_line.h"
#include "brelmo/run_brelmo.h"
#include "brelmo/texts.h"
#include "support/recording_windows.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

const Desktop nothing = {false, List::absent, List::absent, List::absent};
const Desktop hostOnly = {true, List::absent, List::absent, List::absent};
const Desktop listShown = {true, List::visible, List::absent, List::absent};
const Desktop listHidden = {true, List::hidden, List::absent, List::absent};
const Desktop listShownNoHost = {false, List::visible, List::absent, List::absent};
const Desktop listHiddenNoHost = {false, List::hidden, List::absent, List::absent};
const Desktop firstAndLast = {true, List::visible, List::absent, List::visible};
const Desktop secondAndLast = {true, List::absent, List::visible, List::visible};
const Desktop lastOnly = {true, List::absent, List::absent, List::visible};

const std::string helpBox = "box Brelmo Help 64 " + helpText();
const std::string errorBox =
    "box Brelmo Error 16 Can't find Corvane window\n\nUse 'Brelmo launch' to start Corvane";

struct Case {
    const char* commandLine;
    Desktop desktop;
    std::vector<std::string> actions;
    int exitCode;
};

void expectRun(const Case& c)
{
    RecordingWindows windows(c.desktop);
    int exitCode = runBrelmo(argumentString(c.commandLine), windows);
    EXPECT_EQ(c.actions, windows.actions) << '[' << c.commandLine << ']';
    EXPECT_EQ(c.exitCode, exitCode) << '[' << c.commandLine << ']';
}

TEST(RunBrelmo, EveryCommandWordSendsItsIdToItsWindow)
{
    const Case cases[] = {
        {"Brelmo.exe away", listShown, {"foreground corvane", "send corvane 40027"}, 0},
        {"Brelmo.exe away+", listShown, {"foreground corvane", "send corvane 40019"}, 0},
        {"Brelmo.exe preferences", listShown, {"foreground corvane", "send corvane 40010"}, 0},
        {"Brelmo.exe pref", listShown, {"foreground corvane", "send corvane 40010"}, 0},
        {"Brelmo.exe connect", listShown, {"foreground corvane", "send corvane 40006"}, 0},
        {"Brelmo.exe con", listShown, {"foreground corvane", "send corvane 40006"}, 0},
        {"Brelmo.exe recon", listShown, {"foreground corvane", "send corvane 40023"}, 0},
        {"Brelmo.exe discon", listShown, {"foreground corvane", "send corvane 40024"}, 0},
        {"Brelmo.exe exit", listShown, {"foreground corvane", "send corvane 40002"}, 0},
        {"Brelmo.exe sound", listShown, {"foreground corvane", "send corvane 40026"}, 0},
        {"Brelmo.exe sounds", listShown, {"foreground corvane", "send corvane 40026"}, 0},
        // The buddy list command goes to the host, "temp" to the buddy list.
        {"Brelmo.exe showbuddy", listShown, {"foreground corvane", "send corvane 3001"}, 0},
        {"Brelmo.exe temp", listShown, {"foreground corvane", "send icoCorvy 30006"}, 0},
        {"Brelmo.exe temp", hostOnly, {"foreground corvane", "send none 30006"}, 0},
        // "top" leaves the foreground alone.
        {"Brelmo.exe top", listShown, {"send corvane 1000"}, 0},
    };
    for (const Case& c : cases)
        expectRun(c);
}

TEST(RunBrelmo, WordsThatMatchNothing)
{
    const Case cases[] = {
        {"Brelmo.exe Away", listShown, {"foreground corvane"}, 0},
        {"Brelmo.exe AWAY", hostOnly, {"foreground corvane"}, 0},
        {"Brelmo.exe Away", nothing, {errorBox}, 1},
        {"Brelmo.exe nonsense", listShown, {"foreground corvane"}, 0},
        {"Brelmo.exe nonsense", listShownNoHost, {errorBox}, 1},
        {"Brelmo.exe away\tsecond", listShown, {"foreground corvane"}, 0},
        {"Brelmo.exe \"away\"", listShown, {"foreground corvane"}, 0},
        {"Brelmo.exe away\t", listShown, {"foreground corvane"}, 0},
        // A second word after a space is ignored.
        {"Brelmo.exe away second", listShown, {"foreground corvane", "send corvane 40027"}, 0},
        {"\"C:\\Corvane dir\\Brelmo.exe\"  away", listShown, {"foreground corvane", "send corvane 40027"}, 0},
    };
    for (const Case& c : cases)
        expectRun(c);
}

TEST(RunBrelmo, HelpComesBeforeAnyLookup)
{
    for (const char* commandLine : {"Brelmo.exe", "Brelmo.exe \t \t", "\"C:\\Corvane dir\\Brelmo.exe\""}) {
        for (const Desktop& desktop : {nothing, listShown}) {
            RecordingWindows windows(desktop);
            EXPECT_EQ(0, runBrelmo(argumentString(commandLine), windows));
            EXPECT_EQ(std::vector<std::string>{helpBox}, windows.actions) << commandLine;
            EXPECT_TRUE(windows.lookups.empty()) << commandLine;
        }
    }
}

TEST(RunBrelmo, EveryWordButLaunchNeedsTheHost)
{
    for (const char* word : {"top", "away", "away+", "preferences", "pref", "connect", "con", "recon",
                             "discon", "exit", "sound", "sounds", "showbuddy", "temp", "x"})
        expectRun({(std::string("Brelmo.exe ") + word).c_str(), listHiddenNoHost, {errorBox}, 1});
}

TEST(RunBrelmo, LaunchStartsTheHostOnlyWhenItIsMissing)
{
    const Case cases[] = {
        {"Brelmo.exe launch", listShown, {}, 0},
        {"Brelmo.exe launch", hostOnly, {}, 0},
        {"Brelmo.exe launch", nothing, {"run start corvane.exe"}, 0},
        {"Brelmo.exe launch", listShownNoHost, {"run start corvane.exe"}, 0},
        {"Brelmo.exe launch now", nothing, {"run start corvane.exe"}, 0},
        {"Brelmo.exe Launch", nothing, {errorBox}, 1},
    };
    for (const Case& c : cases)
        expectRun(c);
}

TEST(RunBrelmo, ToggleBuddyList)
{
    const std::vector<std::string> hide = {"show icoCorvy restore", "foreground icoCorvy", "show icoCorvy hide",
                                           "next icoCorvy", "foreground next"};
    std::vector<std::string> hideThenError = hide;
    hideThenError.push_back(errorBox);
    const Case cases[] = {
        // A visible list is hidden and the host is not brought forward.
        {"Brelmo.exe togglebuddy", listShown, hide, 0},
        // A hidden list has been shown by the first call; the host comes forward.
        {"Brelmo.exe togglebuddy", listHidden, {"show icoCorvy restore", "foreground corvane"}, 0},
        // No list reads as a hidden one.
        {"Brelmo.exe togglebuddy", hostOnly, {"show none restore", "foreground corvane"}, 0},
        // Without the host the list is toggled first, then the error shows.
        {"Brelmo.exe togglebuddy", listShownNoHost, hideThenError, 1},
        {"Brelmo.exe togglebuddy", listHiddenNoHost, {"show icoCorvy restore", errorBox}, 1},
        {"Brelmo.exe togglebuddy", nothing, {"show none restore", errorBox}, 1},
    };
    for (const Case& c : cases)
        expectRun(c);
}

TEST(RunBrelmo, BuddyListLookupStopsAtTheFirstClassFound)
{
    struct Lookup { Desktop desktop; std::vector<std::string> lookups; const char* tempTarget; };
    const Lookup cases[] = {
        {listShown, {"corvane = corvane", "icoCorvy = icoCorvy"}, "icoCorvy"},
        {firstAndLast, {"corvane = corvane", "icoCorvy = icoCorvy"}, "icoCorvy"},
        {secondAndLast, {"corvane = corvane", "icoCorvy = none", "corvane-icon = corvane-icon"}, "corvane-icon"},
        {lastOnly, {"corvane = corvane", "icoCorvy = none", "corvane-icon = none", "icoCorvane = icoCorvane"},
         "icoCorvane"},
        {hostOnly, {"corvane = corvane", "icoCorvy = none", "corvane-icon = none", "icoCorvane = none"}, "none"},
    };
    for (const Lookup& c : cases) {
        RecordingWindows windows(c.desktop);
        EXPECT_EQ(0, runBrelmo("temp", windows));
        EXPECT_EQ(c.lookups, windows.lookups);
        EXPECT_EQ((std::vector<std::string>{"foreground corvane", std::string("send ") + c.tempTarget + " 30006"}),
                  windows.actions);
    }
    // The lookups happen for words that need no buddy list, and without the host.
    RecordingWindows windows(nothing);
    runBrelmo("launch", windows);
    EXPECT_EQ((std::vector<std::string>{"corvane = none", "icoCorvy = none", "corvane-icon = none",
                                        "icoCorvane = none"}),
              windows.lookups);
}

} // namespace
