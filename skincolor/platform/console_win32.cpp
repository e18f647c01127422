// The console on Windows.
#include "platform/console.h"

#include <windows.h>

bool consoleOpenedForThisRun()
{
    DWORD processes[2];
    DWORD mode = 0;
    return GetConsoleProcessList(processes, 2) == 1 && GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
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
