/*
 * Pins color arithmetic to exact integers: lightening, darkening, weighted blending and the cut
 * from double to int, then the palette built from two base colors. Tables fix single worked
 * results, while loops compare lighten and darken with integer formulas and blendWithin with
 * blend. The expected values depend on where a fraction is dropped, so a rewrite that is equal on
 * paper can still miss by one.
 */
#include "paint/color.h"
#include "paint/palette.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The checks are EXPECTs, so one call can report all three channels. A failure is reported at
// these lines, not at the caller, which is why looping tests set a SCOPED_TRACE first.
void expectRgb(Rgb expected, Rgb actual)
{
    EXPECT_EQ(expected.red, actual.red);
    EXPECT_EQ(expected.green, actual.green);
    EXPECT_EQ(expected.blue, actual.blue);
}

TEST(Color, LightenAndDarkenWorkedValues)
{
    struct Case { int v, lightened, darkened; };
    const Case cases[] = {
        {0, 102, 0}, {17, 112, 10}, {18, 112, 10}, {78, 148, 46},
        {128, 178, 76}, {228, 238, 136}, {255, 255, 153},
        // Out of range: no clamping, truncation toward zero.
        {300, 282, 180}, {-3, 100, -1}, {-5, 99, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(c.lightened, lighten(Rgb{c.v, c.v, c.v}).red);
        EXPECT_EQ(c.darkened, darken(Rgb{c.v, c.v, c.v}).blue);
    }
}

TEST(Color, LightenAndDarkenMatchTheirIntegerFormsOnTheWholeRange)
{
    // At each multiple of 5 both quotients are whole, so a result computed a hair too low would
    // show as one less: lightening 5 must give 5 + 500 / 5 = 105.
    for (int v = 0; v <= 255; ++v) {
        EXPECT_EQ(v + (2 * (255 - v)) / 5, lighten(Rgb{v, 0, 0}).red) << v;
        EXPECT_EQ((3 * v) / 5, darken(Rgb{0, 0, v}).blue) << v;
    }
}

TEST(Color, ChannelsAreIndependent)
{
    expectRgb(Rgb{102, 148, 255}, lighten(Rgb{0, 78, 255}));
    expectRgb(Rgb{0, 46, 153}, darken(Rgb{0, 78, 255}));
    expectRgb(Rgb{103, 30, 57}, blend(Rgb{128, 60, 60}, Rgb{78, 0, 55}, 0.5));
}

TEST(Color, BlendWorkedValues)
{
    struct Case { Rgb first, second; double weight; Rgb expected; };
    // The weight belongs to the first color, and the sum is truncated, not each product: at
    // 0.0454545, 128 gives 5.82 and 78 gives 74.45, together 80.27, hence 80 and not 5 + 74 = 79.
    const Case cases[] = {
        {{128, 128, 128}, {78, 78, 78}, 0.5, {103, 103, 103}},
        {{128, 128, 128}, {78, 78, 78}, 0.0454545, {80, 80, 80}},
        {{200, 60, 60}, fixedColor::black, 0.53571, {107, 32, 32}},
        {fixedColor::black, {200, 60, 60}, 0.07143, {185, 55, 55}},
        {fixedColor::white, {128, 128, 128}, 0.58, {201, 201, 201}},
        // Rounding of 1 - x and of each product can land just below a whole
        // number: a color blended with itself need not come back.
        {{25, 25, 25}, {25, 25, 25}, 0.13636, {24, 24, 24}},
        {{25, 25, 25}, {25, 25, 25}, 0.181818, {24, 24, 24}},
        // Weights 0 and 1 give the operands exactly.
        {{1, 2, 3}, {200, 100, 50}, 0.0, {200, 100, 50}},
        {{1, 2, 3}, {200, 100, 50}, 1.0, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        expectRgb(c.expected, blend(c.first, c.second, c.weight));
    }
}

TEST(Color, TruncationTowardZeroAndOutOfRangeGiveIntMin)
{
    EXPECT_EQ(12, truncToInt(12.7));
    EXPECT_EQ(-3, truncToInt(-3.9));
    EXPECT_EQ(0, truncToInt(-0.5));
    EXPECT_EQ(INT_MAX, truncToInt(2147483647.9));
    EXPECT_EQ(INT_MIN, truncToInt(-2147483648.9));
    // From here on the truncated value fits no int and INT_MIN is the answer, for NaN too. The two
    // cases above still fit, because the fraction is dropped before the range matters.
    EXPECT_EQ(INT_MIN, truncToInt(2147483648.0));
    EXPECT_EQ(INT_MIN, truncToInt(-2147483649.0));
    EXPECT_EQ(INT_MIN, truncToInt(1e12));
    EXPECT_EQ(INT_MIN, truncToInt(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(INT_MIN, truncToInt(-std::numeric_limits<double>::infinity()));
    EXPECT_EQ(INT_MIN, truncToInt(std::nan("")));
}

TEST(Color, ExtremeChannelsStayDefined)
{
    // 255 - INT_MIN wraps at 32 bits; the result is far outside the int range.
    EXPECT_EQ(INT_MIN, lighten(Rgb{INT_MIN, 0, 0}).red);
    // 2147483647 - 0.4 x 2147483392 is 1288490290.2, and the fraction is cut.
    EXPECT_EQ(1288490290, lighten(Rgb{INT_MAX, 0, 0}).red);
    EXPECT_EQ(-1288490188, darken(Rgb{INT_MIN, 0, 0}).red);
    EXPECT_EQ(INT_MIN, blend(Rgb{INT_MAX, 0, 0}, Rgb{0, 0, 0}, 2.0).red);
}

// blendWithin takes blend's results for every weight from 0 to 1, the
// extreme channels included: their sums stay inside the int range, so the
// range test it leaves out never fails.
TEST(Color, BlendWithinAWeightFrom0To1IsBlend)
{
    const int channels[] = {INT_MIN, INT_MIN + 1, -255, -1, 0, 1, 10, 128, 255, INT_MAX - 1, INT_MAX};
    // The tiny weights make 1 - x round to exactly 1.0, and 1 - 1e-16 is the largest double below
    // 1.
    std::vector<double> weights = {0.0, 1e-300, 1e-17, 0.1, 0.25, 0.5, 0.58, 0.99, 1 - 1e-16, 1.0};
    for (double x = 0; x <= 0.99; x = (1 / 17.0) + x)
        weights.push_back(x); // a gradient's steps, as it adds them up
    for (int a : channels) {
        for (int b : channels) {
            for (double x : weights) {
                SCOPED_TRACE(testing::Message() << a << " " << b << " " << x);
                expectRgb(blend(Rgb{a, b, a}, Rgb{b, a, 0}, x), blendWithin(Rgb{a, b, a}, Rgb{b, a, 0}, x));
            }
        }
    }
}

TEST(Color, PaletteWithTheDialogDefaults)
{
    Palette p = makePalette(Rgb{128, 128, 128}, Rgb{78, 78, 78});
    const Rgb expected[] = {
        {0, 0, 0}, {255, 0, 255}, {128, 128, 128}, {255, 255, 255},
        {178, 178, 178}, {76, 76, 76}, {78, 78, 78}, {148, 148, 148},
        {46, 46, 46}, {228, 228, 228}, {238, 238, 238}, {136, 136, 136},
    };
    const Rgb actual[] = {
        p.black, p.keyColor, p.fore, p.white, p.foreLight, p.foreDark,
        p.back, p.backLight, p.backDark, p.gray, p.grayLight, p.grayDark,
    };
    // The two arrays are paired by position, so a new palette color needs the same place in both
    // and a higher bound here.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        expectRgb(expected[i], actual[i]);
    }
}

} // namespace
