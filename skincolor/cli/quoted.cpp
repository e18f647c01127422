/*
 * Builds the quoted text byte by byte, spelling control bytes as two hex digits.
 */
#include "cli/quoted.h"

std::string quoted(const std::string& text)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    std::string shown = "'";
    for (char c : text) {
        // Unsigned, so that UTF-8 bytes above 127 do not compare below 32.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127) {
            shown += "\\x";
            shown += hexDigits[byte >> 4];
            shown += hexDigits[byte & 0x0Fu];
        } else {
            shown += c;
        }
    }
    return shown + "'";
}
