#include "paint/message_window.h"

#include "paint/message_window_rows.h"
#include "paint/pixel_writer.h"
#include "paint/primitives.h"

namespace messageWindow {
namespace {

constexpr Item run(Role role, int count = 1) { return {Shape::run, role, count, 0}; }
constexpr Item bevel(Role role, int count) { return {Shape::bevel, role, count, 0}; }
constexpr Item foreAt(double weight) { return {Shape::foreAt, fore, 1, weight}; }
constexpr Item mix(double weight, int count) { return {Shape::mix, fore, count, weight}; }
constexpr Item arrowRow(int number) { return {Shape::arrowRow, fore, number, 0}; }
constexpr Item cornerRow(int row) { return {Shape::cornerRow, fore, row, 0}; }
constexpr Item shadedBar = {Shape::shadedBar, fore, 0, 0};
constexpr Item paleBar = {Shape::paleBar, fore, 0, 0};
constexpr Item grayRamps = {Shape::grayRamps, gray, 0, 0};

// Arrow rows 1 to 6, x 148 to 178. Their weights are fixed decimals, not the
// ones putShadedBar accumulates (0.60707 here against 0.60713 there).
const std::vector<Item> arrowRows[] = {
    {foreAt(0.5), foreAt(0.53571), foreAt(0.57142), foreAt(0.60707), foreAt(0.64278), foreAt(0.67849), run(black, 4),
     foreAt(0.85704), foreAt(0.89275), foreAt(0.92846), foreAt(0.96423), run(foreLight), run(black), run(foreLight),
     foreAt(0.96423), foreAt(0.92852), foreAt(0.89275), foreAt(0.85704), foreAt(0.82133), run(black, 4),
     foreAt(0.64278), foreAt(0.60707), foreAt(0.57142), foreAt(0.53571), foreAt(0.5)},
    {foreAt(0.5), foreAt(0.53571), foreAt(0.57142), foreAt(0.60707), foreAt(0.64278), run(black, 2), run(gray, 2), run(black, 2),
     foreAt(0.89275), foreAt(0.92846), foreAt(0.96423), run(foreLight), run(black), run(foreLight),
     foreAt(0.96423), foreAt(0.92852), foreAt(0.89275), foreAt(0.85704), run(black, 2), run(gray, 2), run(black, 2),
     foreAt(0.60707), foreAt(0.57142), foreAt(0.53571), foreAt(0.5)},
    {foreAt(0.5), foreAt(0.53571), foreAt(0.57142), foreAt(0.60707), run(black, 2), run(gray, 4), run(black, 2),
     foreAt(0.92846), foreAt(0.96423), run(foreLight), run(black), run(foreLight),
     foreAt(0.96423), foreAt(0.92852), foreAt(0.89275), run(black, 2), run(gray, 4), run(black, 2),
     foreAt(0.57142), foreAt(0.53571), foreAt(0.5)},
    {foreAt(0.5), foreAt(0.53571), foreAt(0.57142), run(black, 2), run(gray, 6), run(black, 2),
     foreAt(0.96423), run(foreLight), run(black), run(foreLight),
     foreAt(0.96423), foreAt(0.92852), run(black, 2), run(gray, 6), run(black, 2),
     foreAt(0.53571), foreAt(0.5)},
    {foreAt(0.5), foreAt(0.53571), foreAt(0.57142), run(black), run(gray, 8), run(black),
     foreAt(0.96423), run(foreLight), run(black), run(foreLight),
     foreAt(0.96423), foreAt(0.92852), run(black), run(gray, 8), run(black),
     foreAt(0.53571), foreAt(0.5)},
    {foreAt(0.5), foreAt(0.53571), foreAt(0.57142), run(black, 10),
     foreAt(0.96423), run(foreLight), run(black), run(foreLight),
     foreAt(0.96423), foreAt(0.92852), run(black, 10),
     foreAt(0.53571), foreAt(0.5)},
};

// Corner rows 48 to 55, x 11 to 19, where the left frame turns from gray to
// fore. The frame seam that closes the row below has painted keyColor x 10
// and the black at x 10.
const std::vector<Item> cornerRows[] = {
    /* 48 */ {run(grayLight), run(gray, 5), run(grayDark), run(black, 2)},
    /* 49 */ {run(grayLight), run(gray, 4), run(grayDark), run(black), run(foreDark), run(black)},
    /* 50 */ {run(grayLight), run(gray, 3), run(grayDark), run(black), run(foreDark, 2), run(black)},
    /* 51 */ {run(grayLight), run(gray, 2), run(grayDark), run(black), run(foreDark), run(fore), run(foreDark), run(black)},
    /* 52 */ {run(grayLight), run(gray), run(grayDark), run(black), run(foreDark), run(fore, 2), run(foreDark), run(black)},
    /* 53 */ {run(grayLight), run(grayDark), run(black), run(foreDark), run(fore, 3), run(foreDark), run(black)},
    /* 54 */ {run(grayLight), run(black), run(foreDark), run(fore, 4), run(foreDark), run(black)},
    /* 55 */ {run(black), run(foreDark), run(fore, 5), run(foreDark), run(black)},
};
const int firstCornerRow = 48;

// Which seam closes which rows. Row 0 and its pad byte are the template's.
struct SeamRows {
    int first;
    int last;
    Seam seam;
};
const SeamRows seams[] = {
    {1, 21, Seam::rowBreak},
    {22, 46, Seam::grayTextSeam},
    {47, 54, Seam::frameSeam},
    {55, 85, Seam::foreTextSeam},
    {86, 86, Seam::frameSeam},
    {87, 116, Seam::padByte},
};

Seam seamAfter(int row)
{
    for (const SeamRows& s : seams)
        if (row >= s.first && row <= s.last)
            return s.seam;
    return Seam::padByte;
}

// In the order of Role.
const Rgb Palette::*const roleColors[] = {
    &Palette::black, &Palette::keyColor, &Palette::fore, &Palette::white,
    &Palette::foreLight, &Palette::foreDark, &Palette::back, &Palette::backLight,
    &Palette::backDark, &Palette::gray, &Palette::grayLight, &Palette::grayDark,
};

// Fixed colors are stored as they are; only the colors derived from fore or
// back can hold a 10.
bool isFixed(Role role)
{
    return role == black || role == keyColor || role == white || role == gray || role == grayLight
        || role == grayDark;
}

void paintItem(std::ostream& out, const Palette& palette, const Item& item)
{
    Rgb color = palette.*roleColors[item.role];
    switch (item.shape) {
    case Shape::run:
        if (isFixed(item.role))
            putRawPixels(out, color, item.count);
        else
            putPixels(out, color, item.count);
        break;
    case Shape::bevel:
        putBevelRun(out, color, item.count);
        break;
    case Shape::foreAt:
        putPixels(out, blend(palette.fore, palette.black, item.weight), 1);
        break;
    case Shape::mix:
        putPixels(out, blend(palette.fore, palette.back, item.weight), item.count);
        break;
    case Shape::shadedBar:
        putShadedBar(out, palette.fore);
        break;
    case Shape::paleBar:
        putPaleBar(out, palette.fore);
        break;
    case Shape::grayRamps:
        putGrayRamps(out);
        break;
    case Shape::arrowRow:
        paintItems(out, palette, arrowRows[item.count - 1]);
        break;
    case Shape::cornerRow:
        paintItems(out, palette, cornerRows[item.count - firstCornerRow]);
        break;
    }
}

} // namespace

std::vector<Row> pictureRows()
{
    std::vector<Row> rows;
    auto add = [&rows](int first, int last, const std::vector<Item>& items) {
        for (int row = first; row <= last; ++row)
            rows.push_back(Row{row, items, seamAfter(row)});
    };

    // Rows 1 to 22, the bottom band. Row 1 starts at x 20; each later row
    // after the keyColor x 10 of the row break below it.
    add(1, 1, {run(foreDark, 133), run(black), run(backLight), run(backDark, 14), run(black), run(keyColor, 15)});
    add(2, 2, {run(black), bevel(gray, 8), run(black), bevel(fore, 133), run(black), bevel(back, 16), run(black), run(keyColor, 14)});
    add(3, 3, {run(black), bevel(gray, 8), run(black), run(foreLight, 133), run(black), run(backLight, 13), run(back, 3), run(backDark), run(black), run(keyColor, 13)});
    add(4, 4, {run(black), bevel(gray, 8), run(black, 148), bevel(back, 5), run(black), run(keyColor, 12)});
    add(5, 5, {run(black), bevel(gray, 8), run(black), run(white, 102), run(black), run(grayLight), run(grayDark, 43), run(black), bevel(back, 5), run(black), run(keyColor, 11)});
    // The gray block's diagonal right edge: one pixel wider per row, one key
    // pixel fewer (none in row 16).
    for (int r = 6; r <= 16; ++r)
        add(r, r, {run(black), bevel(gray, 8), run(black), run(white, 102), run(black), bevel(gray, 39 + r), run(black), bevel(back, 5), run(black), run(keyColor, 16 - r)});
    add(17, 17, {run(black), bevel(gray, 8), run(black), run(white, 102), run(black), run(grayLight, 55), run(grayDark), run(black), bevel(back, 4), run(black)});
    add(18, 18, {run(black), bevel(gray, 8), run(black, 161), bevel(back, 4), run(black)});
    add(19, 19, {run(black), bevel(gray, 8), run(black), run(foreDark, 133), run(black), run(backDark, 27), run(back, 2), run(backDark), run(black)});
    add(20, 20, {run(black), bevel(gray, 8), run(black), bevel(fore, 133), run(black), bevel(back, 30), run(black)});
    add(21, 21, {run(black), bevel(gray, 8), run(black), run(foreLight, 133), run(black), run(backLight, 27), run(back, 2), run(backDark), run(black)});
    // Black x 161 runs to x 179, where the text seam's R begins.
    add(22, 22, {run(black), bevel(gray, 8), run(black, 160)});

    // Rows 23 to 87, the white panel: L and P (x 0 to 147) come from the text
    // seam that closes the row below, R (x 179 to 184) from the seam that
    // closes the row itself, so most rows hold only their 31-pixel column at
    // x 148. Where the row below closes with a frame seam (rows 48 to 55 and
    // 87), that seam paints only x 0 to 10, and the row paints its own P.
    add(23, 26, {shadedBar});
    for (int n = 1; n <= 6; ++n)
        add(26 + n, 26 + n, {arrowRow(n)});
    add(33, 37, {shadedBar});
    add(38, 38, {run(black, 31)});
    add(39, 44, {grayRamps});
    add(45, 45, {run(black, 31)});
    add(46, 47, {paleBar});
    for (int row = 48; row <= 55; ++row)
        add(row, row, {cornerRow(row), run(white, 127), run(black), paleBar});
    add(56, 70, {paleBar});
    add(71, 72, {run(black, 31)});
    add(73, 77, {shadedBar});
    for (int n = 6; n >= 1; --n)
        add(84 - n, 84 - n, {arrowRow(n)});
    add(84, 86, {shadedBar});
    // keyColor x 10 and one black come from the frame seam; the row closes
    // with R of its own and a bare pad byte.
    add(87, 87, {run(black, 9), run(white, 127), run(black), shadedBar, run(black), bevel(back, 4), run(black)});

    // Rows 88 to 116, the title band and the key rows above it; each row is
    // whole and ends with a bare pad byte.
    add(88, 88, {run(keyColor, 31), run(black, 154)});
    add(89, 89, {run(keyColor, 31), run(back, 69), run(black), run(grayLight), run(grayDark, 82), run(black)});
    add(90, 90, {run(keyColor, 31), mix(0.0454545, 70), run(black), bevel(gray, 82), run(black)});
    add(91, 91, {run(keyColor, 31), mix(0.090909, 71), run(black), bevel(gray, 81), run(black)});
    add(92, 92, {run(keyColor, 31), mix(0.13636, 72), run(black), bevel(gray, 80), run(black)});
    add(93, 93, {run(keyColor, 31), run(black, 51), mix(0.181818, 22), run(black), bevel(gray, 79), run(black)});
    add(94, 94, {run(keyColor, 31), run(grayDark, 50), run(black), mix(0.22727, 23), run(black), bevel(gray, 78), run(black)});
    // Rows 95 to 100: the weight, the mix's width and the gray's width all
    // come from one accumulated double, one rounding per operation.
    int row = 95;
    for (double x = 0.27272; x < 0.499999; x = 0.04545 + x) {
        double q = x / 0.04545;
        int a = truncToInt(q + 18);
        int g = truncToInt(82 - q);
        add(row, row, {run(keyColor, 31), run(gray, 49), run(grayDark), run(black), mix(x, a), run(black), run(grayLight), run(gray, g), run(grayDark), run(black)});
        ++row;
    }
    add(101, 101, {run(keyColor, 31), run(gray, 49), run(grayDark), run(black), mix(0.54545, 30), run(black), run(grayLight, 71), run(black)});
    add(102, 102, {run(keyColor, 31), run(gray, 49), run(grayDark), run(black), mix(0.5909, 31), run(black, 72)});
    add(103, 103, {run(keyColor, 31), run(gray, 49), run(grayDark), run(black), mix(0.63636, 41), run(black), run(grayLight), run(grayDark, 59), run(black)});
    add(104, 104, {run(keyColor, 31), run(gray, 49), run(grayDark), run(black), mix(0.68181, 42), run(black), bevel(gray, 59), run(black)});
    add(105, 105, {run(keyColor, 31), run(gray, 49), run(grayDark), run(black), mix(0.72726, 43), run(black), bevel(gray, 58), run(black)});
    add(106, 106, {run(keyColor, 31), run(grayLight, 49), run(grayDark), run(black), mix(0.77272, 44), run(black), bevel(gray, 57), run(black)});
    add(107, 107, {run(keyColor, 31), run(black, 51), mix(0.81817, 45), run(black), bevel(gray, 56), run(black)});
    add(108, 108, {run(keyColor, 31), mix(0.86363, 97), run(black), bevel(gray, 55), run(black)});
    add(109, 109, {run(keyColor, 31), mix(0.90908, 98), run(black), bevel(gray, 54), run(black)});
    add(110, 110, {run(keyColor, 31), mix(0.95453, 99), run(black), bevel(gray, 53), run(black)});
    add(111, 111, {run(keyColor, 31), run(fore, 100), run(black), run(grayLight, 52), run(black)});
    add(112, 112, {run(keyColor, 31), run(black, 154)});
    add(113, 116, {run(keyColor, 185)});
    return rows;
}

void paintItems(std::ostream& out, const Palette& palette, const std::vector<Item>& items)
{
    for (const Item& item : items)
        paintItem(out, palette, item);
}

void paintSeam(std::ostream& out, const Palette& palette, Seam seam)
{
    switch (seam) {
    case Seam::rowBreak:
        putRowBreak(out);
        break;
    case Seam::grayTextSeam:
        putTextRowSeam(out, palette.gray, palette.back);
        break;
    case Seam::frameSeam:
        putFrameRowSeam(out, palette.back);
        break;
    case Seam::foreTextSeam:
        putTextRowSeam(out, palette.fore, palette.back);
        break;
    case Seam::padByte:
        putByte(out, 0);
        break;
    }
}

} // namespace messageWindow

void paintMessageWindow(std::ostream& out, const Palette& palette)
{
    for (const messageWindow::Row& row : messageWindow::pictureRows()) {
        messageWindow::paintItems(out, palette, row.items);
        messageWindow::paintSeam(out, palette, row.seam);
    }
}
