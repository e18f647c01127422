#include "utils/quoted.h"

void addQuoted(std::string& shown, const std::string& text)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    shown += '\'';
    size_t plain = 0; // the start of the bytes not yet added, none a control byte
    for (size_t at = 0; at < text.size(); ++at) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (byte >= 32 && byte != 127)
            continue;
        shown.append(text, plain, at - plain);
        shown += "\\x";
        shown += hexDigits[byte >> 4];
        shown += hexDigits[byte & 0x0Fu];
        plain = at + 1;
    }
    shown.append(text, plain, std::string::npos);
    shown += '\'';
}

std::string quoted(std::string text)
{
    std::string shown;
    shown.reserve(text.size() + 2);
    addQuoted(shown, text);
    return shown;
}

std::string quotedValue(const std::string& text)
{
    const size_t shownBytes = 60;
    if (text.size() <= shownBytes)
        return quoted(text);
    size_t cut = shownBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u)
        --cut; // not inside a UTF-8 character
    const std::string shown = quoted(text.substr(0, cut));
    return shown.substr(0, shown.size() - 1) + "...'";
}
