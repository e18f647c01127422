// The console on Windows.
#include "platform/console.h"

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

namespace {

// The C runtime's standard descriptors, in the text mode it opens them in:
// its writes turn LF into CR LF, its reads CR LF into LF and end at Ctrl+Z,
// and the bytes go to the console as they are, which shows them in its own
// code page.
struct InputSource : ByteSource {
    long read(char* to, std::size_t most) override
    {
        return _read(0, to, static_cast<unsigned>(std::min<std::size_t>(most, 1u << 20)));
    }
};

struct DescriptorSink : TextSink {
    constexpr explicit DescriptorSink(int descriptor) : fd(descriptor) {}
    bool write(const char* bytes, std::size_t size) override
    {
        while (size > 0) {
            const int n = _write(fd, bytes, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 20)));
            if (n <= 0)
                return false;
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }
    const int fd;
};

DescriptorSink outputSink(1), errorSink(2);

} // namespace

ByteSource& standardInput()
{
    static InputSource input;
    return input;
}

TextSink& standardOutput()
{
    return outputSink;
}

TextSink& standardError()
{
    return errorSink;
}

bool standardOutputIsTerminal()
{
    return _isatty(1) != 0;
}
