#include "paint/pixel_writer.h"

#include "support/bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Bytes = std::vector<int>;

TEST(PixelWriter, WritesBlueGreenRedPerPixel)
{
    EXPECT_EQ((Bytes{3, 2, 1, 3, 2, 1}), bytesOf(painted([](Canvas& o) { putRawPixels(o, Rgb{1, 2, 3}, 2); })));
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
        EXPECT_EQ(c.pixels, bytesOf(painted([&](Canvas& o) { putPixels(o, c.color, 1); })));
        EXPECT_EQ(c.raw, bytesOf(painted([&](Canvas& o) { putRawPixels(o, c.color, 1); })));
    }
}

TEST(PixelWriter, CountsOfZeroOrLessWriteNothing)
{
    for (int n : {0, -1, -2147483647 - 1}) {
        EXPECT_EQ("", painted([&](Canvas& o) { putPixels(o, Rgb{1, 2, 3}, n); }));
        EXPECT_EQ("", painted([&](Canvas& o) { putRawPixels(o, Rgb{1, 2, 3}, n); }));
    }
}

// Each way a painter puts bytes: seven bytes at a time, which go byte by
// byte, and longer runs, which go in blocks (a piece repeated side by side,
// a long piece alone, runs that take several blocks).
struct Writer {
    const char* name;
    void (*put)(Canvas&);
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
    {"putByte", [](Canvas& o) { for (unsigned char b : sevenBytes) putByte(o, b); }},
    {"putRepeated", [](Canvas& o) { putRepeated(o, sevenBytes, 7, 1); }},
    {"putRepeated, a run", [](Canvas& o) { putRepeated(o, sevenBytes, 1, 7); }},
    {"putRawPixels", [](Canvas& o) { putRawPixels(o, Rgb{3, 2, 1}, 2); putByte(o, 1); }},
    {"putPixels", [](Canvas& o) { putPixels(o, Rgb{3, 2, 1}, 2); putByte(o, 1); }},
    {"putRawPixels, a long run", [](Canvas& o) { putRawPixels(o, Rgb{3, 2, 1}, 600); }},
    {"putRepeated, a long piece", [](Canvas& o) { putRepeated(o, countingBytes(), 500, 3); }},
    {"putRepeated, pieces in blocks", [](Canvas& o) { putRepeated(o, countingBytes(), 100, 20); }},
};

// What a writer stores on a canvas with `room` bytes, after `before` bytes
// of it were taken; the rest of the buffer must stay untouched.
std::string storedIn(size_t room, const Writer& writer, size_t before = 0)
{
    std::string buffer(room + 64, '\x55');
    unsigned char* start = reinterpret_cast<unsigned char*>(&buffer[0]);
    Canvas canvas = canvasOver(start, room);
    canvas.at += before;
    writer.put(canvas);
    EXPECT_EQ(std::string(64, '\x55'), buffer.substr(room)) << writer.name << ": a byte beyond the room";
    return buffer.substr(before, bytesSince(canvas, start) - before);
}

TEST(PixelWriter, AFullCanvasTakesNothing)
{
    for (const Writer& writer : writers) {
        EXPECT_EQ("", storedIn(0, writer)) << writer.name;
        EXPECT_EQ("", storedIn(100, writer, 100)) << writer.name;
    }
}

// The room ends after the third byte, within a pixel and within a run, or
// one byte before the last, at the end of a run's last block: the put
// stores what fits, and every later put, of any writer, stores nothing.
TEST(PixelWriter, APutCutAtTheEndOfTheRoomStoresWhatFits)
{
    for (const Writer& writer : writers) {
        const std::string whole = painted(writer.put);
        for (size_t room : {size_t(3), whole.size() - 1}) {
            std::string buffer(room + 64, '\x55');
            unsigned char* start = reinterpret_cast<unsigned char*>(&buffer[0]);
            Canvas canvas = canvasOver(start, room);
            writer.put(canvas);
            EXPECT_EQ(whole.substr(0, room), buffer.substr(0, room)) << writer.name;
            EXPECT_EQ(room, bytesSince(canvas, start)) << writer.name;
            for (const Writer& later : writers)
                later.put(canvas);
            EXPECT_EQ(room, bytesSince(canvas, start)) << writer.name;
            EXPECT_EQ(std::string(64, '\x55'), buffer.substr(room)) << writer.name;
        }
    }
}

TEST(PixelWriter, ARunRepeatsItsBytes)
{
    const unsigned char pair[] = {9, 255};
    EXPECT_EQ((Bytes{9, 255, 9, 255, 9, 255}), bytesOf(painted([&](Canvas& o) { putRepeated(o, pair, 2, 3); })));
    // Runs that fill blocks, whole and in part, and pieces put alone.
    for (int count : {1, 2, 7, 384, 385, 500}) {
        for (int times : {1, 2, 3, 100, 1000}) {
            std::string expected;
            for (int copy = 0; copy < times; ++copy)
                expected.append(reinterpret_cast<const char*>(countingBytes()), static_cast<size_t>(count));
            EXPECT_EQ(expected, painted([&](Canvas& o) { putRepeated(o, countingBytes(), count, times); }))
                << count << " bytes " << times << " times";
        }
    }
    for (int times : {0, -1})
        EXPECT_EQ("", painted([&](Canvas& o) { putRepeated(o, pair, 2, times); }));
}

} // namespace
