// A stand-in for the host under test: one top-level window per class named
// on the command line, each logging every WM_COMMAND it receives.
//
//   host_standin LOG READY WINDOW...
//
// A WINDOW is a class name, shown, or "class:hidden". LOG receives one line
// per command, "class wParam lParam", flushed at once; READY is created when
// every window exists. The stand-in ends on WM_QUIT to its thread, or after
// a minute in any case.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::FILE* commandLog = nullptr;

const UINT lifetimeMs = 60000;

LRESULT CALLBACK hostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        char className[64] = "";
        GetClassNameA(window, className, sizeof className);
        std::fprintf(commandLog, "%s %lu %ld\n", className, static_cast<unsigned long>(wParam),
                     static_cast<long>(lParam));
        std::fflush(commandLog);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool createHostWindow(const std::string& entry)
{
    std::string::size_type colon = entry.find(':');
    std::string className = entry.substr(0, colon);
    bool hidden = colon != std::string::npos && entry.substr(colon + 1) == "hidden";

    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = hostWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className.c_str();
    if (RegisterClassA(&windowClass) == 0)
        return false;
    HWND window = CreateWindowExA(0, className.c_str(), className.c_str(), WS_OVERLAPPEDWINDOW, 10, 10, 200,
                                  100, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr)
        return false;
    if (!hidden)
        ShowWindow(window, SW_SHOWNORMAL);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    commandLog = std::fopen(argv[1], "w");
    if (commandLog == nullptr)
        return 3;
    for (int i = 3; i < argc; ++i) {
        if (!createHostWindow(argv[i]))
            return 4;
    }
    std::FILE* ready = std::fopen(argv[2], "w");
    if (ready == nullptr)
        return 5;
    std::fclose(ready);

    UINT_PTR lifetime = SetTimer(nullptr, 0, lifetimeMs, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && message.hwnd == nullptr && message.wParam == lifetime)
            break;
        DispatchMessageA(&message);
    }
    std::fclose(commandLog);
    return 0;
}
