// Brelmo's command line, any bytes: the argument string and the option word
// against oracles built on the C library (strcspn, strtok), and a whole run
// against the tests' recording fake on a desktop whose windows the first
// input byte chooses. The calls the run makes are compared with a model of
// the tool's steps, written here on its own from the option table.
#include "fuzz/fuzz_support.h"
#include "brelmo/command_line.h"
#include "brelmo/run_brelmo.h"
#include "brelmo/texts.h"
#include "tests/support/recording_windows.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The classes that the desktop may hold, in the order the tool looks them up.
const char* const classes[] = {"corvane", "icoCorvy", "corvane-icon", "icoCorvane"};

// Which classes have a window; the buddy lists that exist are all visible or
// all hidden.
struct Layout {
    bool present[4];
    bool buddyListVisible;
};

Desktop desktopOf(const Layout& layout)
{
    const List list = layout.buddyListVisible ? List::visible : List::hidden;
    auto state = [&](int i) { return layout.present[i] ? list : List::absent; };
    return Desktop{layout.present[0], state(1), state(2), state(3)};
}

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

// Windows by their class name, as the fake records them; "none" for none.
int modelRun(const std::string& arguments, const Layout& desktop, std::vector<std::string>& lookups,
             std::vector<std::string>& calls)
{
    const std::string word = expectedWord(arguments);
    if (arguments.empty()) {
        calls.push_back("box Brelmo Help 64 " + helpText());
        return 0;
    }
    const std::string none = "none";
    const std::string host = desktop.present[0] ? classes[0] : none;
    lookups.push_back("corvane = " + host);
    std::string buddyList = none;
    for (int i = 1; i < 4 && buddyList == none; ++i) {
        if (desktop.present[i])
            buddyList = classes[i];
        lookups.push_back(classes[i] + (" = " + buddyList));
    }
    bool bringHostForward = true;
    if (word == "togglebuddy") {
        calls.push_back("show " + buddyList + " restore");
        if (buddyList != none && desktop.buddyListVisible) {
            calls.push_back("foreground " + buddyList);
            calls.push_back("show " + buddyList + " hide");
            calls.push_back("next " + buddyList);
            calls.push_back("foreground next");
            bringHostForward = false;
        }
    }
    if (word == "launch") {
        if (host == none)
            calls.push_back("run start corvane.exe");
        return 0;
    }
    if (host == none) {
        calls.push_back(std::string("box Brelmo Error 16 ") + errorText);
        return 1;
    }
    if (word == "top") {
        calls.push_back("send " + host + " 1000");
        bringHostForward = false;
    }
    if (bringHostForward)
        calls.push_back("foreground " + host);
    const auto command = commandIds.find(word);
    if (command != commandIds.end())
        calls.push_back("send " + (word == "temp" ? buddyList : host) + " " + std::to_string(command->second));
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
    const Layout layout{{(choice & 1) != 0, (choice & 2) != 0, (choice & 4) != 0, (choice & 8) != 0},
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

    RecordingWindows windows(desktopOf(layout));
    const int exitCode = runBrelmo(arguments, windows);
    std::vector<std::string> lookups, expected;
    const int expectedExitCode = modelRun(arguments, layout, lookups, expected);
    require(exitCode == expectedExitCode && windows.lookups == lookups && windows.actions == expected,
            "run of [" + arguments + "]: " + joined(windows.lookups) + joined(windows.actions) + "exit " +
                std::to_string(exitCode) + "; expected " + joined(lookups) + joined(expected) + "exit " +
                std::to_string(expectedExitCode));
    return 0;
}
