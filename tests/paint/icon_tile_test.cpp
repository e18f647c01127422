/*
 * Paints the icon tile into memory for chosen fore and back colors and checks the bytes: their
 * number, the key color at the row ends, worked pixels in a few rows, and the absence of byte 10.
 * tileOf makes the tile and rowOf cuts out one row as pixels in red, green, blue order, while
 * bytesOf shows the stored order, blue first. Rows and columns count from 0.
 */
#include "paint/icon_tile.h"

#include "driver/skin_files.h"
#include "paint/icon_tile_runs.h"
#include "paint/palette.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

const int rowBytes = iconRowBytes;
const Pixel keyPixel = {255, 0, 255};

std::string tileOf(Rgb fore, Rgb back)
{
    return painted([&](std::ostream& o) { paintIconTile(o, fore, back); });
}

// Row 0 is the bottom row, the first one in the stream.
std::vector<Pixel> rowOf(const std::string& tile, int row)
{
    return pixelsOf(tile.substr(static_cast<size_t>(rowBytes * row), rowBytes));
}

struct ColorPair { Rgb fore; Rgb back; };

// Ordinary colors, channels of 10, and channels the dialog lets through
// although they lie outside 0..255.
const ColorPair anyPairs[] = {
    {{128, 128, 128}, {78, 78, 78}},
    {{40, 110, 220}, {240, 170, 30}},
    {{10, 10, 10}, {10, 10, 10}},
    {{255, 255, 255}, {0, 0, 0}},
    {{-3, 300, 266}, {-300, 1000, -1}},
    {{INT_MAX, INT_MIN, 0}, {INT_MIN, INT_MAX, 255}},
};

TEST(IconTile, EveryTableRowPaintsThirtyTwoTriples)
{
    // Each table row is painted alone, because a row one pixel short and another one pixel long
    // would still add up to a tile of the right size.
    const Palette palette = makePalette({128, 128, 128}, {78, 78, 78});
    for (int row = 0; row < tileRows; ++row) {
        std::string bytes = painted([&](std::ostream& o) { artwork::putItems(o, palette, iconTile::tileRuns[row]); });
        EXPECT_EQ(static_cast<size_t>(rowBytes), bytes.size()) << "row " << row;
    }
}

TEST(IconTile, AppendsOneTileOfWholeRowsEndingInKeyColor)
{
    for (const ColorPair& pair : anyPairs) {
        std::ostringstream out;
        out << "header";
        paintIconTile(out, pair.fore, pair.back);
        std::string written = out.str();
        // This has to stop the test: on a short tile the substr calls below would cut outside the
        // string.
        ASSERT_EQ(6u + tileBytes, written.size()) << pair.fore.red;
        EXPECT_EQ("header", written.substr(0, 6));
        std::string tile = written.substr(6);
        for (int row = 0; row < 29; ++row)
            EXPECT_EQ(keyPixel, rowOf(tile, row)[31]) << "row " << row << ", fore red " << pair.fore.red;
    }
}

TEST(IconTile, DefaultGraysGiveTheWorkedBottomBarRow)
{
    // Here -1 marks a pixel that is not gray, so those columns are checked as full pixels below.
    // The pieces make 7 + 17 + 7 + 1 = 32 columns. Column 10, for example, is 128 x 0.984 + 255 x
    // 0.016 = 130.03, cut to 130, then 130 x 0.246 = 31.98, cut to 31.
    std::vector<int> expected(7, -1);
    expected.insert(expected.end(), {-1, 0, 0, 31, 83, 105, 125, 136, 136, 124, 93, 72, 31, 0, 0, 17, 48});
    expected.insert(expected.end(), 7, 78);
    expected.push_back(-1);
    std::string tile = tileOf({128, 128, 128}, {78, 78, 78});
    std::vector<Pixel> row1 = rowOf(tile, 1);
    EXPECT_EQ(expected, grayLevelsOf(tile.substr(rowBytes, rowBytes)));
    for (size_t col : {0u, 6u, 31u})
        EXPECT_EQ(keyPixel, row1[col]) << col;
    EXPECT_EQ((Pixel{53, 57, 62}), row1[7]);
}

TEST(IconTile, WhiteGradientDipsWhereTheAccumulatedWeightRoundsDown)
{
    // G(T(0.01) -> T(0.88), 17) of row 18 covers columns 10 to 26.
    std::vector<Pixel> row18 = rowOf(tileOf({255, 255, 255}, {255, 255, 255}), 18);
    for (size_t col = 10; col <= 26; ++col) {
        // Every step blends 255 with 255, so 254 comes from rounding alone. Computing the weights
        // in another way than by repeated adding could move these dips.
        int level = col == 15 || col == 16 ? 254 : 255;
        EXPECT_EQ((Pixel{level, level, level}), row18[col]) << col;
    }
}

TEST(IconTile, ShadedTintIsTruncatedBeforeItIsShaded)
{
    std::string tile = tileOf({40, 110, 220}, {240, 170, 30});
    // T(0.984) is (43, 112, 220); shaded by 0.246 it is (10, 27, 54).
    std::vector<int> firstShaded = bytesOf(tile.substr(rowBytes + 3 * 10, 3));
    // Stored order is blue, green, red. Red is 43 x 0.246 = 10.58, cut to 10 and written as 11.
    EXPECT_EQ((std::vector<int>{54, 27, 11}), firstShaded);
    std::vector<Pixel> row1 = rowOf(tile, 1);
    for (size_t col = 24; col <= 30; ++col)
        EXPECT_EQ((Pixel{240, 170, 30}), row1[col]) << col;
}

TEST(IconTile, ChannelsOfTenAreWrittenAsEleven)
{
    std::string tile = tileOf({10, 10, 10}, {10, 10, 10});
    std::vector<Pixel> row1 = rowOf(tile, 1);
    std::vector<Pixel> row23 = rowOf(tile, 23);
    for (size_t col = 24; col <= 30; ++col)
        EXPECT_EQ((Pixel{11, 11, 11}), row1[col]) << "back, column " << col;
    for (size_t col = 27; col <= 30; ++col)
        EXPECT_EQ((Pixel{11, 11, 11}), row23[col]) << "fore, column " << col;
    // Fixed colors stay as they are.
    EXPECT_EQ((Pixel{53, 57, 62}), row1[7]);
    EXPECT_EQ((Pixel{117, 120, 123}), row23[3]);

    std::string mixed = tileOf({10, 20, 30}, {78, 78, 78});
    EXPECT_EQ((std::vector<int>{30, 20, 11, 30, 20, 11, 30, 20, 11, 30, 20, 11}),
              bytesOf(mixed.substr(23 * rowBytes + 3 * 27, 12)));
}

TEST(IconTile, NoByteTenForAnyChannelInRange)
{
    for (int v = 0; v < 256; ++v) {
        // The odd factors 37 and 91 take a channel through all 256 values as v runs, and the third
        // pair always holds a 10 in each color. Channels stay within 0..255 because the pixel
        // writer stores 266 as byte 10.
        const ColorPair pairs[] = {
            {{v, v, v}, {v, v, v}},
            {{v, 255 - v, (v + 85) % 256}, {(v + 170) % 256, v, 255 - v}},
            {{(v * 37) % 256, 10, v}, {v, (v * 91) % 256, 10}},
        };
        for (const ColorPair& pair : pairs) {
            std::string tile = tileOf(pair.fore, pair.back);
            size_t at = tile.find('\n');
            EXPECT_EQ(std::string::npos, at) << "v " << v << " at byte " << at;
        }
    }
}

} // namespace
