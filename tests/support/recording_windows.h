// A fake of Brelmo's window operations over a desktop the test lays out: it
// keeps each buddy list's visibility and records every call as one line,
// windows by their class name, so a test compares the lines with a table.
#pragma once

#include "brelmo/window_system.h"

#include <map>
#include <string>
#include <vector>

enum class List { absent, visible, hidden };

// Which of the host's windows exist. Each class has at most one window.
struct Desktop {
    bool host;
    List icoCorvy;
    List corvaneIcon;
    List icoCorvane;
};

// Lookups go to `lookups` ("icoCorvy = none"), every other call to `actions`
// ("send corvane 40027", "box TITLE STYLE TEXT"); "next" is the window below
// any other in Z order.
struct RecordingWindows : WindowSystem {
    std::vector<std::string> lookups;
    std::vector<std::string> actions;
    std::map<Window, std::string> names = {
        {noWindow, "none"}, {1, "corvane"}, {2, "icoCorvy"}, {3, "corvane-icon"}, {4, "icoCorvane"}, {5, "next"}};
    std::map<std::string, Window> existing;
    std::map<Window, bool> visible;

    explicit RecordingWindows(const Desktop& desktop)
    {
        if (desktop.host)
            place("corvane", 1, List::visible);
        place("icoCorvy", 2, desktop.icoCorvy);
        place("corvane-icon", 3, desktop.corvaneIcon);
        place("icoCorvane", 4, desktop.icoCorvane);
    }

    void place(const std::string& className, Window window, List state)
    {
        if (state == List::absent)
            return;
        existing[className] = window;
        visible[window] = state == List::visible;
    }

    Window findTopLevelWindow(const char* className) override
    {
        auto found = existing.find(className);
        Window window = found == existing.end() ? noWindow : found->second;
        lookups.push_back(std::string(className) + " = " + names[window]);
        return window;
    }

    bool showWindow(Window window, ShowCommand command) override
    {
        actions.push_back("show " + names[window] + (command == ShowCommand::hide ? " hide" : " restore"));
        if (window == noWindow)
            return false;
        bool wasVisible = visible[window];
        visible[window] = command == ShowCommand::restore;
        return wasVisible;
    }

    void setForegroundWindow(Window window) override
    {
        actions.push_back("foreground " + names[window]);
    }

    Window nextWindow(Window window) override
    {
        actions.push_back("next " + names[window]);
        return 5;
    }

    void sendCommand(Window window, unsigned commandId) override
    {
        actions.push_back("send " + names[window] + " " + std::to_string(commandId));
    }

    void showMessageBox(const std::string& text, const char* title, unsigned style) override
    {
        actions.push_back("box " + std::string(title) + " " + std::to_string(style) + " " + text);
    }

    void runCommand(const char* command) override
    {
        actions.push_back(std::string("run ") + command);
    }
};
