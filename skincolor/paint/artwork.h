// The notation both painted pictures are drawn in: the message window's rows
// (paint/message_window_rows.h) and the icon tile's runs
// (paint/icon_tile_runs.h) are tables of the items below, and one function
// paints an item, whichever table it comes from.
//
// Legend:
//   black, keyColor, white, gray,  the fixed roles of the palette, written raw
//   grayLight, grayDark
//   fore, back,                    the user's colors and the palette's shades
//   foreLight, foreDark,           of them
//   backLight, backDark
//   rgb(r, g, b)      a fixed color of the artwork's own, written raw
//   T(w)              blend(fore, white, w)
//   M(w)              blend(fore, back, w)
//   N(w)              blend(back, fore, w), a recipe of its own, not M(1 - w)
//   blendBlackFore(w) blend(black, fore, w)
//   shade(X, d)       blend(X, black, d), X computed and truncated first
//   times(k, item)    k equal pixels of item; an item alone is one pixel
//   G(A, B, n)        putGradient from A towards B with n steps: n pixels
//   bevel(X, n)       putBevelRun: lighten(X), X x (n - 2), darken(X)
//   shadedBar, paleBar, grayRamps
//                     the 31 pixels of putShadedBar(fore), putPaleBar(fore)
//                     and putGrayRamps
//   part(row)         every item of a row of another table, in order
//   rowBreak, frameSeam, textSeam(X), padByte
//                     the seams that close a row of the message window (see
//                     there); each writes the row's pad byte
//
// Every color computed from fore and back goes through putPixels and its
// 10-to-11 rule; the fixed ones go out raw. The weights are the exact
// literals of the artwork, taken as doubles: neighbours such as 0.090909 and
// 0.09090909, or 0.92846 and 0.92852, are different on purpose.
#pragma once

#include "paint/palette.h"
#include "paint/pixel_writer.h"

#include <cstddef>

namespace artwork {

// The palette's roles, in the order of its fields (see roleFields in
// artwork.cpp, which checks the order).
enum class Role : unsigned char {
    black, keyColor, fore, white, foreLight, foreDark, back, backLight, backDark, gray, grayLight, grayDark,
};
constexpr int roleCount = 12;

// Where the color of an ink comes from.
enum class Source : unsigned char {
    role,      // a role of the palette
    rgb,       // rgb(r, g, b)
    tint,      // T(w)
    mix,       // M(w)
    backMix,   // N(w)
    blackFore, // blendBlackFore(w)
};

// A fixed color of the artwork's own: its channels, each 0 to 255, a byte
// each, which keeps the tables small.
struct RgbBytes {
    unsigned char red;
    unsigned char green;
    unsigned char blue;
};

// One color of the artwork, before the palette says what it is.
struct Ink {
    Source source;
    Role role;     // of Source::role
    RgbBytes rgb;  // of Source::rgb
    double weight; // w of T, M, N and blendBlackFore
};

enum class Shape : unsigned char {
    plain,     // count x ink
    shaded,    // count x shade(ink, shade)
    gradient,  // G(ink, other, count)
    bevel,     // bevel(ink, count)
    shadedBar, // putShadedBar(ink)
    paleBar,   // putPaleBar(ink)
    grayRamps, // putGrayRamps
    part,      // the count items from `items` on
    rowBreak,  // putRowBreak
    frameSeam, // putFrameRowSeam(ink)
    textSeam,  // putTextRowSeam(ink, other)
    padByte,   // the pad byte alone
};

// How an item is painted, worked out from its shape and ink as the table is
// built, so that painting takes one decision for each item.
enum class Way : unsigned char {
    nothing,                                          // a plain item of no pixels
    roleRun, rgbRun, tintRun, mixRun, otherRun,       // a plain item, by the source of its ink
    shadedTint, shaded,                               // shade(T(w), d), and shade of any other ink
    gradient, bevel,
    piece,                                            // a bar, a seam or a part (see putItems)
    rowBreak, padByte,
};

constexpr Way wayOf(Shape shape, int count, Source source)
{
    switch (shape) {
    case Shape::plain:
        if (count <= 0)
            return Way::nothing;
        switch (source) {
        case Source::role:
            return Way::roleRun;
        case Source::rgb:
            return Way::rgbRun;
        case Source::tint:
            return Way::tintRun;
        case Source::mix:
            return Way::mixRun;
        default:
            return Way::otherRun;
        }
    case Shape::shaded:
        return source == Source::tint ? Way::shadedTint : Way::shaded;
    case Shape::gradient:
        return Way::gradient;
    case Shape::bevel:
        return Way::bevel;
    case Shape::rowBreak:
        return Way::rowBreak;
    case Shape::padByte:
        return Way::padByte;
    default:
        // The bars, the seams and the parts: many pixels worked out from the
        // palette, which the message window repeats row after row.
        return Way::piece;
    }
}

struct Item {
    Shape shape;
    Way way;
    int count;
    Ink ink;
    double shade; // d of shade(X, d)
    Ink other;    // a gradient's end; the frame color of a text seam
    const Item* items;

