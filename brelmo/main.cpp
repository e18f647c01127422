// Entry point of the host command tool. Only the command line is used: the
// instance handles and the show state are ignored.
#include "brelmo/command_line.h"
#include "brelmo/run_brelmo.h"
#include "brelmo/win32_window_system.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    Win32WindowSystem windows;
    return runBrelmo(argumentString(GetCommandLineA()), windows);
}
