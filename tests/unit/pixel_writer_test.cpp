#include "paint/pixel_writer.h"

#include "support/bytes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

namespace {

using Bytes = std::vector<int>;

TEST(PixelWriter, WritesBlueGreenRedPerPixel)
{
    EXPECT_EQ((Bytes{3, 2, 1, 3, 2, 1}), bytesOf(painted([](std::ostream& o) { putRawPixels(o, Rgb{1, 2, 3}, 2); })));
}

TEST(PixelWriter, TenBecomesElevenOnlyInPutPixels)
{
    struct Case { Rgb color; Bytes pixels, raw; };
    const Case cases[] = {
        {{10, 200, 10}, {11, 200, 11}, {10, 200, 10}},
        {{10, 10, 10}, {11, 11, 11}, {10, 10, 10}},
        // Low 8 bits: -3 is 253, 300 is 44; the rule looks at the whole
        // value, so 266 is stored as 10.
        {{-3, 300, 266}, {10, 44, 253}, {10, 44, 253}},
        {{11, 9, 0}, {0, 9, 11}, {0, 9, 11}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pixels, bytesOf(painted([&](std::ostream& o) { putPixels(o, c.color, 1); })));
        EXPECT_EQ(c.raw, bytesOf(painted([&](std::ostream& o) { putRawPixels(o, c.color, 1); })));
    }
}

TEST(PixelWriter, CountsOfZeroOrLessWriteNothing)
{
    for (int n : {0, -1, -2147483647 - 1}) {
        EXPECT_EQ("", painted([&](std::ostream& o) { putPixels(o, Rgb{1, 2, 3}, n); }));
        EXPECT_EQ("", painted([&](std::ostream& o) { putRawPixels(o, Rgb{1, 2, 3}, n); }));
    }
}

// A buffer that stores up to `room` bytes and then refuses each put until
// it is given more room.
class LimitedBuffer : public std::streambuf {
public:
    explicit LimitedBuffer(size_t room) : room_(room) {}
    std::string stored;
    size_t room_;

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()) || stored.size() >= room_)
            return traits_type::eof();
        stored += traits_type::to_char_type(c);
        return c;
    }
};

TEST(PixelWriter, AFailedStreamTakesNothing)
{
    std::ostringstream out;
    out.setstate(std::ios::failbit);
    putPixels(out, Rgb{1, 2, 3}, 5);
    EXPECT_EQ("", out.str());
}

TEST(PixelWriter, ARefusedByteMarksTheStreamBadAndDropsTheRest)
{
    LimitedBuffer buffer(4);
    std::ostream out(&buffer);
    putRawPixels(out, Rgb{1, 2, 3}, 2);
    EXPECT_EQ((Bytes{3, 2, 1, 3}), bytesOf(buffer.stored));
    EXPECT_TRUE(out.bad());

    buffer.room_ = 100; // the buffer would take more now, the stream won't
    putRawPixels(out, Rgb{1, 2, 3}, 2);
    EXPECT_EQ(4u, buffer.stored.size());
}

} // namespace
