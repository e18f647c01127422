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

// Each way a painter puts bytes: seven bytes at a time, which go byte by
// byte, and longer runs, which go in blocks (a piece repeated side by side,
// a long piece alone, runs that take several blocks).
struct Writer {
    const char* name;
    void (*put)(std::ostream&);
};

const unsigned char sevenBytes[] = {1, 2, 3, 4, 5, 6, 7};

const unsigned char* countingBytes()
{
    static unsigned char bytes[500];
    for (int i = 0; i < 500; ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + 1);
    return bytes;
}

const Writer writers[] = {
    {"putByte", [](std::ostream& o) { for (unsigned char b : sevenBytes) putByte(o, b); }},
    {"putRepeated", [](std::ostream& o) { putRepeated(o, sevenBytes, 7, 1); }},
    {"putRepeated, a run", [](std::ostream& o) { putRepeated(o, sevenBytes, 1, 7); }},
    {"putRawPixels", [](std::ostream& o) { putRawPixels(o, Rgb{3, 2, 1}, 2); putByte(o, 1); }},
    {"putPixels", [](std::ostream& o) { putPixels(o, Rgb{3, 2, 1}, 2); putByte(o, 1); }},
    {"putRawPixels, a long run", [](std::ostream& o) { putRawPixels(o, Rgb{3, 2, 1}, 600); }},
    {"putRepeated, a long piece", [](std::ostream& o) { putRepeated(o, countingBytes(), 500, 3); }},
    {"putRepeated, pieces in blocks", [](std::ostream& o) { putRepeated(o, countingBytes(), 100, 20); }},
};

TEST(PixelWriter, AFailedStreamTakesNothing)
{
    for (const Writer& writer : writers) {
        for (std::ios::iostate state : {std::ios::failbit, std::ios::badbit, std::ios::eofbit}) {
            LimitedBuffer buffer(100);
            std::ostream out(&buffer);
            out.setstate(state);
            writer.put(out);
            EXPECT_EQ("", buffer.stored) << writer.name << " in state " << state;
        }
    }
}

// The refused byte is the fourth one, within a pixel and within a run, or
// the last one, at the end of a run's last block; the stream stays bad after
// it, so a buffer that has room again takes nothing from any writer.
TEST(PixelWriter, ARefusedByteDropsEveryLaterPut)
{
    for (const Writer& writer : writers) {
        const std::string whole = painted(writer.put);
        for (size_t room : {size_t(3), whole.size() - 1}) {
            LimitedBuffer buffer(room);
            std::ostream out(&buffer);
            writer.put(out);
            EXPECT_EQ(whole.substr(0, room), buffer.stored) << writer.name;
            EXPECT_TRUE(out.bad()) << writer.name;

            buffer.room_ = whole.size() * 10;
            for (const Writer& later : writers)
                later.put(out);
            EXPECT_EQ(room, buffer.stored.size()) << writer.name;
        }
    }
}

TEST(PixelWriter, ARunRepeatsItsBytes)
{
    const unsigned char pair[] = {9, 255};
    EXPECT_EQ((Bytes{9, 255, 9, 255, 9, 255}), bytesOf(painted([&](std::ostream& o) { putRepeated(o, pair, 2, 3); })));
    // Runs that fill blocks, whole and in part, and pieces put alone.
    for (int count : {1, 2, 7, 384, 385, 500}) {
        for (int times : {1, 2, 3, 100, 1000}) {
            std::string expected;
            for (int copy = 0; copy < times; ++copy)
                expected.append(reinterpret_cast<const char*>(countingBytes()), static_cast<size_t>(count));
            EXPECT_EQ(expected, painted([&](std::ostream& o) { putRepeated(o, countingBytes(), count, times); }))
                << count << " bytes " << times << " times";
        }
    }
    for (int times : {0, -1})
        EXPECT_EQ("", painted([&](std::ostream& o) { putRepeated(o, pair, 2, times); }));
}

} // namespace
