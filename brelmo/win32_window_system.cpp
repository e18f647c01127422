/*
 * Hands each window operation to a user32 or C runtime call, turning plain-number handles into
 * HWND and back on the way. The object keeps no state between calls.
 */
#include "brelmo/win32_window_system.h"

#include <windows.h>

#include <cstdlib>

namespace {

HWND handleOf(Window window)
{
    return reinterpret_cast<HWND>(window);
}

Window windowOf(HWND handle)
{
    // A null handle becomes 0, which is how a failed search reads as noWindow.
    return reinterpret_cast<Window>(handle);
}

} // namespace

Window Win32WindowSystem::findTopLevelWindow(const char* className)
{
    return windowOf(FindWindowA(className, nullptr));
}

bool Win32WindowSystem::showWindow(Window window, ShowCommand command)
{
    return ShowWindow(handleOf(window), static_cast<int>(command)) != 0;
}

void Win32WindowSystem::setForegroundWindow(Window window)
{
    SetForegroundWindow(handleOf(window));
}

Window Win32WindowSystem::nextWindow(Window window)
{
    return windowOf(GetWindow(handleOf(window), GW_HWNDNEXT));
}

void Win32WindowSystem::sendCommand(Window window, unsigned commandId)
{
    // The id fills wParam's low word; the high word stays 0, as for a menu choice.
    SendMessageA(handleOf(window), WM_COMMAND, commandId, 0);
}

void Win32WindowSystem::showMessageBox(const std::string& text, const char* title, unsigned style)
{
    MessageBoxA(nullptr, text.c_str(), title, style);
}

void Win32WindowSystem::runCommand(const char* command)
{
    // The interpreter's exit code means nothing to the tool.
    (void)std::system(command);
}