    // An empty item pads a row of a table and writes nothing.
    constexpr Item() : Item(Shape::plain, 0, Ink{Source::rgb, Role::black, {0, 0, 0}, 0}) {}
    // An ink alone is one pixel.
    constexpr Item(Ink single) : Item(Shape::plain, 1, single) {}
    constexpr Item(Shape form, int n, Ink color, double d = 0, Ink second = {}, const Item* first = nullptr)
        : shape(form), way(wayOf(form, n, color.source)), count(n), ink(color), shade(d), other(second), items(first)
    {
    }
};

constexpr Ink role(Role r) { return {Source::role, r, {0, 0, 0}, 0}; }
constexpr Ink black = role(Role::black);
constexpr Ink keyColor = role(Role::keyColor);
constexpr Ink fore = role(Role::fore);
constexpr Ink white = role(Role::white);
constexpr Ink foreLight = role(Role::foreLight);
constexpr Ink foreDark = role(Role::foreDark);
constexpr Ink back = role(Role::back);
constexpr Ink backLight = role(Role::backLight);
constexpr Ink backDark = role(Role::backDark);
constexpr Ink gray = role(Role::gray);
constexpr Ink grayLight = role(Role::grayLight);
constexpr Ink grayDark = role(Role::grayDark);

// A channel the artwork writes outside 0 to 255 does not fit its byte: the
// compiler says so.
constexpr Ink rgb(unsigned char r, unsigned char g, unsigned char b)
{
    return {Source::rgb, Role::black, {r, g, b}, 0};
}
constexpr Ink T(double w) { return {Source::tint, Role::black, {0, 0, 0}, w}; }
constexpr Ink M(double w) { return {Source::mix, Role::black, {0, 0, 0}, w}; }
constexpr Ink N(double w) { return {Source::backMix, Role::black, {0, 0, 0}, w}; }
constexpr Ink blendBlackFore(double w) { return {Source::blackFore, Role::black, {0, 0, 0}, w}; }

constexpr Item shade(Ink inner, double d) { return Item(Shape::shaded, 1, inner, d); }
constexpr Item times(int k, Item single)
{
    return Item(single.shape, k, single.ink, single.shade, single.other, single.items);
}
constexpr Item G(Ink from, Ink to, int steps) { return Item(Shape::gradient, steps, from, 0, to); }
constexpr Item bevel(Ink color, int n) { return Item(Shape::bevel, n, color); }

constexpr Item shadedBar = Item(Shape::shadedBar, 1, fore);
constexpr Item paleBar = Item(Shape::paleBar, 1, fore);
constexpr Item grayRamps = Item(Shape::grayRamps, 1, gray);

template <std::size_t n>
constexpr Item part(const Item (&row)[n])
{
    return Item(Shape::part, static_cast<int>(n), black, 0, {}, row);
}

constexpr Item rowBreak = Item(Shape::rowBreak, 1, keyColor);
constexpr Item frameSeam = Item(Shape::frameSeam, 1, back);
constexpr Item textSeam(Ink inner) { return Item(Shape::textSeam, 1, inner, 0, back); }
constexpr Item padByte = Item(Shape::padByte, 1, black);

// Paints one item, or every item of a row, with the palette's colors. Within
// one call, an item that paints a whole piece from the palette (a bar, a
// seam, a part) and comes again is copied from where it was painted first:
// its blends are worked out once.
void putItem(Canvas& out, const Palette& palette, const Item& item);
void putItems(Canvas& out, const Palette& palette, const Item* items, int count);

template <std::size_t n>
void putItems(Canvas& out, const Palette& palette, const Item (&row)[n])
{
    putItems(out, palette, row, static_cast<int>(n));
}

// Every row of a table, in order, in one call: the items of each of the
// rowCount rows up to its first empty one, which with any after it pads the
// row to rowLength (a table checks that its rows are padded so).
void putRows(Canvas& out, const Palette& palette, const Item* const* rows, int rowCount, int rowLength);

// Whether every row's empty items come after all its others.
template <std::size_t rowCount, std::size_t n>
constexpr bool paddedAtTheEnd(const Item (&table)[rowCount][n])
{
    for (const auto& row : table) {
        bool padding = false;
        for (const Item& item : row) {
            if (padding && item.way != Way::nothing)
                return false;
            padding = item.way == Way::nothing;
        }
    }
    return true;
}

template <std::size_t rowCount, std::size_t n>
void putRows(Canvas& out, const Palette& palette, const Item (&table)[rowCount][n])
{
    const Item* rows[rowCount];
    for (std::size_t row = 0; row < rowCount; ++row)
        rows[row] = table[row];
    putRows(out, palette, rows, static_cast<int>(rowCount), static_cast<int>(n));
}

} // namespace artwork
