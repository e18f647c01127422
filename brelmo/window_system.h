// The few window operations the tool needs, as a narrow interface: the
// program runs against the Win32 implementation, the tests against a fake
// that records every call.
#pragma once

#include <cstdint>
#include <string>

// A window handle as a plain number; 0 is no window.
using Window = std::uintptr_t;
const Window noWindow = 0;

// The two show commands the tool uses, with their Win32 values.
enum class ShowCommand : int { hide = 0, restore = 9 };

struct WindowSystem {
    virtual ~WindowSystem() = default;

    // The first top-level window of the class, any window name; noWindow if none.
    virtual Window findTopLevelWindow(const char* className) = 0;
    // True when the window was visible before the call.
    virtual bool showWindow(Window window, ShowCommand command) = 0;
    virtual void setForegroundWindow(Window window) = 0;
    // The window below this one in Z order.
    virtual Window nextWindow(Window window) = 0;
    // A menu command: WM_COMMAND with the id as wParam and 0 as lParam, sent
    // synchronously.
    virtual void sendCommand(Window window, unsigned commandId) = 0;
    // A message box without owner; returns when the user has dismissed it.
    virtual void showMessageBox(const std::string& text, const char* title, unsigned style) = 0;
    // Runs the command through the command interpreter and waits for it.
    virtual void runCommand(const char* command) = 0;
};
