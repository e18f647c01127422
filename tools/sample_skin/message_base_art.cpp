#include "sample_skin/message_base_art.h"

#include "sample_skin/bitmap_file.h"
#include "driver/skin_files.h"

#include <cstdlib>
#include <iostream>

namespace {

const int width = messageWindowWidth;
const int height = messageWindowHeight;

// The template's colors, by letter. None has a channel of 10, which the
// host reads specially.
Color colorOf(char letter)
{
    switch (letter) {
    case 'K': return Color{255, 0, 255};   // key color: transparent
    case 'B': return Color{0, 0, 0};       // outline
    case 'D': return Color{120, 124, 132}; // dark gray: the bevel's lower edge
    case 'S': return Color{214, 216, 220}; // silver: the frame
    case 'M': return Color{168, 172, 180}; // mid gray: the title band
    case 'W': return Color{250, 250, 250}; // the panel
    default: return Color{255, 0, 255};
    }
}

struct Run {
    char color;
    int count;
};

// Rows firstRow to lastRow (0 is the bottom of the picture), left to right.
struct Band {
    int firstRow;
    int lastRow;
    Run runs[9];
};

// A plain gray window in the shape of a generated one: an outline, a silver
// frame, a white panel, a mid-gray title band and four empty rows on top;
// the lower right corner is cut off diagonally. Row 0 and the first 20
// pixels of row 1 are what a generated message window keeps: the outline's
// bottom edge, which ends where the cut begins, and the frame's lower corner.
const Band bands[] = {
    {113, 116, {{'K', 185}}},
    {112, 112, {{'K', 10}, {'B', 175}}},
    {88, 111, {{'K', 10}, {'B', 1}, {'S', 8}, {'B', 1}, {'M', 148}, {'B', 1}, {'S', 15}, {'B', 1}}},
    {16, 87, {{'K', 10}, {'B', 1}, {'S', 8}, {'B', 1}, {'W', 148}, {'B', 1}, {'S', 15}, {'B', 1}}},
    {15, 15, {{'K', 10}, {'B', 1}, {'S', 8}, {'B', 1}, {'W', 148}, {'B', 1}, {'S', 14}, {'B', 1}, {'K', 1}}},
    {14, 14, {{'K', 10}, {'B', 1}, {'S', 8}, {'B', 1}, {'W', 148}, {'B', 1}, {'S', 13}, {'B', 1}, {'K', 2}}},
    {13, 13, {{'K', 10}, {'B', 1}, {'S', 8}, {'B', 1}, {'W', 148}, {'B', 1}, {'S', 12}, {'B', 1}, {'K', 3}}},
    {12, 12, {{'K', 10}, {'B', 1}, {'S', 8}, {'B', 1}, {'W', 148}, {'B', 1}, {'S', 11}, {'B', 1}, {'K', 4}}},
    {11, 11, {{'K', 10}, {'B', 1}, {'S', 8}, {'B', 1}, {'W', 148}, {'B', 1}, {'S', 10}, {'B', 1}, {'K', 5}}},
    {10, 10, {{'K', 10}, {'B', 1}, {'S', 8}, {'B', 1}, {'W', 148}, {'B', 1}, {'S', 9}, {'B', 1}, {'K', 6}}},
    {9, 9, {{'K', 10}, {'B', 1}, {'S', 8}, {'B', 1}, {'W', 148}, {'B', 1}, {'S', 8}, {'B', 1}, {'K', 7}}},
    {8, 8, {{'K', 10}, {'B', 1}, {'S', 8}, {'B', 1}, {'W', 148}, {'B', 1}, {'S', 7}, {'B', 1}, {'K', 8}}},
    {7, 7, {{'K', 10}, {'B', 1}, {'S', 8}, {'B', 1}, {'W', 148}, {'B', 1}, {'S', 6}, {'B', 1}, {'K', 9}}},
    {6, 6, {{'K', 10}, {'B', 1}, {'S', 8}, {'B', 1}, {'W', 148}, {'B', 1}, {'S', 5}, {'B', 1}, {'K', 10}}},
    {5, 5, {{'K', 10}, {'B', 1}, {'S', 8}, {'B', 1}, {'W', 148}, {'B', 1}, {'S', 4}, {'B', 1}, {'K', 11}}},
    {4, 4, {{'K', 10}, {'B', 1}, {'S', 8}, {'B', 1}, {'W', 148}, {'B', 1}, {'S', 3}, {'B', 1}, {'K', 12}}},
    {3, 3, {{'K', 10}, {'B', 1}, {'S', 8}, {'B', 1}, {'W', 148}, {'B', 1}, {'S', 2}, {'B', 1}, {'K', 13}}},
    {2, 2, {{'K', 10}, {'B', 1}, {'S', 8}, {'B', 1}, {'W', 148}, {'B', 1}, {'S', 1}, {'B', 1}, {'K', 14}}},
    {1, 1, {{'K', 10}, {'B', 1}, {'D', 8}, {'B', 151}, {'K', 15}}},
    {0, 0, {{'K', 11}, {'B', 158}, {'K', 16}}},
};

const Band& bandOfRow(int row)
{
    for (const Band& band : bands) {
        if (row >= band.firstRow && row <= band.lastRow)
            return band;
    }
    std::cerr << "message_base_art: no band for row " << row << '\n';
    std::abort();
}

} // namespace

std::string messageBaseBitmap()
{
    std::string bytes = bitmapHeader(width, height);
    for (int row = 0; row < height; ++row) {
        int written = 0;
        for (const Run& run : bandOfRow(row).runs) {
            for (int i = 0; i < run.count; ++i)
                appendPixel(bytes, colorOf(run.color));
            written += run.count;
        }
        if (written != width) {
            std::cerr << "message_base_art: row " << row << " has " << written << " pixels\n";
            std::abort();
        }
        appendRowPadding(bytes, width);
    }
    return bytes;
}
