// The real Brelmo.exe against a host stand-in, each run started with an
// exact command line; its boxes are read and dismissed as they appear.
//
//   brelmo_end_to_end BRELMO_EXE HOST_STANDIN CORVANE_STANDIN
//
// The paths are the host's (Unix) paths. Runs in a scratch directory of its
// own: the host's log and ready marker and the "launch" directory go there.
#include "support/child_process.h"
#include "brelmo/texts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string brelmoExe;
std::string hostStandIn;
std::string corvaneStandIn;

const DWORD timeLimitMs = 30000;
const char hostLog[] = "host.log";
const char hostReady[] = "host.ready";
const char launchDirectory[] = "launch";
const char launchMarker[] = "launch\\corvane-started.txt";

std::vector<std::string> wordsOf(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::string windowState(const std::string& className)
{
    HWND window = FindWindowA(className.c_str(), nullptr);
    if (window == nullptr)
        return className + ":missing";
    return IsWindowVisible(window) ? className : className + ":hidden";
}

// The stand-in's windows as "class" or "class:hidden", as they are now.
std::string windowsNow(const std::string& windows)
{
    std::string now;
    for (const std::string& entry : wordsOf(windows)) {
        if (!now.empty())
            now += ' ';
        now += windowState(entry.substr(0, entry.find(':')));
    }
    return now;
}

// Starts the stand-in with the windows and waits until they exist; no
// windows, no stand-in.
void startHost(const std::string& windows, ChildProcess& host)
{
    DeleteFileA(hostLog);
    DeleteFileA(hostReady);
    if (windows.empty())
        return;
    ASSERT_TRUE(startChild(hostStandIn, "host_standin " + std::string(hostLog) + " " + hostReady + " " + windows,
                           "", host));
    ASSERT_TRUE(waitForFile(hostReady, timeLimitMs)) << "host stand-in not ready: " << windows;
}

// The run, and how many processes Brelmo and its descendants came to.
ChildRun runBrelmo(const std::string& commandLine, const std::string& directory, DWORD* processes = nullptr)
{
    ChildProcess brelmo;
    if (!startChild(brelmoExe, commandLine, directory, brelmo)) {
        ADD_FAILURE() << "cannot start " << brelmoExe;
        return {};
    }
    ChildRun run = waitDismissingBoxes(brelmo, timeLimitMs);
    if (processes != nullptr)
        *processes = processesStarted(brelmo);
    return run;
}

void expectEndedWithoutWindows(const ChildRun& run, DWORD exitCode)
{
    ASSERT_TRUE(run.ended) << "Brelmo still running after the time limit";
    EXPECT_EQ(exitCode, run.exitCode);
    EXPECT_TRUE(run.otherWindows.empty()) << run.otherWindows.front();
}

struct Case {
    const char* windows;      // the stand-in's windows; "" starts no host
    const char* commandLine;  // as Brelmo gets it from GetCommandLineA
    std::vector<std::string> received;  // "class wParam lParam" per command
    const char* boxTitle;     // nullptr when no box may show
    DWORD exitCode;
    const char* windowsAfter; // nullptr when nothing may change
};

const char desk[] = "corvane icoCorvy";

void expectCase(const Case& c)
{
    SCOPED_TRACE(std::string("windows [") + c.windows + "] command line [" + c.commandLine + "]");
    ChildProcess host;
    startHost(c.windows, host);
    if (testing::Test::HasFatalFailure())
        return;
    ChildRun run = runBrelmo(c.commandLine, "");
    std::string after = windowsNow(c.windows);
    if (host.running())
        endChild(host, timeLimitMs);

    expectEndedWithoutWindows(run, c.exitCode);
    EXPECT_EQ(c.received, linesOf(hostLog));
    EXPECT_EQ(c.windowsAfter != nullptr ? c.windowsAfter : c.windows, after);
    if (c.boxTitle == nullptr) {
        EXPECT_TRUE(run.boxes.empty()) << run.boxes.front().title;
        return;
    }
    ASSERT_EQ(1u, run.boxes.size());
    EXPECT_EQ(c.boxTitle, run.boxes[0].title);
    EXPECT_EQ(std::string(c.boxTitle) == helpTitle ? helpText() : errorText, run.boxes[0].text);
}

TEST(EndToEnd, BrelmoIsA32BitGuiProgram)
{
    ASSERT_GE(brelmoExe.size(), 11u);
    EXPECT_EQ("\\Brelmo.exe", brelmoExe.substr(brelmoExe.size() - 11));
    std::ifstream in(brelmoExe, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 0x200u);
    auto word = [&](std::size_t at) { return static_cast<unsigned>(bytes[at] | bytes[at + 1] << 8); };
    std::size_t pe = word(0x3C) | static_cast<std::size_t>(word(0x3E)) << 16;
    ASSERT_LT(pe + 24 + 70, bytes.size());
    EXPECT_EQ(0x4550u, word(pe));           // "PE"
    EXPECT_EQ(0x14Cu, word(pe + 4));        // i386
    EXPECT_EQ(0x10Bu, word(pe + 24));       // 32-bit optional header
    EXPECT_EQ(2u, word(pe + 24 + 68));      // Windows GUI subsystem
}

TEST(EndToEnd, HelpBox)
{
    const Case cases[] = {
        {desk, "Brelmo.exe", {}, helpTitle, 0, nullptr},
        {"", "Brelmo.exe", {}, helpTitle, 0, nullptr},
        {"", "Brelmo.exe  \t \t", {}, helpTitle, 0, nullptr},
        {desk, "\"C:\\Corvane dir\\Brelmo.exe\" ", {}, helpTitle, 0, nullptr},
    };
    for (const Case& c : cases)
        expectCase(c);
}

TEST(EndToEnd, CommandWords)
{
    const Case cases[] = {
        {desk, "Brelmo.exe away", {"corvane 40027 0"}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe away+", {"corvane 40019 0"}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe preferences", {"corvane 40010 0"}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe pref", {"corvane 40010 0"}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe connect", {"corvane 40006 0"}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe con", {"corvane 40006 0"}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe recon", {"corvane 40023 0"}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe discon", {"corvane 40024 0"}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe exit", {"corvane 40002 0"}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe sound", {"corvane 40026 0"}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe sounds", {"corvane 40026 0"}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe top", {"corvane 1000 0"}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe showbuddy", {"corvane 3001 0"}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe temp", {"icoCorvy 30006 0"}, nullptr, 0, nullptr},
        {"corvane icoCorvy icoCorvane", "Brelmo.exe temp", {"icoCorvy 30006 0"}, nullptr, 0, nullptr},
        {"corvane corvane-icon icoCorvane", "Brelmo.exe temp", {"corvane-icon 30006 0"}, nullptr, 0, nullptr},
        {"corvane icoCorvane:hidden", "Brelmo.exe temp", {"icoCorvane 30006 0"}, nullptr, 0, nullptr},
        {"corvane", "Brelmo.exe temp", {}, nullptr, 0, nullptr},
    };
    for (const Case& c : cases)
        expectCase(c);
}

TEST(EndToEnd, HowTheWordIsTaken)
{
    const Case cases[] = {
        {desk, "Brelmo.exe away second", {"corvane 40027 0"}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe \t  away", {"corvane 40027 0"}, nullptr, 0, nullptr},
        {desk, "\"C:\\Corvane dir\\Brelmo.exe\"away", {"corvane 40027 0"}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe away\tsecond", {}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe \"away\"", {}, nullptr, 0, nullptr},
        {desk, "Brelmo.exe Away", {}, nullptr, 0, nullptr},
    };
    for (const Case& c : cases)
        expectCase(c);
}

TEST(EndToEnd, ErrorBoxWithoutTheHost)
{
    const Case cases[] = {
        {"", "Brelmo.exe away", {}, errorTitle, 1, nullptr},
        {"", "Brelmo.exe Away", {}, errorTitle, 1, nullptr},
        {"icoCorvy", "Brelmo.exe temp", {}, errorTitle, 1, nullptr},
        {"icoCorvy", "Brelmo.exe top", {}, errorTitle, 1, nullptr},
    };
    for (const Case& c : cases)
        expectCase(c);
}

TEST(EndToEnd, ToggleBuddyList)
{
    const Case cases[] = {
        {"corvane icoCorvy", "Brelmo.exe togglebuddy", {}, nullptr, 0, "corvane icoCorvy:hidden"},
        {"corvane icoCorvy:hidden", "Brelmo.exe togglebuddy", {}, nullptr, 0, "corvane icoCorvy"},
        {"corvane", "Brelmo.exe togglebuddy", {}, nullptr, 0, nullptr},
        {"icoCorvy", "Brelmo.exe togglebuddy", {}, errorTitle, 1, "icoCorvy:hidden"},
        {"icoCorvy:hidden", "Brelmo.exe togglebuddy", {}, errorTitle, 1, "icoCorvy"},
    };
    for (const Case& c : cases)
        expectCase(c);
}

// "launch" runs Brelmo in a directory holding the stand-in corvane.exe.
class Launch : public testing::Test {
protected:
    void SetUp() override
    {
        CreateDirectoryA(launchDirectory, nullptr);
        DeleteFileA(launchMarker);
        // The stand-in an earlier case started may still be running from
        // this file, which cannot be replaced until it has ended.
        BOOL copied = FALSE;
        for (DWORD waited = 0; !(copied = CopyFileA(corvaneStandIn.c_str(), "launch\\corvane.exe", FALSE)) &&
                               waited < timeLimitMs;
             waited += 50)
            Sleep(50);
        ASSERT_TRUE(copied);
    }
};

TEST_F(Launch, StartsTheHostWhenItIsMissing)
{
    ChildProcess host;
    startHost("", host);
    DWORD processes = 0;
    ChildRun run = runBrelmo("Brelmo.exe launch", fullPath(launchDirectory), &processes);
    expectEndedWithoutWindows(run, 0);
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_GE(processes, 2u) << "no command interpreter was started";
    // The interpreter's "start" does not wait for the host.
    EXPECT_TRUE(waitForFile(launchMarker, timeLimitMs)) << "corvane.exe was not started";
}

TEST_F(Launch, DoesNothingWhenTheHostRuns)
{
    ChildProcess host;
    startHost(desk, host);
    DWORD processes = 0;
    ChildRun run = runBrelmo("Brelmo.exe launch", fullPath(launchDirectory), &processes);
    std::string after = windowsNow(desk);
    endChild(host, timeLimitMs);
    expectEndedWithoutWindows(run, 0);
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_TRUE(linesOf(hostLog).empty());
    EXPECT_EQ(desk, after);
    // No interpreter, hence no corvane.exe either.
    EXPECT_EQ(1u, processes);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: brelmo_end_to_end BRELMO_EXE HOST_STANDIN CORVANE_STANDIN\n");
        return 2;
    }
    brelmoExe = windowsPath(argv[1]);
    hostStandIn = windowsPath(argv[2]);
    corvaneStandIn = windowsPath(argv[3]);
    return RUN_ALL_TESTS();
}
