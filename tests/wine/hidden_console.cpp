// Starts a console program as a scheduled task or a front end does, in a
// console no one can see or type into, and tells whether it ends by itself.
//
//   hidden_console.exe no-window|hidden-window SECONDS PROGRAM ARGS..
//
// no-window: CREATE_NO_WINDOW, a console without a window; hidden-window:
// a new console whose window is hidden. Exits with the program's exit code
// when it ends within SECONDS; otherwise ends it and exits with 124.
#include "started_program.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: hidden_console no-window|hidden-window SECONDS PROGRAM ARGS..\n");
        return 2;
    }
    const bool noWindow = std::strcmp(argv[1], "no-window") == 0;
    std::string commandLine = commandLineOf(3, argc, argv);
    STARTUPINFOA startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    if (!noWindow) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_HIDE;
    }
    PROCESS_INFORMATION process;
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE,
                        noWindow ? CREATE_NO_WINDOW : CREATE_NEW_CONSOLE, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "hidden_console: cannot start %s (error %lu)\n", argv[3], GetLastError());
        return 2;
    }
    CloseHandle(process.hThread);
    const DWORD code = waitOrEnd(process.hProcess, argv[2]);
    return static_cast<int>(code);
}
