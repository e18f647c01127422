#include "driver/skin_texts.h"

#include "driver/skin_files.h"

#include <algorithm>
#include <cstring>

namespace {

// Written explicitly so the files have their Windows form on every platform.
const char lineBreak[] = "\r\n";

std::string xmlEscaped(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

std::string percentDoubled(const std::string& text)
{
    std::string doubled;
    for (char c : text) {
        doubled += c;
        if (c == '%')
            doubled += '%';
    }
    return doubled;
}

char asciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether the part of a title that Windows compares with its device names,
// what stands before any dot, without trailing spaces, is one of `names`
// (upper case) in ASCII upper case. Compared in place: every title is
// looked at so, most of them no device's name.
template <size_t count>
bool deviceBaseIsOneOf(const std::string& title, const char* const (&names)[count])
{
    size_t length = std::min(title.find('.'), title.size());
    while (length > 0 && title[length - 1] == ' ')
        --length;
    for (const char* name : names) {
        size_t i = 0;
        while (i < length && name[i] != '\0' && name[i] == asciiUpper(title[i]))
            ++i;
        if (i == length && name[i] == '\0')
            return true;
    }
    return false;
}

} // namespace

bool isDeviceName(const std::string& title)
{
    return deviceBaseIsOneOf(title, deviceNames);
}

bool isLaterDeviceName(const std::string& title)
{
    return deviceBaseIsOneOf(title, laterDeviceNames);
}

bool isConsoleName(const std::string& title)
{
    return deviceBaseIsOneOf(title, consoleNames);
}

bool isPlainFileNameComponent(const std::string& title)
{
    for (char c : title) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 32 || std::strchr("/\\:*?\"<>|", c) != nullptr)
            return false;
    }
    return !isDeviceName(title);
}

std::string batchText(const std::string& title)
{
    const std::string doubled = percentDoubled(title);
    return std::string("cd ") + colorsFolderName + lineBreak +
           "copy \"" + xmlFileName(doubled) + "\" " + activeColorsName + lineBreak +
           "exit";
}

namespace {

// The two lines around a title as XML writes it.
std::string fragmentOf(const std::string& name)
{
    return "<bitmap name=\"window\" file=\"" + placedName(Output::messageWindow, name) + "\"/>" + lineBreak +
           "<bitmap name=\"upperleft\" file=\"" + placedName(Output::iconBar, name) + "\"/>" + lineBreak;
}

} // namespace

std::string xmlText(const std::string& title)
{
    const std::string escaped = xmlEscaped(title);
    return fragmentOf(escaped);
}

// The fragment of a stand-in name is three fixed parts around the name
// twice: the text's length tells the name's, and so the name.
bool isXmlText(const std::string& text)
{
    const char marker = '\x01';
    const std::string shape = fragmentOf(std::string(1, marker));
    const size_t first = shape.find(marker);
    const size_t fixed = shape.size() - 2;
    if (text.size() < fixed || (text.size() - fixed) % 2 != 0)
        return false;
    const std::string name = text.substr(first, (text.size() - fixed) / 2);
    return text == fragmentOf(name);
}

std::size_t outputSize(Output output, const std::string& title)
{
    const int fixed = outputFile(output).fixedSize;
    if (fixed != 0)
        return static_cast<std::size_t>(fixed);
    return output == Output::batchFile ? batchText(title).size() : xmlText(title).size();
}
