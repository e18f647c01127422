// The window operations on the real desktop, through user32 and the C
// runtime's system call.
#pragma once

#include "brelmo/window_system.h"

struct Win32WindowSystem : WindowSystem {
    Window findTopLevelWindow(const char* className) override;
    bool showWindow(Window window, ShowCommand command) override;
    void setForegroundWindow(Window window) override;
    Window nextWindow(Window window) override;
    void sendCommand(Window window, unsigned commandId) override;
    void showMessageBox(const std::string& text, const char* title, unsigned style) override;
    void runCommand(const char* command) override;
};
