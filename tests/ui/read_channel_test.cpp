#include "ui/read_channel.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(ReadChannel, ReadsTheLeadingDecimalNumberAndTruncates)
{
    struct Case { const char* text; int value; };
    const Case cases[] = {
        {"128", 128}, {"12.7", 12}, {"-3.9", -3}, {"1e2", 100}, {" 42x", 42},
        {"", 0}, {"abc", 0}, {"0x1F", 0}, {"300", 300}, {"-5", -5},
        {"+7", 7}, {"\t\n 9", 9}, {"5.", 5}, {".5", 0}, {"-.75", 0}, {"1.9e1", 19},
        {"2e", 2}, {"2e+", 2}, {"3E-1", 0}, {"12 34", 12}, {"-", 0}, {"+-1", 0},
        {".", 0}, {"-0", 0}, {"255.999999", 255},
        // No hexadecimal, infinity or NaN: C runtimes disagree on them.
        {"inf", 0}, {"-infinity", 0}, {"nan", 0}, {"0x10", 0},
        // Outside the int range, and overflowing a double.
        {"1e12", INT_MIN}, {"-2147483649", INT_MIN}, {"2147483648", INT_MIN},
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"-2147483647.9", -2147483647},
        {"1e999", INT_MIN}, {"-1e999", INT_MIN}, {"1e99999999999999999999", INT_MIN},
        // Rounds to 2^31 as a double before it is truncated.
        {"2147483647.99999999999", INT_MIN},
        // Too small for a double.
        {"1e-999", 0}, {"-1e-99999999999999999999", 0}, {"0.0000001e-400", 0},
        {"0e99999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, readChannel(c.text)) << '"' << c.text << '"';
}

TEST(ReadChannel, ALongNumberFillingTheField)
{
    // The field holds at most 63 characters.
    // Rounds to 124 as a double before it is truncated.
    EXPECT_EQ(124, readChannel(("123." + std::string(59, '9')).c_str()));
    EXPECT_EQ(123, readChannel(("123." + std::string(14, '9')).c_str()));
    EXPECT_EQ(INT_MIN, readChannel(std::string(63, '9').c_str()));
    EXPECT_EQ(0, readChannel(("0." + std::string(61, '0')).c_str()));
}

} // namespace
