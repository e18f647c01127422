#include "sample_skin/icons_art.h"

#include "sample_skin/bitmap_file.h"
#include "driver/icon_mask.h"
#include "driver/skin_files.h"

#include <vector>

namespace {

const int width = iconUnitsPerRow;
const int height = iconStripRows;
const int headerUnits = bitmapHeaderBytes / bytesPerPixel; // the header, as 3-byte units
const int tileStep = tileRows + 1; // a tile and its separator row
const int glyphFirstRow = 6; // glyph rows within a tile, bottom to top
const int glyphLastRow = 21;

const Color keyColor = {255, 0, 255};
const Color highlight = {255, 255, 255}; // edges that face the upper left
const Color shadow = {70, 76, 92};       // edges that face the lower right

// The glyph body, one color per glyph row, from the top row (21) down to
// the bottom row (6): a soft white that cools towards the bottom.
const Color bodyByRow[glyphLastRow - glyphFirstRow + 1] = {
    {250, 250, 246},
    {248, 248, 244},
    {245, 246, 243},
    {242, 243, 241},
    {238, 240, 239},
    {235, 237, 237},
    {231, 234, 236},
    {228, 231, 234},
    {224, 228, 233},
    {221, 225, 231},
    {217, 222, 230},
    {214, 219, 228},
    {210, 216, 227},
    {207, 213, 225},
    {203, 210, 224},
    {200, 207, 222},
};

typedef std::vector<std::vector<bool>> Mask;

// Which pixels the icon mask takes from the template, found by walking its
// runs from byte 0 of the file as the compositing does.
Mask glyphPixels()
{
    Mask glyph(height, std::vector<bool>(width, false));
    int unit = 0;
    for (const MaskRun& run : iconMaskRuns) {
        unit += run.backgroundCount;
        for (int i = 0; i < run.iconCount; ++i, ++unit) {
            const int pixel = unit - headerUnits;
            glyph[static_cast<size_t>(pixel / width)][static_cast<size_t>(pixel % width)] = true;
        }
    }
    return glyph;
}

bool isGlyph(const Mask& glyph, int row, int column)
{
    return row >= 0 && row < height && column >= 0 && column < width &&
           glyph[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

// Rows grow upwards (the file is bottom-up), so "above" is row + 1.
Color glyphColor(const Mask& glyph, int row, int column)
{
    if (!isGlyph(glyph, row - 1, column) || !isGlyph(glyph, row, column + 1))
        return shadow;
    if (!isGlyph(glyph, row + 1, column) || !isGlyph(glyph, row, column - 1))
        return highlight;
    return bodyByRow[glyphLastRow - row % tileStep];
}

} // namespace

std::string iconsBitmap()
{
    const Mask glyph = glyphPixels();
    std::string bytes = bitmapHeader(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            appendPixel(bytes, isGlyph(glyph, row, column) ? glyphColor(glyph, row, column) : keyColor);
        appendRowPadding(bytes, width);
    }
    return bytes;
}
