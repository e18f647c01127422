// The message window picture as rows of runs: what the painter writes in each
// row, and the seam that closes it.
//
// A seam writes the end of one row (its right-hand frame), the pad byte and
// the start of the next row in one call, so the pixels it covers appear in no
// row's items. Every row is 185 pixels once the seams' pixels are counted in.
#pragma once

#include "paint/palette.h"

#include <ostream>
#include <vector>

namespace messageWindow {

// The palette's roles, in the order of its fields.
enum Role { black, keyColor, fore, white, foreLight, foreDark, back, backLight, backDark, gray, grayLight, grayDark };

enum class Shape {
    run,       // role x count; the fixed roles raw, the others with the 10-to-11 rule
    bevel,     // bevel(role, count): lighten(role), role x (count - 2), darken(role)
    foreAt,    // one pixel of fore scaled by weight: blend(fore, black, weight)
    mix,       // M(weight) x count: blend(fore, back, weight), computed once
    shadedBar, // the 31 pixels of putShadedBar(fore)
    paleBar,   // the 31 pixels of putPaleBar(fore)
    grayRamps, // the 31 pixels of putGrayRamps
    arrowRow,  // arrow row `count` (1 to 6), 31 pixels
    cornerRow, // corner row `count` (48 to 55) from x 11, after the frame seam
};

struct Item {
    Shape shape;
    Role role;
    int count;
    double weight;
};

// How a row ends. R is the right-hand frame black, bevel(back, 4), black;
// L(color) the left frame keyColor x 10, black, bevel(color, 8), black; P
// the white panel white x 127, black.
enum class Seam {
    rowBreak,     // pad byte; keyColor x 10 of the next row
    grayTextSeam, // R; pad byte; L(gray) and P of the next row
    frameSeam,    // R; pad byte; keyColor x 10 and black of the next row
    foreTextSeam, // R; pad byte; L(fore) and P of the next row
    padByte,      // the pad byte alone
};

struct Row {
    int number;              // file order: 1 is the row above the bottom one
    std::vector<Item> items; // what the painter writes between the seams
    Seam seam;               // what closes the row
};

// Rows 1 to 116 in file order. Row 1 starts at x 20, after the template's
// pixels.
std::vector<Row> pictureRows();

void paintItems(std::ostream& out, const Palette& palette, const std::vector<Item>& items);
void paintSeam(std::ostream& out, const Palette& palette, Seam seam);

} // namespace messageWindow
