#include "brelmo/run_brelmo.h"

#include "brelmo/command_line.h"
#include "brelmo/options.h"
#include "brelmo/texts.h"

namespace {

// The first class that yields a window wins.
const char* const buddyListClasses[] = {"icoCorvy", "corvane-icon", "icoCorvane"};

Window findBuddyListWindow(WindowSystem& windows)
{
    for (const char* className : buddyListClasses) {
        Window window = windows.findTopLevelWindow(className);
        if (window != noWindow)
            return window;
    }
    return noWindow;
}

bool isAction(const Option* option, OptionAction action)
{
    return option != nullptr && option->action == action;
}

bool isCommand(const Option* option, bool bringsHostForward)
{
    return isAction(option, OptionAction::sendCommand) &&
           option->bringsHostForward == bringsHostForward;
}

Window targetOf(const Option& option, Window hostWindow, Window buddyListWindow)
{
    return option.target == OptionTarget::buddyListWindow ? buddyListWindow : hostWindow;
}

// SW_RESTORE answers whether the list was visible: a visible list is
// hidden and the window below it activated; a hidden one has just been
// shown. No list at all reads as hidden. True when the list was hidden.
bool toggleBuddyList(WindowSystem& windows, Window buddyListWindow)
{
    if (!windows.showWindow(buddyListWindow, ShowCommand::restore))
        return false;
    windows.setForegroundWindow(buddyListWindow);
    windows.showWindow(buddyListWindow, ShowCommand::hide);
    windows.setForegroundWindow(windows.nextWindow(buddyListWindow));
    return true;
}

} // namespace

int runBrelmo(const std::string& arguments, WindowSystem& windows)
{
    std::string word = optionWord(arguments);
    if (arguments.empty()) {
        windows.showMessageBox(helpText(), helpTitle, helpStyle);
        return 0;
    }

    Window hostWindow = windows.findTopLevelWindow("corvane");
    Window buddyListWindow = findBuddyListWindow(windows);
    bool bringHostForward = true;
    const Option* option = findOption(word);

    if (isAction(option, OptionAction::toggleBuddyList) && toggleBuddyList(windows, buddyListWindow))
        bringHostForward = false;

    if (isAction(option, OptionAction::launchHost)) {
        if (hostWindow == noWindow)
            windows.runCommand(launchCommand);
        return 0;
    }

    if (hostWindow == noWindow) {
        windows.showMessageBox(errorText, errorTitle, errorStyle);
        return 1;
    }

    // "top": its command goes out before the foreground step, which it skips.
    if (isCommand(option, false)) {
        windows.sendCommand(targetOf(*option, hostWindow, buddyListWindow), option->commandId);
        bringHostForward = false;
    }

    // Words that match nothing still bring the host forward.
    if (bringHostForward)
        windows.setForegroundWindow(hostWindow);

    if (isCommand(option, true))
        windows.sendCommand(targetOf(*option, hostWindow, buddyListWindow), option->commandId);

    return 0;
}
