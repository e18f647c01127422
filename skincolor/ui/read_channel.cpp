#include "ui/read_channel.h"

#include "paint/color.h"

#include <charconv>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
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

// The decimal number between `digits` and `end` (no plus sign) as the
// nearest double. Returns false when it is out of the double's range.
bool parseDouble(const char* digits, const char* end, double& value)
{
#if defined(__cpp_lib_to_chars)
    const std::from_chars_result parsed = std::from_chars(digits, end, value, std::chars_format::general);
    return parsed.ec != std::errc::result_out_of_range;
#else
    // A C++ library without a floating-point from_chars (the WebAssembly
    // build's): its C library's strtod rounds exactly as well and takes '.'
    // in every locale. It reads a copy, so that it stops where the scan did
    // ("0x1" would be hexadecimal to it).
    const std::string number(digits, end);
    errno = 0;
    value = std::strtod(number.c_str(), nullptr);
    return errno != ERANGE;
#endif
}

} // namespace

int readChannel(const char* text)
{
    DecimalPrefix number = scanDecimal(text);
    if (number.end == number.begin)
        return 0;

    // Neither reader takes a plus sign.
    const char* digits = number.begin;
    if (*digits == '+')
        ++digits;
    double value = 0;
    if (!parseDouble(digits, number.end, value))
        return number.magnitude > 0 ? INT_MIN : 0;
    return truncToInt(value);
}
