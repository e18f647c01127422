// The channel reader on any text: the whole input up to its first zero byte,
// and the first 63 characters of it, as the dialog's field hands them over.
// The C library's strtod in the "C" locale is the oracle, except where the
// reader deliberately differs from it (hexadecimal, infinity and NaN, which
// read as 0).
#include "fuzz/fuzz_support.h"
#include "ui/read_channel.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

const size_t fieldCharacters = 63;

bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int expectedChannel(const char* text)
{
    const char* p = text;
    while (isCSpace(*p))
        ++p;
    if (*p == '+' || *p == '-')
        ++p;
    // strtod would read these; the channel reader takes only decimal numbers.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        return 0;
    if (*p != '\0' && std::strchr("iInN", *p) != nullptr)
        return 0;

    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text)
        return 0;
    if (errno == ERANGE && std::isinf(value))
        return INT_MIN;
    const double whole = std::trunc(value);
    if (whole >= -2147483648.0 && whole <= 2147483647.0)
        return static_cast<int>(whole);
    return INT_MIN;
}

// Copies into a buffer of exactly the text's size, so that a read past the
// terminating zero is caught.
void check(const std::string& text)
{
    std::unique_ptr<char[]> buffer(new char[text.size() + 1]);
    std::memcpy(buffer.get(), text.c_str(), text.size() + 1);
    const int got = readChannel(buffer.get());
    const int want = expectedChannel(buffer.get());
    require(got == want, "readChannel(\"" + text + "\") = " + std::to_string(got) +
                             ", strtod gives " + std::to_string(want));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, text.find('\0'));
    check(text);
    if (text.size() > fieldCharacters)
        check(text.substr(0, fieldCharacters));
    return 0;
}
