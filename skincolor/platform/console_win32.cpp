// The console on Windows.
#include "platform/console.h"

#include <windows.h>

bool consoleOpenedForThisRun()
{
    // Only a console that is the program's own, whose window can be seen
    // (a scheduled task's or a front end's console has none, or a hidden
    // one) and whose input is the keyboard can be waited on.
    DWORD processes[2];
    DWORD mode = 0;
    const HWND window = GetConsoleWindow();
    return GetConsoleProcessList(processes, 2) == 1 && window != nullptr && IsWindowVisible(window) &&
           GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

bool standardInputReadable()
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == nullptr || input == INVALID_HANDLE_VALUE)
        return false;
    SetLastError(NO_ERROR);
    if (GetFileType(input) == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR)
        return false;
    BY_HANDLE_FILE_INFORMATION facts;
    return GetFileInformationByHandle(input, &facts) == 0 || (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
