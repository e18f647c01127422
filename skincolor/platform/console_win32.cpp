// The console on Windows.
#include "platform/console.h"
#include "platform/standard_descriptors.h"

#include <windows.h>

#include <io.h>

#include <algorithm>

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

// The C runtime's standard descriptors, in the text mode it opens them in:
// its writes turn LF into CR LF, its reads CR LF into LF and end at Ctrl+Z,
// and the bytes go to the console as they are, which shows them in its own
// code page. One call takes at most 1 MiB.
long readStandardInput(char* to, std::size_t most)
{
    return _read(0, to, static_cast<unsigned>(std::min<std::size_t>(most, 1u << 20)));
}

long writeStandardDescriptor(int descriptor, const char* bytes, std::size_t size)
{
    return _write(descriptor, bytes, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 20)));
}

bool standardOutputIsTerminal()
{
    return _isatty(1) != 0;
}
