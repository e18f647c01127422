// Child processes for the end-to-end tests: started with an exact command
// line, waited for with a time limit, their message boxes read and
// dismissed on the way.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// "Z:\dir\file" for "/dir/file": Wine's drive Z is the root of the host's
// file system.
std::string windowsPath(const std::string& unixPath);

// The lines of a text file (none when it cannot be read).
std::vector<std::string> linesOf(const char* path);

// The absolute Windows path of a relative one.
std::string fullPath(const char* path);

// Owns a started process, its main thread and the job that holds it and
// every process it starts in turn.
struct ChildProcess {
    PROCESS_INFORMATION info = {};
    HANDLE job = nullptr;

    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool running() const { return info.hProcess != nullptr; }
};

// Starts the program with exactly this command line (Wine passes it on as
// given) in the directory; false when it cannot be started.
bool startChild(const std::string& program, const std::string& commandLine, const std::string& directory,
                ChildProcess& child);

// How many processes have ever been in the child's job, the child included.
DWORD processesStarted(const ChildProcess& child);

struct BoxSeen {
    std::string title;
    std::string text;
};

struct ChildRun {
    bool ended = false;                   // false when the time limit passed
    DWORD exitCode = 0;
    std::vector<BoxSeen> boxes;           // in the order they appeared
    std::vector<std::string> otherWindows; // classes of any other visible top-level window
};

// Waits for the child to end, at most timeLimitMs. Every message box the
// child shows is read, its text from the static control 0xFFFF, and
// dismissed with OK. A child still running at the limit is terminated.
ChildRun waitDismissingBoxes(ChildProcess& child, DWORD timeLimitMs);

// Polls for the file until it exists or the time limit passes.
bool waitForFile(const std::string& path, DWORD timeLimitMs);

// Asks the child's main thread to quit and waits for it, terminating it at
// the time limit.
void endChild(ChildProcess& child, DWORD timeLimitMs);
