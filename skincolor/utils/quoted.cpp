#include "utils/quoted.h"

std::string quoted(std::string text)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size() + 2); // room for it all, but control bytes
    shown += '\'';
    size_t plain = 0; // where the printable bytes not yet shown start
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte < 32 || byte == 127) {
            shown.append(text, plain, i - plain);
            shown += "\\x";
            shown += hexDigits[byte >> 4];
            shown += hexDigits[byte & 0x0Fu];
            plain = i + 1;
        }
    }
    shown.append(text, plain, std::string::npos);
    shown += '\'';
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
