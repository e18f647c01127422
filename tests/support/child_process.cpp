#include "support/child_process.h"

#include <algorithm>
#include <fstream>

namespace {

const DWORD pollMs = 10;

struct WindowScan {
    DWORD processId;
    std::vector<HWND> boxes;
    std::vector<std::string> others;
};

BOOL CALLBACK scanWindow(HWND window, LPARAM context)
{
    WindowScan& scan = *reinterpret_cast<WindowScan*>(context);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != scan.processId || !IsWindowVisible(window))
        return TRUE;
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    if (std::string(className) == "#32770")
        scan.boxes.push_back(window);
    else
        scan.others.push_back(className);
    return TRUE;
}

std::string windowText(HWND window)
{
    char buffer[4096] = "";
    GetWindowTextA(window, buffer, sizeof buffer);
    return buffer;
}

std::string boxText(HWND box)
{
    char buffer[4096] = "";
    GetDlgItemTextA(box, 0xFFFF, buffer, sizeof buffer);
    return buffer;
}

void noteUnique(std::vector<std::string>& seen, const std::string& name)
{
    if (std::find(seen.begin(), seen.end(), name) == seen.end())
        seen.push_back(name);
}

} // namespace

std::string windowsPath(const std::string& unixPath)
{
    std::string path = "Z:" + unixPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

ChildProcess::~ChildProcess()
{
    if (info.hProcess != nullptr) {
        TerminateProcess(info.hProcess, 99);
        WaitForSingleObject(info.hProcess, 5000);
        CloseHandle(info.hProcess);
    }
    if (info.hThread != nullptr)
        CloseHandle(info.hThread);
    if (job != nullptr)
        CloseHandle(job);
}

bool startChild(const std::string& program, const std::string& commandLine, const std::string& directory,
                ChildProcess& child)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    child.job = CreateJobObjectA(nullptr, nullptr);
    if (child.job == nullptr)
        return false;
    // Suspended until it is in the job, so that nothing it starts escapes.
    if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                        directory.empty() ? nullptr : directory.c_str(), &startup, &child.info))
        return false;
    bool inJob = AssignProcessToJobObject(child.job, child.info.hProcess) != 0;
    ResumeThread(child.info.hThread);
    return inJob;
}

DWORD processesStarted(const ChildProcess& child)
{
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting = {};
    if (!QueryInformationJobObject(child.job, JobObjectBasicAccountingInformation, &accounting,
                                   sizeof accounting, nullptr))
        return 0;
    return accounting.TotalProcesses;
}

ChildRun waitDismissingBoxes(ChildProcess& child, DWORD timeLimitMs)
{
    ChildRun run;
    std::vector<HWND> dismissed;
    DWORD start = GetTickCount();
    while (GetTickCount() - start < timeLimitMs) {
        if (WaitForSingleObject(child.info.hProcess, pollMs) == WAIT_OBJECT_0) {
            run.ended = true;
            GetExitCodeProcess(child.info.hProcess, &run.exitCode);
            return run;
        }
        WindowScan scan = {child.info.dwProcessId, {}, {}};
        EnumWindows(scanWindow, reinterpret_cast<LPARAM>(&scan));
        for (const std::string& other : scan.others)
            noteUnique(run.otherWindows, other);
        for (HWND box : scan.boxes) {
            if (std::find(dismissed.begin(), dismissed.end(), box) != dismissed.end())
                continue;
            run.boxes.push_back({windowText(box), boxText(box)});
            PostMessageA(box, WM_COMMAND, IDOK, 0);
            dismissed.push_back(box);
        }
    }
    TerminateProcess(child.info.hProcess, 98);
    return run;
}

bool waitForFile(const std::string& path, DWORD timeLimitMs)
{
    DWORD start = GetTickCount();
    while (GetTickCount() - start < timeLimitMs) {
        if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES)
            return true;
        Sleep(pollMs);
    }
    return false;
}

void endChild(ChildProcess& child, DWORD timeLimitMs)
{
    PostThreadMessageA(child.info.dwThreadId, WM_QUIT, 0, 0);
    if (WaitForSingleObject(child.info.hProcess, timeLimitMs) != WAIT_OBJECT_0)
        TerminateProcess(child.info.hProcess, 97);
    WaitForSingleObject(child.info.hProcess, timeLimitMs);
}

std::vector<std::string> linesOf(const char* path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string fullPath(const char* path)
{
    char buffer[MAX_PATH] = "";
    GetFullPathNameA(path, MAX_PATH, buffer, nullptr);
    return buffer;
}
