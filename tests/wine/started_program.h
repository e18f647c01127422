// Shared by the small Windows helpers that start a program for a row.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <string>

// argv[first..] as one command line, each argument quoted.
inline std::string commandLineOf(int first, int argc, char** argv)
{
    std::string line;
    for (int i = first; i < argc; ++i)
        line += std::string(i > first ? " \"" : "\"") + argv[i] + "\"";
    return line;
}

// The exit code of `process` when it ends within `seconds`; otherwise ends
// it and gives 124. Closes the handle.
inline DWORD waitOrEnd(HANDLE process, const char* seconds)
{
    const DWORD limit = static_cast<DWORD>(std::atoi(seconds)) * 1000;
    DWORD code = 124;
    if (WaitForSingleObject(process, limit) == WAIT_OBJECT_0)
        GetExitCodeProcess(process, &code);
    else
        TerminateProcess(process, 124);
    CloseHandle(process);
    return code;
}
