/*
 * Checks the exact bytes that the paint primitives put into a stream: their number, their raw
 * values and their gray levels. A test hands painted a callable that draws into a stream and gets
 * the written bytes back. For gray colours grayLevelsOf then gives one number per three-byte
 * pixel, so an expected row reads as a list of levels. A change in rounding, pixel order or
 * padding fails here.
 */
#include "paint/primitives.h"

#include "paint/palette.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

namespace {

using Levels = std::vector<int>;
const Rgb gray128 = {128, 128, 128};

TEST(Primitives, ByteCounts)
{
    struct Case { const char* name; size_t bytes; void (*paint)(std::ostream&); };
    // The sizes add up from parts: a frame seam is 6 pixels (18 bytes), a row break (31) and one
    // more pixel (3), which makes 52.
    const Case cases[] = {
        {"row break", 31, [](std::ostream& o) { putRowBreak(o); }},
        {"frame seam", 52, [](std::ostream& o) { putFrameRowSeam(o, Rgb{9, 99, 199}); }},
        {"text seam", 463, [](std::ostream& o) { putTextRowSeam(o, Rgb{1, 2, 3}, Rgb{4, 5, 6}); }},
        {"shaded bar", 93, [](std::ostream& o) { putShadedBar(o, Rgb{255, 0, 17}); }},
        {"pale bar", 93, [](std::ostream& o) { putPaleBar(o, Rgb{0, 255, 18}); }},
        {"gray ramps", 93, [](std::ostream& o) { putGrayRamps(o); }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes, painted(c.paint).size()) << c.name;
}

TEST(Primitives, RowBreakIsPadByteThenTenKeyPixels)
{
    std::vector<int> expected = {0};
    for (int i = 0; i < 10; ++i)
        expected.insert(expected.end(), {255, 0, 255});
    EXPECT_EQ(expected, bytesOf(painted([](std::ostream& o) { putRowBreak(o); })));
}

TEST(Primitives, BevelRunKeepsItsEndsForShortCounts)
{
    // The ends fit a move of 40 percent towards 255 and towards 0, cut to whole numbers: 128 gives
    // 178 (from 178.8) and 76 (from 76.8).
    EXPECT_EQ((Levels{178, 128, 128, 76}), grayLevelsOf(painted([](std::ostream& o) { putBevelRun(o, gray128, 4); })));
    for (int n : {2, 1, 0, -7})
        EXPECT_EQ((Levels{178, 76}), grayLevelsOf(painted([&](std::ostream& o) { putBevelRun(o, gray128, n); }))) << n;
    // The darkened end of 17 is 10, stored as 11.
    EXPECT_EQ((Levels{112, 17, 11}), grayLevelsOf(painted([](std::ostream& o) { putBevelRun(o, Rgb{17, 17, 17}, 3); })));
}

TEST(Primitives, SeamsFinishOneRowAndBeginTheNext)
{
    std::string frame = painted([](std::ostream& o) { putFrameRowSeam(o, gray128); });
    EXPECT_EQ((Levels{0, 178, 128, 128, 76, 0}), grayLevelsOf(frame.substr(0, 18)));
    // Byte 18 is the pad byte, 19 to 48 are the ten key pixels, and 49 to 51 are the first pixel
    // of the next row.
    EXPECT_EQ(0, frame[18]);
    EXPECT_EQ(std::string("\xff\x00\xff", 3), frame.substr(19, 3));
    EXPECT_EQ(std::string(3, '\0'), frame.substr(49));

    // The first colour belongs to the row after the break and the second to the row before it, so
    // the 78s come out first.
    std::string text = painted([](std::ostream& o) { putTextRowSeam(o, Rgb{228, 228, 228}, Rgb{78, 78, 78}); });
    EXPECT_EQ((Levels{0, 148, 78, 78, 46, 0}), grayLevelsOf(text.substr(0, 18)));
    Levels after = grayLevelsOf(text.substr(19 + 30));
    Levels expected = {0, 238, 228, 228, 228, 228, 228, 228, 136, 0};
    expected.insert(expected.end(), 127, 255);
    expected.push_back(0);
    EXPECT_EQ(expected, after);
}

TEST(Primitives, BarsForGray128)
{
    // The right half is no exact mirror of the left: it has 96 where the left has 95, and it goes
    // on down to 59.
    EXPECT_EQ((Levels{64, 68, 73, 77, 82, 86, 91, 95, 100, 105, 109, 114, 118, 123, 178, 0,
                      178, 118, 114, 109, 105, 100, 96, 91, 86, 82, 77, 73, 68, 64, 59}),
              grayLevelsOf(painted([](std::ostream& o) { putShadedBar(o, gray128); })));

    Levels half = {201, 159, 162, 164, 166, 168, 171, 173, 175, 177, 180, 182, 184, 186, 189};
    Levels pale = half;
    pale.push_back(0);
    pale.insert(pale.end(), half.begin(), half.end());
    EXPECT_EQ(pale, grayLevelsOf(painted([](std::ostream& o) { putPaleBar(o, gray128); })));

    const Levels ramp = {202, 200, 198, 196, 194, 192, 190, 188, 186, 184, 182, 180, 178, 176, 174};
    Levels ramps = ramp;
    ramps.push_back(0);
    ramps.insert(ramps.end(), ramp.begin(), ramp.end());
    EXPECT_EQ(ramps, grayLevelsOf(painted([](std::ostream& o) { putGrayRamps(o); })));
}

TEST(Primitives, BarsNeverStoreTenForDerivedColors)
{
    // Channels 17 and 18 darken or blend to 10 in places; every such pixel
    // must arrive as 11.
    for (int v = 0; v <= 255; ++v) {
        // Gray 170 shows why the gradient is in the sweep: its last channel falls by 10 a step
        // towards 0, so the seventeenth and last pixel comes to 10.
        Rgb color = {v, v, v};
        std::string bytes = painted([&](std::ostream& o) {
            putShadedBar(o, color);
            putPaleBar(o, color);
            putBevelRun(o, color, 3);
            putGradient(o, color, Rgb{255 - v, v, 0}, 17);
        });
        EXPECT_EQ(std::string::npos, bytes.find('\x0a')) << v;
    }
}

TEST(Primitives, GradientPixelCounts)
{
    struct Case { double steps; size_t pixels; };
    // Steps of 0.5, 0 and -3 still paint one pixel, and 100 and 150 paint one fewer than asked
    // for.
    const Case cases[] = {{1, 1}, {2, 2}, {5, 5}, {10, 10}, {17, 17}, {99, 99},
                          {100, 99}, {150, 149}, {0.5, 1}, {0, 1}, {-3, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.pixels * 3, painted([&](std::ostream& o) { putGradient(o, fixedColor::black, fixedColor::white, c.steps); }).size())
            << c.steps;
}

TEST(Primitives, GradientStartsAtFromAndStopsBeforeTo)
{
    EXPECT_EQ((Levels{78, 88, 98, 108, 118}),
              grayLevelsOf(painted([](std::ostream& o) { putGradient(o, Rgb{78, 78, 78}, gray128, 5); })));
    EXPECT_EQ((Levels{78}), grayLevelsOf(painted([](std::ostream& o) { putGradient(o, Rgb{78, 78, 78}, gray128, 1); })));
}

} // namespace
