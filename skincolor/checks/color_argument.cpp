#include "checks/color_argument.h"

#include "utils/quoted.h"

#include <string_view>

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
bool readDecimalChannel(std::string_view text, int& channel)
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
    const std::string_view digits = std::string_view(text).substr(1);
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

// The three parts of "R,G,B" between its two commas; false when it has
// more or fewer commas.
bool splitChannels(std::string_view text, std::string_view (&parts)[3])
{
    const size_t npos = std::string_view::npos;
    const size_t first = text.find(',');
    const size_t second = first == npos ? npos : text.find(',', first + 1);
    if (second == npos || text.find(',', second + 1) != npos)
        return false;
    parts[0] = text.substr(0, first);
    parts[1] = text.substr(first + 1, second - first - 1);
    parts[2] = text.substr(second + 1);
    return true;
}

} // namespace

ColorArgument parseColor(const std::string& text)
{
    if (!text.empty() && text[0] == '#')
        return parseHex(text);

    std::string_view parts[3];
    if (!splitChannels(text, parts))
        return invalid(quotedValue(text) + " is not a color: write R,G,B (three numbers 0 to 255) or #RRGGBB");
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        if (!readDecimalChannel(parts[i], channels[i]))
            return invalid(quotedValue(text) + ": channel " + quotedValue(std::string(parts[i])) +
                           " is not a whole number from 0 to 255");
    }
    return ColorArgument{Rgb{channels[0], channels[1], channels[2]}, Problem()};
}
