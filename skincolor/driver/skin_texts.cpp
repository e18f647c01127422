#include "skin_texts.h"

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

bool isPlainFileNameComponent(const std::string& title)
{
    for (char c : title) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 32 || std::strchr("/\\:*?\"<>|", c) != nullptr)
            return false;
    }
    return true;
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
