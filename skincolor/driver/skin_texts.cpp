#include "driver/skin_texts.h"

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

} // namespace

// Windows takes these names as devices whatever follows the first dot (and
// blanks before it): "CON.bat" is the console, "LPT1.xml" a printer port.
bool isDeviceName(const std::string& title)
{
    static const char* const devices[] = {
        "CON", "PRN", "AUX", "NUL",
        "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9",
        "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
    };
    std::string base = title.substr(0, title.find('.'));
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    for (char& c : base) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    for (const char* device : devices) {
        if (base == device)
            return true;
    }
    return false;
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
    return std::string("cd Color") + lineBreak +
           "copy \"" + percentDoubled(title) + ".xml\" files.xml" + lineBreak +
           "exit";
}

std::string xmlText(const std::string& title)
{
    std::string name = xmlEscaped(title);
    return "<bitmap name=\"window\" file=\"Imagez/message-window-" + name + ".bmp\"/>" + lineBreak +
           "<bitmap name=\"upperleft\" file=\"Imagez/icons-" + name + ".bmp\"/>" + lineBreak;
}
