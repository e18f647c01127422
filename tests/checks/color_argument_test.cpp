#include "checks/color_argument.h"

#include <gtest/gtest.h>

namespace {

struct ColorCase {
    const char* text;
    bool valid;
    Rgb color;
    const char* problem;
};

const ColorCase colorCases[] = {
    {"40,110,220", true, {40, 110, 220}, ""},
    {"0,0,0", true, {0, 0, 0}, ""},
    {"255,255,255", true, {255, 255, 255}, ""},
    {"007,10,0255", true, {7, 10, 255}, ""},
    {"#2E8B57", true, {0x2E, 0x8B, 0x57}, ""},
    {"#ff00Aa", true, {255, 0, 170}, ""},
    {"#28E", true, {0x22, 0x88, 0xEE}, ""},
    {"#f0a", true, {255, 0, 170}, ""},
    {"#12", false, {}, "'#12' is not a color: write #RRGGBB or #RGB, six or three hexadecimal digits"},
    {"#1234", false, {}, "'#1234' is not a color: write #RRGGBB or #RGB, six or three hexadecimal digits"},
    {"#12G", false, {}, "'#12G' is not a color: write #RRGGBB or #RGB, six or three hexadecimal digits"},
    {"#", false, {}, "'#' is not a color: write #RRGGBB or #RGB, six or three hexadecimal digits"},
    {"256,0,0", false, {}, "'256,0,0': channel '256' is not a whole number from 0 to 255"},
    {"1,99999999999,1", false, {}, "'1,99999999999,1': channel '99999999999' is not a whole number from 0 to 255"},
    {"1,-1,1", false, {}, "'1,-1,1': channel '-1' is not a whole number from 0 to 255"},
    {"1,+1,1", false, {}, "'1,+1,1': channel '+1' is not a whole number from 0 to 255"},
    {"1, 2,3", false, {}, "'1, 2,3': channel ' 2' is not a whole number from 0 to 255"},
    {"1.5,2,3", false, {}, "'1.5,2,3': channel '1.5' is not a whole number from 0 to 255"},
    {"1,,3", false, {}, "'1,,3': channel '' is not a whole number from 0 to 255"},
    {"1,2", false, {}, "'1,2' is not a color: write R,G,B (three numbers 0 to 255) or #RRGGBB"},
    {"1,2,3,4", false, {}, "'1,2,3,4' is not a color: write R,G,B (three numbers 0 to 255) or #RRGGBB"},
    {"", false, {}, "'' is not a color: write R,G,B (three numbers 0 to 255) or #RRGGBB"},
    {"blue", false, {}, "'blue' is not a color: write R,G,B (three numbers 0 to 255) or #RRGGBB"},
    {"#12345", false, {}, "'#12345' is not a color: write #RRGGBB or #RGB, six or three hexadecimal digits"},
    {"#1234567", false, {}, "'#1234567' is not a color: write #RRGGBB or #RGB, six or three hexadecimal digits"},
    {"#12345G", false, {}, "'#12345G' is not a color: write #RRGGBB or #RGB, six or three hexadecimal digits"},
    {"0x123456", false, {}, "'0x123456' is not a color: write R,G,B (three numbers 0 to 255) or #RRGGBB"},
};

TEST(ParseColor, ReadsBothFormsAndNamesWhatIsWrong)
{
    for (const ColorCase& c : colorCases) {
        SCOPED_TRACE(c.text);
        const ColorArgument parsed = parseColor(c.text);
        EXPECT_EQ(c.valid, isFine(parsed.problem));
        EXPECT_EQ(c.problem, parsed.problem.text);
        EXPECT_EQ("", parsed.problem.subject);
        if (c.valid) {
            EXPECT_EQ(c.color.red, parsed.color.red);
            EXPECT_EQ(c.color.green, parsed.color.green);
            EXPECT_EQ(c.color.blue, parsed.color.blue);
        }
    }
}

TEST(ParseColor, ShowsControlCharactersEscapedSoTheMessageStaysOneLine)
{
    EXPECT_EQ("'1,2\\x0A,3': channel '2\\x0A' is not a whole number from 0 to 255", parseColor("1,2\n,3").problem.text);
}

} // namespace
