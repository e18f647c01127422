// The real Brelmo.exe on hostile command lines: empty, blank, quoted,
// cut off inside a quote, tabbed, holding control and high bytes, and close
// to the longest a command line may be; with the host stand-in running and
// without it. Every run must end by itself with the help box, the error box
// or quietly, send at most the one command its word names, and leave its
// working directory as it was.
//
//   brelmo_hostile BRELMO_EXE HOST_STANDIN
//
// The paths are the host's (Unix) paths. Runs in a scratch directory: the
// stand-in's log and ready marker go there, Brelmo runs in "cwd" below it.
#include "support/child_process.h"
#include "brelmo/texts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string brelmoExe;
std::string hostStandIn;

const DWORD timeLimitMs = 30000;
const char hostLog[] = "host.log";
const char hostReady[] = "host.ready";
const char brelmoDirectory[] = "cwd";
const char desk[] = "corvane icoCorvy";
// CreateProcess takes at most 32,767 characters with the terminating zero.
const size_t longest = 32000;

// The names in a directory, "." and ".." aside.
std::vector<std::string> entriesOf(const std::string& directory)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((directory + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..")
            names.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

struct Case {
    std::string commandLine;
    const char* boxWithHost;    // the box shown while the host runs, or nullptr
    std::vector<std::string> received; // what the host gets, while it runs
};

const std::vector<std::string> none;
const std::vector<std::string> away = {"corvane 40027 0"};

std::vector<Case> cases()
{
    return {
        {"", helpTitle, none},
        {"Brelmo.exe", helpTitle, none},
        {"Brelmo.exe    ", helpTitle, none},
        {"Brelmo.exe \t \t", helpTitle, none},
        {"\"C:\\Corvane dir\\Brelmo.exe\"", helpTitle, none},
        {"\"C:\\Corvane dir\\Brelmo.exe\" \t ", helpTitle, none},
        {"\"Brelmo.exe never closed away", helpTitle, none},
        {"\"\"", helpTitle, none},
        {"Brelmo.exe \"away\"", nullptr, none},
        {"Brelmo.exe \"away", nullptr, none},
        {"Brelmo.exe \"\"", nullptr, none},
        {"Brelmo.exe\taway", nullptr, away},
        {"Brelmo.exe\t\taway\tmore", nullptr, none},
        {"Brelmo.exe away\t", nullptr, none},
        {"Brelmo.exe \x01\x02\x7f\xff", nullptr, none},
        {"Brelmo.exe %PATH% & echo > x", nullptr, none},
        {"Brelmo.exe " + std::string(longest, 'w'), nullptr, none},
        {"Brelmo.exe away " + std::string(longest, 'x'), nullptr, away},
        {"Brelmo.exe " + std::string(longest, ' ') + "away", nullptr, away},
        {"Brelmo.exe " + std::string(longest, '\t'), helpTitle, none},
        {"Brelmo.exe " + std::string(longest, '"'), nullptr, none},
    };
}

class HostileCommandLine : public ::testing::TestWithParam<bool> {};

TEST_P(HostileCommandLine, EndsWithTheRightBoxAndTouchesNoFile)
{
    const bool hostRuns = GetParam();
    CreateDirectoryA(brelmoDirectory, nullptr);
    const std::string directory = fullPath(brelmoDirectory);
    for (const Case& c : cases()) {
        SCOPED_TRACE("[" + c.commandLine.substr(0, 50) + "] " + std::to_string(c.commandLine.size()) +
                     " characters, host " + (hostRuns ? "running" : "missing"));
        DeleteFileA(hostLog);
        DeleteFileA(hostReady);
        ChildProcess host;
        if (hostRuns) {
            ASSERT_TRUE(startChild(hostStandIn, "host_standin " + std::string(hostLog) + " " + hostReady + " " + desk,
                                   "", host));
            ASSERT_TRUE(waitForFile(hostReady, timeLimitMs));
        }
        ChildProcess brelmo;
        ASSERT_TRUE(startChild(brelmoExe, c.commandLine, directory, brelmo));
        const ChildRun run = waitDismissingBoxes(brelmo, timeLimitMs);
        if (host.running())
            endChild(host, timeLimitMs);

        ASSERT_TRUE(run.ended) << "still running after the time limit";
        EXPECT_TRUE(run.otherWindows.empty());
        const char* box = c.boxWithHost;
        if (!hostRuns && box == nullptr)
            box = errorTitle;
        if (box == nullptr) {
            EXPECT_TRUE(run.boxes.empty()) << run.boxes.front().title;
        } else {
            ASSERT_EQ(1u, run.boxes.size());
            EXPECT_EQ(box, run.boxes[0].title);
            EXPECT_EQ(std::string(box) == helpTitle ? helpText() : std::string(errorText), run.boxes[0].text);
        }
        EXPECT_EQ(box == errorTitle ? 1u : 0u, run.exitCode);
        EXPECT_EQ(hostRuns ? c.received : none, linesOf(hostLog));
        EXPECT_TRUE(entriesOf(directory).empty()) << entriesOf(directory).front();
    }
}

INSTANTIATE_TEST_SUITE_P(HostRunningOrNot, HostileCommandLine, ::testing::Bool());

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: brelmo_hostile BRELMO_EXE HOST_STANDIN\n");
        return 2;
    }
    brelmoExe = windowsPath(argv[1]);
    hostStandIn = windowsPath(argv[2]);
    return RUN_ALL_TESTS();
}
