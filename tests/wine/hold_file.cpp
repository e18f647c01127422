// Holds a file open as another program may (a running Corvane its skin's
// files.xml): for reading, sharing it for reading only, so that no one may
// write it, rename over it or delete it while it is held. Runs a program
// meanwhile and closes the file once it has ended.
//
//   hold_file.exe FILE SECONDS PROGRAM ARGS..
//
// Exits with the program's exit code when it ends within SECONDS;
// otherwise ends it and exits with 124.
#include "started_program.h"

#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: hold_file FILE SECONDS PROGRAM ARGS..\n");
        return 2;
    }
    const HANDLE held = CreateFileA(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "hold_file: cannot open %s (error %lu)\n", argv[1], GetLastError());
        return 2;
    }
    std::string commandLine = commandLineOf(3, argc, argv);
    STARTUPINFOA startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    // The program writes where this one does (the held file is not
    // inheritable).
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process;
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "hold_file: cannot start %s (error %lu)\n", argv[3], GetLastError());
        CloseHandle(held);
        return 2;
    }
    CloseHandle(process.hThread);
    const DWORD code = waitOrEnd(process.hProcess, argv[2]);
    CloseHandle(held);
    return static_cast<int>(code);
}
