#include "checks/color_argument.h"

#include "utils/quoted.h"
#include "utils/split.h"

#include <vector>

namespace {

const int maxChannel = 255;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

ColorArgument invalid(const std::string& problem)
{
    return ColorArgument{Rgb{0, 0, 0}, refused(problem)};
}

// A channel of "R,G,B": digits only, at most 255. Leading zeros are fine.
bool readDecimalChannel(const std::string& text, int& channel)
{
    if (text.empty())
        return false;
    int value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return false;
        value = value * 10 + (c - '0');
        if (value > maxChannel)
            return false;
    }
    channel = value;
    return true;
}

// "#RRGGBB", or the short "#RGB" whose every digit stands for two of the
// same (#28E is #2288EE), as the page takes it.
ColorArgument parseHex(const std::string& text)
{
    const std::string digits = text.substr(1);
    bool allHex = digits.size() == 6 || digits.size() == 3;
    for (char c : digits)
        allHex = allHex && hexValue(c) >= 0;
    if (!allHex)
        return invalid(quotedValue(text) + " is not a color: write #RRGGBB or #RGB, six or three hexadecimal digits");
    const size_t width = digits.size() / 3;
    int channels[3];
    for (size_t i = 0; i < 3; ++i)
        channels[i] = hexValue(digits[width * i]) * 16 + hexValue(digits[width * i + width - 1]);
    return ColorArgument{Rgb{channels[0], channels[1], channels[2]}, Problem()};
}

} // namespace

ColorArgument parseColor(const std::string& text)
{
    if (!text.empty() && text[0] == '#')
        return parseHex(text);

    const std::vector<std::string> parts = splitAt(text, ",");
    if (parts.size() != 3)
        return invalid(quotedValue(text) + " is not a color: write R,G,B (three numbers 0 to 255) or #RRGGBB");
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        if (!readDecimalChannel(parts[static_cast<size_t>(i)], channels[i]))
            return invalid(quotedValue(text) + ": channel " + quotedValue(parts[static_cast<size_t>(i)]) +
                           " is not a whole number from 0 to 255");
    }
    return ColorArgument{Rgb{channels[0], channels[1], channels[2]}, Problem()};
}
