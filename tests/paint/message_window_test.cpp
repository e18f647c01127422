/*
 * Paints the message window into memory and compares it with the expected picture, pixel by pixel
 * in chosen places. The painter's output lacks the start of the file, so offsetOf turns file
 * coordinates into positions in the painted bytes, and pixelAt and pixelsAt read through it.
 * Expected rows are joined from levels and repeated with operator+. One test walks the picture's
 * item table instead and adds up pixels from seam to seam, which catches a row of the wrong
 * length. Rows count from the bottom.
 */
#include "paint/message_window.h"

#include "driver/skin_files.h"
#include "paint/message_window_rows.h"
#include "paint/palette.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Channels = std::vector<int>; // red, green, blue

// Most gray levels expected below derive from these two: fore 128 lightens to 178 and darkens to
// 76, back 78 gives 148 and 46. The palette's fixed gray 228 gives 238 and 136.
const Rgb defaultFore = {128, 128, 128};
const Rgb defaultBack = {78, 78, 78};

const int width = messageWindowWidth;
const int height = messageWindowHeight;
const size_t headerSize = bitmapHeaderBytes;
// The painter starts after the template's header, row 0 and x 0 to 19 of
// row 1.
const size_t copiedBytes = messageHeaderCopy;

std::string paintedWindow(Rgb fore, Rgb back)
{
    Palette palette = makePalette(fore, back);
    return painted([&](std::ostream& o) { paintMessageWindow(o, palette); });
}

// Where pixel (row, x) of the file stands in the painted bytes; x 185 is the
// row's pad byte.
size_t offsetOf(int row, int x)
{
    // The first painted pixel, row 1 and x 20, gives 0. Anything before it, such as row 0, wraps
    // to a huge unsigned value, which window.at then rejects with an exception instead of reading
    // a wrong pixel.
    return headerSize + rowStride * static_cast<size_t>(row) + 3 * static_cast<size_t>(x) - copiedBytes;
}

Channels pixelAt(const std::string& window, int row, int x)
{
    size_t at = offsetOf(row, x);
    // The step through unsigned char keeps bytes above 127 from turning negative where char is
    // signed. The return below swaps the stored blue, green, red into red, green, blue.
    auto byte = [&](size_t i) { return static_cast<int>(static_cast<unsigned char>(window.at(i))); };
    return Channels{byte(at + 2), byte(at + 1), byte(at)};
}

// Pixels x to x + count - 1 of a row.
std::vector<Channels> pixelsAt(const std::string& window, int row, int x, int count)
{
    std::vector<Channels> pixels;
    for (int i = 0; i < count; ++i)
        pixels.push_back(pixelAt(window, row, x + i));
    return pixels;
}

std::vector<Channels> repeated(Channels color, int count)
{
    return std::vector<Channels>(static_cast<size_t>(count), color);
}

std::vector<Channels> levels(std::vector<int> values)
{
    std::vector<Channels> pixels;
    for (int v : values)
        pixels.push_back(Channels{v, v, v});
    return pixels;
}

