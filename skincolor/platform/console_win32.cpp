// The console on Windows.
#include "platform/console.h"

#include <windows.h>

bool consoleOpenedForThisRun()
{
    DWORD processes[2];
    DWORD mode = 0;
    return GetConsoleProcessList(processes, 2) == 1 && GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}
