#include "driver/composite.h"
#include "driver/icon_mask.h"
#include "driver/skin_steps.h"
#include "utils/byte_source.h"

#include "support/bytes.h"
#include "support/composite_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

const int unitCount = 6706;   // 20,118 bytes
const int headerUnits = 18;   // 54 bytes
const int unitsPerRow = 32;   // 96-byte rows

struct UnitSpot {
    int row;    // from the bottom row of the strip
    int column; // from the left
};

UnitSpot spotOf(int unit)
{
    return UnitSpot{(unit - headerUnits) / unitsPerRow, (unit - headerUnits) % unitsPerRow};
}

// A whole input whose every unit names its offset and its source, so a unit
// taken from the wrong side or the wrong place cannot pass for the right one.
std::string patternInput(unsigned char tag)
{
    std::string bytes;
    for (int u = 0; u < unitCount; ++u) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
        bytes += static_cast<char>(tag);
    }
    return bytes;
}

const std::string backgroundBytes = patternInput(0xB6);
const std::string iconBytes = patternInput(0x1C);

std::string composeTable(const std::string& background, const std::string& icons)
{
    std::string bar;
    makeIconBar(barInputOf(background), barInputOf(icons), bar);
    return bar;
}

// As the dialog's driver reads its two inputs: as far as each can be read.
std::string readBar(ByteSource& in)
{
    return readUpTo(in, static_cast<size_t>(unitCount) * 3);
}

std::string composeTable(ByteSource& background, ByteSource& icons)
{
    const std::string backgroundRead = readBar(background);
    return composeTable(backgroundRead, readBar(icons));
}

std::string unitAt(const std::string& bytes, int unit)
{
    return bytes.substr(static_cast<size_t>(unit) * 3, 3);
}

// The first unit where two outputs differ, or -1; keeps failures readable.
int firstDifferentUnit(const std::string& expected, const std::string& actual)
{
    for (int u = 0; u * 3 < static_cast<int>(expected.size()) || u * 3 < static_cast<int>(actual.size()); ++u)
        if (unitAt(expected, u) != unitAt(actual, u))
            return u;
    return -1;
}

TEST(IconMask, CoversBothInputsExactly)
{
    int backgroundSum = 0;
    int iconSum = 0;
    for (const MaskRun& run : iconMaskRuns) {
        // Every entry begins with a background unit: a run past the end of
        // the icons then repeats that unit, never a unit of another entry.
        EXPECT_GE(run.backgroundCount, 1);
        EXPECT_GE(run.iconCount, 0);
        backgroundSum += run.backgroundCount;
        iconSum += run.iconCount;
    }
    EXPECT_EQ(5793, backgroundSum);
    EXPECT_EQ(913, iconSum);
}

TEST(CompositeRun, IconUnitsLieInTheGlyphSquareOfEachTile)
{
    const std::string out = composeTable(backgroundBytes, iconBytes);
    ASSERT_EQ(20118u, out.size());
    std::vector<int> perTile(7, 0);
    for (int u = 0; u < unitCount; ++u) {
        if (unitAt(out, u) != unitAt(iconBytes, u)) {
            EXPECT_EQ(unitAt(backgroundBytes, u), unitAt(out, u)) << "unit " << u;
            continue;
        }
        ASSERT_GE(u, headerUnits);
        UnitSpot spot = spotOf(u);
        int tile = spot.row / 30;
        int tileRow = spot.row % 30;
        ASSERT_LT(tile, 7) << "unit " << u;
        EXPECT_NE(29, tileRow) << "separator row " << spot.row << " takes an icon unit";
        EXPECT_TRUE(tileRow >= 6 && tileRow <= 21) << "unit " << u << " row " << spot.row;
        EXPECT_TRUE(spot.column >= 7 && spot.column <= 22) << "unit " << u << " column " << spot.column;
        ++perTile[static_cast<size_t>(tile)];
    }
    EXPECT_EQ((std::vector<int>{140, 112, 128, 149, 104, 107, 173}), perTile);
    EXPECT_EQ(backgroundBytes.substr(0, 54), out.substr(0, 54));
    EXPECT_EQ(-1, firstDifferentUnit(composedBar(backgroundBytes, iconBytes), out));

    // The last entry copies the rest of the background: 14 units of row 201
    // and the 7 rows above it.
    UnitSpot last = spotOf(unitCount - iconMaskRuns[iconMaskRunCount - 1].backgroundCount);
    EXPECT_EQ(201, last.row);
    EXPECT_EQ(18, last.column);
    EXPECT_EQ(14 + 7 * unitsPerRow, iconMaskRuns[iconMaskRunCount - 1].backgroundCount);
    EXPECT_EQ(0, iconMaskRuns[iconMaskRunCount - 1].iconCount);
}

TEST(CompositeRun, CountsOfZeroOrLessSkipTheirLoop)
{
    struct Case { int backgroundCount, iconCount; std::string out; int covered; };
    const Case cases[] = {
        {1, 2, "abcDEFGHI", 3},
        {2, 0, "abcdef", 2},
        {0, 2, "ABCDEF", 2},
        {-1, 2, "ABCDEF", 2},
        {2, -5, "abcdef", 2},
        {0, 0, "", 0},
        {-2147483647 - 1, -1, "", 0},
    };
    const std::string background = "abcdefghijkl";
    const std::string icons = "ABCDEFGHIJKL";
    for (const Case& c : cases) {
        int covered = -1;
        const std::string out = painted([&](Canvas& o) {
            covered = compositeRun(o, barInputOf(background), barInputOf(icons), 0, c.backgroundCount, c.iconCount);
        });
        EXPECT_EQ(c.out, out) << c.backgroundCount << ", " << c.iconCount;
        // Both inputs advance one unit per output unit, whichever side it took.
        EXPECT_EQ(c.covered, covered) << c.backgroundCount << ", " << c.iconCount;
    }
}