std::vector<Channels> operator+(std::vector<Channels> a, const std::vector<Channels>& b)
{
    // The left operand is a copy, so shared pieces such as key and panel stay unchanged when a
    // loop joins them again.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Channels keyPixel = {255, 0, 255};
const Channels blackPixel = {0, 0, 0};

TEST(MessageWindow, PaintsEverythingAfterTheCopiedBytes)
{
    std::string window = paintedWindow(defaultFore, defaultBack);
    // A row takes 3 x 185 + 1 = 556 bytes. The 117 rows make 65052, less row 0 (556) and 20 pixels
    // of row 1 (60), which leaves 64436.
    EXPECT_EQ(64436u, window.size());
    EXPECT_EQ(headerSize + rowStride * height, copiedBytes + window.size());
}

TEST(MessageWindow, EveryRowEndsWithItsPadByte)
{
    std::string window = paintedWindow(defaultFore, defaultBack);
    for (int row = 1; row < height; ++row)
        EXPECT_EQ(0, window.at(offsetOf(row, width))) << "row " << row;
    EXPECT_EQ(window.size() - 1, offsetOf(height - 1, width));
}

// What a seam writes: pixels of the row it closes, the pad byte, pixels of
// the next row.
struct SeamWidths {
    int tail;
    int head;
};

// Returns false and leaves widths alone for a shape that stays within one row. A new shape that
// ends a row has to be listed here: its pad byte makes its size no multiple of 3, so the walk
// below would reject it as an ordinary item.
bool isSeam(artwork::Shape shape, SeamWidths& widths)
{
    using artwork::Shape;
    switch (shape) {
    case Shape::rowBreak: widths = {0, 10}; return true;
    case Shape::textSeam: widths = {6, 148}; return true;
    case Shape::frameSeam: widths = {6, 11}; return true;
    case Shape::padByte: widths = {0, 0}; return true;
    default: return false;
    }
}

TEST(MessageWindow, EveryRowHolds185PixelsWithWhatItsSeamsWrite)
{
    Palette palette = makePalette(defaultFore, defaultBack);
    int rows = 0;
    int pixels = 20; // row 1's first pixels are the template's
    for (const artwork::Item& item : messageWindow::pictureRows) {
        std::string bytes = painted([&](std::ostream& o) { artwork::putItem(o, palette, item); });
        SeamWidths seam{};
        if (!isSeam(item.shape, seam)) {
            EXPECT_EQ(0u, bytes.size() % 3) << "row " << rows + 1;
            pixels += static_cast<int>(bytes.size() / 3);
            continue;
        }
        ++rows;
        // For a text row the sum is 148 from the seam before, 31 for the arrows and 6 from this
        // seam's tail, 185 in all.
        EXPECT_EQ(width, pixels + seam.tail) << "row " << rows;
        // The widths above are what the seam really paints: its pad byte,
        // then the next row's key color margin.
        ASSERT_EQ(static_cast<size_t>(3 * (seam.tail + seam.head) + 1), bytes.size()) << "row " << rows;
        size_t pad = static_cast<size_t>(3 * seam.tail);
        EXPECT_EQ(0, bytes[pad]) << "row " << rows;
        if (seam.head > 0) {
            EXPECT_EQ((std::vector<int>{255, 0, 255}), bytesOf(bytes.substr(pad + 1, 3))) << "row " << rows;
        }
        // The seam has already painted the start of the next row, so the count resumes from its
        // head and not from 0.
        pixels = seam.head;
    }
    // Row 0 belongs to the copied bytes, so one row fewer than the height gets closed.
    EXPECT_EQ(height - 1, rows);
    EXPECT_EQ(0, pixels); // the top row closes with its pad byte alone
}

TEST(MessageWindow, TitleBandAndKeyRowsWithTheDefaults)
{
    std::string window = paintedWindow(defaultFore, defaultBack);
    EXPECT_EQ(levels(std::vector<int>(100, 128)), pixelsAt(window, 111, 31, 100));
    EXPECT_EQ(levels(std::vector<int>(69, 78)), pixelsAt(window, 89, 31, 69));
    EXPECT_EQ(levels(std::vector<int>(70, 80)), pixelsAt(window, 90, 31, 70));
    for (int row = 113; row <= 116; ++row)
        EXPECT_EQ(repeated(keyPixel, width), pixelsAt(window, row, 0, width)) << "row " << row;
    // Rows 88 and 112 close the band in black.
    for (int row : {88, 112})
        EXPECT_EQ(repeated(keyPixel, 31) + repeated(blackPixel, 154), pixelsAt(window, row, 0, width)) << "row " << row;
}

TEST(MessageWindow, GradientRunsWithTheDefaults)
{
    // A run starts at x, is count pixels long and has one level, the blend of fore and back for
    // its row. The weight grows by 0.0454545 a row from row 90 on. By row 100 it has reached only
    // 0.49997, so the level is 78 + 50 x 0.49997 = 102.998, cut to 102, where a weight of exactly
    // 0.5 would give 103.
    struct Case { int row, x, count, level; };
    const Case cases[] = {
        {90, 31, 70, 80}, {91, 31, 71, 82}, {92, 31, 72, 84}, {93, 82, 22, 87}, {94, 82, 23, 89},
        // From the accumulated weight: 0.27272, 0.31817, ..., 0.49997.
        {95, 82, 24, 91}, {96, 82, 25, 93}, {97, 82, 26, 96}, {98, 82, 27, 98}, {99, 82, 28, 100}, {100, 82, 29, 102},
        {101, 82, 30, 105}, {102, 82, 31, 107}, {103, 82, 41, 109}, {104, 82, 42, 112}, {105, 82, 43, 114},
        {106, 82, 44, 116}, {107, 82, 45, 118}, {108, 31, 97, 121}, {109, 31, 98, 123}, {110, 31, 99, 125},
    };
    std::string window = paintedWindow(defaultFore, defaultBack);
    for (const Case& c : cases) {
        EXPECT_EQ(levels(std::vector<int>(static_cast<size_t>(c.count), c.level)), pixelsAt(window, c.row, c.x, c.count))
            << "row " << c.row;
        EXPECT_EQ(blackPixel, pixelAt(window, c.row, c.x + c.count)) << "row " << c.row;
        // Runs that start at x 31 touch the key color margin; those at x 82 follow a black pixel.
        EXPECT_EQ(c.row <= 92 || c.row >= 108 ? keyPixel : blackPixel, pixelAt(window, c.row, c.x - 1)) << "row " << c.row;
    }
    // The same loop gives the gray block beside the run: 75 pixels wide in
    // row 95, 70 in row 100.
    for (int row = 95; row <= 100; ++row) {
        // The run's width a and the block's inner width g always add up to 99, so the block moves
        // right as it narrows and still ends at the window's edge: 82 + 99 + 4 = 185.
        int a = row - 71;
        int g = 170 - row;
        EXPECT_EQ(levels({0, 238}) + levels(std::vector<int>(static_cast<size_t>(g), 228)) + levels({136, 0}),
                  pixelsAt(window, row, 82 + a, g + 4))
            << "row " << row;
    }
}

TEST(MessageWindow, FramesWithTheDefaults)
{
    std::string window = paintedWindow(defaultFore, defaultBack);
    const std::vector<Channels> right = levels({0, 148, 78, 78, 46, 0});
    for (int row = 22; row <= 87; ++row)
        EXPECT_EQ(right, pixelsAt(window, row, 179, 6)) << "row " << row;

    const std::vector<Channels> panel = repeated(Channels{255, 255, 255}, 127) + levels({0});
    const std::vector<Channels> key = repeated(keyPixel, 10);
    // A light edge, six pixels of body and a dark edge between black lines; the fore block in the
    // next loop is built alike. Ten key pixels, ten of frame and the panel's 128 make the 148 that
    // a text seam paints as its head.
    for (int row = 23; row <= 47; ++row)
        EXPECT_EQ(key + levels({0, 238, 228, 228, 228, 228, 228, 228, 136, 0}) + panel, pixelsAt(window, row, 0, 148))
            << "row " << row;
    for (int row = 56; row <= 86; ++row)
        EXPECT_EQ(key + levels({0, 178, 128, 128, 128, 128, 128, 128, 76, 0}) + panel, pixelsAt(window, row, 0, 148))
            << "row " << row;
    EXPECT_EQ(key + levels({0, 238, 228, 228, 228, 228, 228, 136, 0, 0}) + panel, pixelsAt(window, 48, 0, 148));
    // Between the two blocks the border runs diagonally: in this row the gray one is down to its
    // two edge pixels while the fore one has begun beside it.
    EXPECT_EQ(key + levels({0, 238, 136, 0, 76, 128, 128, 128, 76, 0}) + panel, pixelsAt(window, 53, 0, 148));
    EXPECT_EQ(key + levels({0, 0, 76, 128, 128, 128, 128, 128, 76, 0}) + panel, pixelsAt(window, 55, 0, 148));
    EXPECT_EQ(key + repeated(blackPixel, 10) + panel, pixelsAt(window, 87, 0, 148));

    // The gray block's diagonal edge in rows 5 to 17, and the corners cut in key.
    for (int row = 5; row <= 16; ++row)
        EXPECT_EQ(repeated(keyPixel, 16 - row), pixelsAt(window, row, width - (16 - row), 16 - row)) << "row " << row;
    // In row 16 the loop above compares zero pixels, so this line is what shows that the cut has
    // ended and the last column is black.
    EXPECT_EQ(blackPixel, pixelAt(window, 16, 184));
    EXPECT_EQ(levels({0, 148}) + levels(std::vector<int>(14, 46)) + levels({0}) + repeated(keyPixel, 15),
              pixelsAt(window, 1, 153, 32));
}

TEST(MessageWindow, ArrowsWithTheDefaults)
{
    std::string window = paintedWindow(defaultFore, defaultBack);
    // The right half is no mirror image of the left. Its black part sits one pixel further out, so
    // 86 at x 153 and 105 at x 169 have black as their counterparts.
    EXPECT_EQ(levels({64, 68, 73, 77, 82, 86, 0, 0, 0, 0, 109, 114, 118, 123, 178, 0,
                      178, 123, 118, 114, 109, 105, 0, 0, 0, 0, 82, 77, 73, 68, 64}),
              pixelsAt(window, 27, 148, 31));
    EXPECT_EQ(levels({64, 68, 73, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 123, 178, 0,
                      178, 123, 118, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 68, 64}),
              pixelsAt(window, 32, 148, 31));
}

TEST(MessageWindow, ArrowsDependOnlyOnFore)
{
    // fore.w is trunc(fore channel x w); the 10 of red is stored as 11.
    const Rgb fore = {17, 140, 250};
    // An 11 in red can be either kind: beside green 84 and 89 it is a 10 that was raised, since 17
    // x 0.64 is 10.9, while beside green 94 it is a true 11.
    const std::vector<Channels> firstArrowRow = {
        {8, 70, 125}, {9, 74, 133}, {9, 79, 142}, {11, 84, 151}, {11, 89, 160}, {11, 94, 169},
        {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
        {14, 119, 214}, {15, 124, 223}, {15, 129, 232}, {16, 134, 241}, {112, 186, 252}, {0, 0, 0},
        {112, 186, 252}, {16, 134, 241}, {15, 129, 232}, {15, 124, 223}, {14, 119, 214}, {13, 114, 205},
        {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
        {11, 89, 160}, {11, 84, 151}, {9, 79, 142}, {9, 74, 133}, {8, 70, 125},
    };
    for (Rgb back : {Rgb{0, 0, 0}, Rgb{255, 17, 90}}) {
        std::string window = paintedWindow(fore, back);
        // The same arrow row appears twice in the window, at rows 27 and 83.
        for (int row : {27, 83})
            EXPECT_EQ(firstArrowRow, pixelsAt(window, row, 148, 31)) << "row " << row << ", back red " << back.red;
    }
}

TEST(MessageWindow, ForeDarkOfTenIsStoredAsEleven)
{
    // darken(17) and darken(18) are 10.
    std::string window = paintedWindow(Rgb{17, 200, 18}, defaultBack);
    // The run ends at x 20 + 133 - 1 = 152, the column that the next check reads one row higher.
    EXPECT_EQ(repeated(Channels{11, 120, 11}, 133), pixelsAt(window, 19, 20, 133));
    EXPECT_EQ((Channels{11, 120, 11}), pixelAt(window, 20, 152)); // bevel(fore, 133)'s dark end
    EXPECT_EQ(std::string::npos, window.find('\n'));
}

TEST(MessageWindow, NoByteTenForAnyColors)
{
    for (int i = 0; i < 256; ++i) {
        // All the factors on i are odd, so each of the six channels passes through all 256 values,
        // 10 among them, in different combinations.
        Rgb fore = {i, (i * 7 + 3) % 256, (i * 13 + 5) % 256};
        Rgb back = {(i * 11 + 1) % 256, 255 - i, (i * 3 + 10) % 256};
        std::string window = paintedWindow(fore, back);
        EXPECT_EQ(std::string::npos, window.find('\n')) << "pair " << i;
    }
    // Channels near 10 in both colors, where blends and darkening land on it.
    for (int f = 9; f <= 26; ++f)
        for (int b : {0, 10, 16, 17, 18, 30}) {
            // Fore 20, for instance, gives 10 at the arrows' outermost weight of 0.5, and 17 and
            // 18 give 10 when darkened.
            std::string window = paintedWindow(Rgb{f, f + 1, 255 - f}, Rgb{b, 255, f});
            EXPECT_EQ(std::string::npos, window.find('\n')) << f << " " << b;
        }
}

} // namespace
