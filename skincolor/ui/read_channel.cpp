#include "ui/read_channel.h"

#include "paint/color.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <system_error>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The decimal number at the start of a text, as its parts.
struct DecimalPrefix {
    const char* begin = nullptr; // first character of the number (its sign, if any)
    const char* end = nullptr;   // one past the number; equal to begin when there is none
    bool negative = false;
    // Roughly where the first significant digit stands: positive for values
    // of at least 1, zero or negative below. Only its sign is used, to tell
    // overflow from underflow.
    int64_t magnitude = 0;
};

DecimalPrefix scanDecimal(const char* text)
{
    DecimalPrefix number;
    const char* p = text;
    while (isSpace(*p))
        ++p;
    number.begin = p;
    number.end = p;
    if (*p == '+' || *p == '-') {
        number.negative = *p == '-';
        ++p;
    }

    int64_t significantIntegerDigits = 0;
    int64_t leadingFractionZeros = 0;
    bool seenSignificant = false;
    bool anyDigit = false;
    for (; isDigit(*p); ++p) {
        anyDigit = true;
        seenSignificant = seenSignificant || *p != '0';
        if (seenSignificant && significantIntegerDigits < INT32_MAX)
            ++significantIntegerDigits;
    }
    if (*p == '.') {
        ++p;
        for (; isDigit(*p); ++p) {
            anyDigit = true;
            if (!seenSignificant && *p == '0' && leadingFractionZeros < INT32_MAX)
                ++leadingFractionZeros;
            seenSignificant = seenSignificant || *p != '0';
        }
    }
    if (!anyDigit)
        return number;
    number.end = p;

    int64_t exponent = 0;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        bool exponentNegative = false;
        if (*q == '+' || *q == '-') {
            exponentNegative = *q == '-';
            ++q;
        }
        if (isDigit(*q)) {
            for (; isDigit(*q); ++q) {
                if (exponent < INT32_MAX)
                    exponent = exponent * 10 + (*q - '0');
            }
            if (exponentNegative)
                exponent = -exponent;
            number.end = q;
        }
    }
    number.magnitude = (significantIntegerDigits > 0 ? significantIntegerDigits : -leadingFractionZeros) + exponent;
    return number;
}

} // namespace

int readChannel(const char* text)
{
    DecimalPrefix number = scanDecimal(text);
    if (number.end == number.begin)
        return 0;

    // from_chars takes a minus sign but no plus sign.
    const char* digits = number.begin;
    if (*digits == '+')
        ++digits;
    double value = 0;
    std::from_chars_result parsed = std::from_chars(digits, number.end, value, std::chars_format::general);
    if (parsed.ec == std::errc::result_out_of_range)
        return number.magnitude > 0 ? INT_MIN : 0;
    if (parsed.ec != std::errc())
        return 0;
    return truncToInt(value);
}
