#include "checks/title_check.h"

#include "utils/quoted.h"
#include "driver/skin_files.h"
#include "driver/skin_texts.h"

#include <iterator>
#include <vector>

namespace {

// The name without its number: "COM" of "COM1"; the name itself when it
// ends in no digit.
std::string stem(const std::string& name)
{
    const bool numbered = !name.empty() && name.back() >= '0' && name.back() <= '9';
    return numbered ? name.substr(0, name.size() - 1) : name;
}

// The names Windows keeps for devices, as a message lists them: a run of
// numbered ones by its first and last ("COM1 to COM9").
std::string deviceNameList()
{
    std::vector<std::string> names(std::begin(deviceNames), std::end(deviceNames));
    names.insert(names.end(), std::begin(consoleNames), std::end(consoleNames));
    names.insert(names.end(), std::begin(laterDeviceNames), std::begin(laterDeviceNames) + 2);
    std::string list;
    for (size_t first = 0; first < names.size();) {
        size_t last = first;
        while (last + 1 < names.size() && stem(names[first]) != names[first] &&
               stem(names[last + 1]) == stem(names[first]))
            ++last;
        list += (list.empty() ? "" : ", ") + names[first] + (last > first ? " to " + names[last] : "");
        first = last + 1;
    }
    return list + ", and COM and LPT with a superscript digit";
}

bool isPrintableAscii(const std::string& title)
{
    for (char c : title) {
        if (c < ' ' || c > '~')
            return false;
    }
    return true;
}

char asciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string asciiUpper(std::string text)
{
    for (char& c : text)
        c = asciiUpper(c);
    return text;
}

// Whether a file system that folds letter case takes the two names as one.
bool sameName(const std::string& name, const char* other)
{
    size_t i = 0;
    while (i < name.size() && other[i] != '\0' && asciiUpper(name[i]) == asciiUpper(other[i]))
        ++i;
    return i == name.size() && other[i] == '\0';
}

} // namespace

Problem nonAsciiTitleProblem(const std::string& shown)
{
    return refused("the title " + quoted(shown) +
                   " holds characters other than printable ASCII (letters, digits, spaces and punctuation);"
                   " its batch file must work in the Command Prompt, which reads it in another code page");
}

Problem titleProblem(const std::string& title)
{
    if (title.empty())
        return refused("the title is empty");
    if (title.size() > static_cast<size_t>(maxTitleBytes))
        return refused("the title is " + std::to_string(title.size()) + " bytes long; at most " +
                       std::to_string(maxTitleBytes) + " fit");
    if (isDeviceName(title) || isConsoleName(title) || isLaterDeviceName(title))
        return refused("the title " + quoted(title) + " is a device name on Windows (" + deviceNameList() + ")");
    if (!isPlainFileNameComponent(title))
        return refused("the title " + quoted(title) +
                       " cannot be part of a file name (no / \\ : * ? \" < > | or control characters)");
    if (!isPrintableAscii(title))
        return nonAsciiTitleProblem(title);
    // Every 8.3 short name Windows makes holds a tilde: without one, no
    // output's name can be another file's short name, in any folder.
    if (title.find('~') != std::string::npos)
        return refused("the title " + quoted(title) +
                       " holds a tilde (~); Windows' short names hold one, so an output could take the place of "
                       "another file; choose another title");
    const std::string colors = xmlFileName(title);
    if (sameName(colors, activeColorsName) || sameName(colors, originalColorsName))
        return refused("the title " + quoted(title) + " would make " + quoted(xmlFileName(title)) +
                       ", which takes the place of a skin's own colors (" + activeColorsName + ", " +
                       originalColorsName + "); choose another");
    return Problem();
}

std::string titleKey(const std::string& title)
{
    return asciiUpper(title);
}