TEST(CompositeRun, EachCallStartsFromAZeroUnit)
{
    // The second call finds both inputs exhausted: its units are 0, 0, 0,
    // not the unit the first call wrote last.
    const std::string background = "abc";
    const std::string icons = "ABCDEF";
    const std::string out = painted([&](Canvas& o) {
        const int next = compositeRun(o, barInputOf(background), barInputOf(icons), 0, 1, 1);
        compositeRun(o, barInputOf(background), barInputOf(icons), next, 1, 1);
    });
    EXPECT_EQ((std::vector<int>{'a', 'b', 'c', 'D', 'E', 'F', 0, 0, 0, 0, 0, 0}), bytesOf(out));
}

TEST(CompositeRun, MissingBackgroundGivesZeroBackgroundUnits)
{
    // A file that did not open reads as empty; one that cannot be read
    // fails its first read.
    const std::string expected = composedBar("", iconBytes);
    const std::string none;
    TextSource unopened(none);
    UnreadableSource failed;
    for (ByteSource* background : {static_cast<ByteSource*>(&unopened), static_cast<ByteSource*>(&failed)}) {
        TextSource icons(iconBytes);
        const std::string out = composeTable(*background, icons);
        ASSERT_EQ(20118u, out.size());
        EXPECT_EQ(std::string(54, '\0'), out.substr(0, 54));
        EXPECT_EQ(-1, firstDifferentUnit(expected, out));
    }
}

// An input that gives `good` bytes, at most `piece` bytes a read, and then
// fails, as a disk or a network share does, or ends. The bytes of every
// read before the failing one count.
class FailingSource : public ByteSource {
public:
    FailingSource(const std::string& good, bool fails, size_t piece) : bytes_(good), fails_(fails), piece_(piece) {}
    long read(char* to, size_t most) override
    {
        if (given_ == bytes_.size())
            return fails_ ? -1 : 0;
        const size_t n = std::min({piece_, most, bytes_.size() - given_});
        std::copy_n(bytes_.data() + given_, n, to);
        given_ += n;
        return static_cast<long>(n);
    }

private:
    std::string bytes_;
    bool fails_;
    size_t piece_;
    size_t given_ = 0;
};

TEST(CompositeRun, AReadErrorIsTheEndOfThatInput)
{
    // The input ends before its first byte, inside a unit and one byte
    // short of its end; it is read a byte at a time, a few bytes at a time
    // (reads that end inside units) or all at once.
    struct Case { size_t length, piece; };
    const Case cases[] = {
        {0, 20118}, {5000, 20118}, {20117, 20118}, {5000, 1}, {20117, 1}, {5000, 7}, {20117, 7},
    };
    for (bool fails : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fails ? "fails" : "ends") + " after " + std::to_string(c.length) +
                         " bytes in reads of " + std::to_string(c.piece));
            FailingSource background(backgroundBytes.substr(0, c.length), fails, c.piece);
            FailingSource icons(iconBytes.substr(0, c.length), fails, c.piece);
            TextSource wholeBackground(backgroundBytes), wholeIcons(iconBytes);
            EXPECT_EQ(composedBar(backgroundBytes.substr(0, c.length), iconBytes), composeTable(background, wholeIcons));
            EXPECT_EQ(composedBar(backgroundBytes, iconBytes.substr(0, c.length)), composeTable(wholeBackground, icons));
        }
    }
}

// Inputs cut short: a unit takes the bytes its source still holds and keeps
// the rest of the unit written before it in the same entry (0, 0, 0 for an
// entry's first unit); once a read comes up short the input gives nothing
// more.
TEST(CompositeRun, ShortInputsRepeatTheUnitBefore)
{
    struct Case { size_t backgroundLength, iconLength; };
    const Case cases[] = {
        {20118, 0},
        {20118, 999},  // ends after unit 332, a background unit
        {20118, 1000}, // ends one byte into unit 333, which the scratch buffer takes
        {20118, 961},  // one byte of unit 320, the first of an icon run
        {20118, 968},  // two bytes of unit 322, the third of that run
        {5000, 20118}, // background ends in the middle of a unit
        {20118 - 3 * 238, 20118}, // background ends where the last entry begins
    };
    for (const Case& c : cases) {
        const std::string background = backgroundBytes.substr(0, c.backgroundLength);
        const std::string icons = iconBytes.substr(0, c.iconLength);
        const std::string out = composeTable(background, icons);
        ASSERT_EQ(20118u, out.size());
        EXPECT_EQ(-1, firstDifferentUnit(composedBar(background, icons), out))
            << c.backgroundLength << ", " << c.iconLength;
    }

    // The same rule spelt out for icons cut after two bytes of unit 322
    // (entry 4 takes units 320..328 from the icons, entry 5 starts at 329).
    const std::string out = composeTable(backgroundBytes, iconBytes.substr(0, 968));
    EXPECT_EQ(unitAt(iconBytes, 321), unitAt(out, 321));
    const std::string partial = iconBytes.substr(966, 2) + unitAt(iconBytes, 321).substr(2);
    for (int u = 322; u <= 328; ++u)
        EXPECT_EQ(partial, unitAt(out, u)) << "unit " << u;
    for (int u = 352; u <= 360; ++u) // entry 5's icon run repeats background unit 351
        EXPECT_EQ(unitAt(backgroundBytes, 351), unitAt(out, u)) << "unit " << u;
}

} // namespace
