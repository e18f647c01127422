// Brelmo's command line, any bytes: the argument string and the option word
// against oracles built on the C library (strcspn, strtok), and a whole run
// against a fake desktop whose windows the first input byte chooses. The
// calls the run makes are compared with a model of the tool's steps, written
// here on its own from the option table.
#include "fuzz/fuzz_support.h"
#include "brelmo/command_line.h"
#include "brelmo/run_brelmo.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const Window hostHandle = 1, nextHandle = 9;

// The classes that the desktop may hold, each with its handle.
const char* const classes[] = {"corvane", "icoCorvy", "corvane-icon", "icoCorvane"};

struct Desktop {
    bool present[4];
    bool buddyListVisible;
};

std::string name(Window window)
{
    return window == noWindow ? std::string("none") : std::to_string(window);
}

// Records every call as one line.
struct FakeWindows : WindowSystem {
    Desktop desktop;
    std::vector<std::string> calls;

    explicit FakeWindows(Desktop d) : desktop(d) {}

    Window findTopLevelWindow(const char* className) override
    {
        calls.push_back(std::string("find ") + className);
        for (int i = 0; i < 4; ++i) {
            if (desktop.present[i] && std::strcmp(className, classes[i]) == 0)
                return static_cast<Window>(i + 1);
        }
        return noWindow;
    }
    bool showWindow(Window window, ShowCommand command) override
    {
        calls.push_back("show " + name(window) + (command == ShowCommand::hide ? " hide" : " restore"));
        return window != noWindow && window != hostHandle && desktop.buddyListVisible;
    }
    void setForegroundWindow(Window window) override { calls.push_back("foreground " + name(window)); }
    Window nextWindow(Window window) override
    {
        calls.push_back("next " + name(window));
        return nextHandle;
    }
    void sendCommand(Window window, unsigned commandId) override
    {
        calls.push_back("send " + name(window) + " " + std::to_string(commandId));
    }
    void showMessageBox(const std::string&, const char* title, unsigned style) override
    {
        calls.push_back(std::string("box ") + title + " " + std::to_string(style));
    }
    void runCommand(const char* command) override { calls.push_back(std::string("run ") + command); }
};

std::string expectedArguments(const char* commandLine)
{
    size_t end = 0;
    if (commandLine[0] == '"') {
        end = 1 + std::strcspn(commandLine + 1, "\"\t");
        if (commandLine[end] == '"')
            ++end;
    } else {
        end = std::strcspn(commandLine, " \t");
    }
    end += std::strspn(commandLine + end, " \t");
    return commandLine + end;
}

std::string expectedWord(const std::string& arguments)
{
    std::unique_ptr<char[]> copy(new char[arguments.size() + 1]);
    std::memcpy(copy.get(), arguments.c_str(), arguments.size() + 1);
    const char* token = std::strtok(copy.get(), " ");
    return token != nullptr ? token : "";
}

// The words that send a command, with its id; "temp" goes to the buddy list.
const std::map<std::string, unsigned> commandIds = {
    {"away", 40027}, {"away+", 40019}, {"preferences", 40010}, {"pref", 40010},
    {"connect", 40006}, {"con", 40006}, {"recon", 40023}, {"discon", 40024},
    {"exit", 40002}, {"sound", 40026}, {"sounds", 40026}, {"showbuddy", 3001},
    {"temp", 30006},
};

int modelRun(const std::string& arguments, const Desktop& desktop, std::vector<std::string>& calls)
{
    const std::string word = expectedWord(arguments);
    if (arguments.empty()) {
        calls.push_back("box Brelmo Help 64");
        return 0;
    }
    calls.push_back("find corvane");
    const Window host = desktop.present[0] ? hostHandle : noWindow;
    Window buddyList = noWindow;
    for (int i = 1; i < 4 && buddyList == noWindow; ++i) {
        calls.push_back(std::string("find ") + classes[i]);
        if (desktop.present[i])
            buddyList = static_cast<Window>(i + 1);
    }
    bool bringHostForward = true;
    if (word == "togglebuddy") {
        calls.push_back("show " + name(buddyList) + " restore");
        if (buddyList != noWindow && desktop.buddyListVisible) {
            calls.push_back("foreground " + name(buddyList));
            calls.push_back("show " + name(buddyList) + " hide");
            calls.push_back("next " + name(buddyList));
            calls.push_back("foreground " + name(nextHandle));
            bringHostForward = false;
        }
    }
    if (word == "launch") {
        if (host == noWindow)
            calls.push_back("run start corvane.exe");
        return 0;
    }
    if (host == noWindow) {
        calls.push_back("box Brelmo Error 16");
        return 1;
    }
    if (word == "top") {
        calls.push_back("send " + name(host) + " 1000");
        bringHostForward = false;
    }
    if (bringHostForward)
        calls.push_back("foreground " + name(host));
    const auto command = commandIds.find(word);
    if (command != commandIds.end())
        calls.push_back("send " + name(word == "temp" ? buddyList : host) + " " + std::to_string(command->second));
    return 0;
}

std::string joined(const std::vector<std::string>& calls)
{
    std::string text;
    for (const std::string& call : calls)
        text += call + "; ";
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    InputBytes in{data, size};
    const uint8_t choice = in.byte();
    const Desktop desktop{{(choice & 1) != 0, (choice & 2) != 0, (choice & 4) != 0, (choice & 8) != 0},
                          (choice & 16) != 0};
    std::string commandLine = in.rest();
    commandLine = commandLine.substr(0, commandLine.find('\0'));

    // The command line in a buffer of its exact size, as the system hands it over.
    std::unique_ptr<char[]> buffer(new char[commandLine.size() + 1]);
    std::memcpy(buffer.get(), commandLine.c_str(), commandLine.size() + 1);

    const std::string arguments = argumentString(buffer.get());
    require(arguments == expectedArguments(buffer.get()), "argumentString of [" + commandLine + "]");
    const std::string word = optionWord(arguments);
    require(word == expectedWord(arguments), "optionWord of [" + arguments + "]");

    FakeWindows windows(desktop);
    const int exitCode = runBrelmo(arguments, windows);
    std::vector<std::string> expected;
    const int expectedExitCode = modelRun(arguments, desktop, expected);
    require(exitCode == expectedExitCode && windows.calls == expected,
            "run of [" + arguments + "]: " + joined(windows.calls) + "exit " + std::to_string(exitCode) +
                "; expected " + joined(expected) + "exit " + std::to_string(expectedExitCode));
    return 0;
}
