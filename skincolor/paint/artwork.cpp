#include "paint/artwork.h"

#include "paint/pixel_writer.h"
#include "paint/primitives.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace artwork {
namespace {

// The palette's field of each role, and whether it is one of the fixed
// colors, which are written raw; the others derive from fore or back and can
// hold a 10.
struct RoleField {
    Role role;
    Rgb Palette::*field;
    bool fixed;
};

constexpr RoleField roleFields[] = {
    {Role::black, &Palette::black, true},
    {Role::keyColor, &Palette::keyColor, true},
    {Role::fore, &Palette::fore, false},
    {Role::white, &Palette::white, true},
    {Role::foreLight, &Palette::foreLight, false},
    {Role::foreDark, &Palette::foreDark, false},
    {Role::back, &Palette::back, false},
    {Role::backLight, &Palette::backLight, false},
    {Role::backDark, &Palette::backDark, false},
    {Role::gray, &Palette::gray, true},
    {Role::grayLight, &Palette::grayLight, true},
    {Role::grayDark, &Palette::grayDark, true},
};

constexpr bool eachRoleAtItsIndex()
{
    for (int i = 0; i < roleCount; ++i)
        if (static_cast<int>(roleFields[i].role) != i)
            return false;
    return true;
}

static_assert(std::size(roleFields) == roleCount, "one field for each role");
static_assert(static_cast<int>(Role::grayDark) + 1 == roleCount, "the last role ends the count");
static_assert(eachRoleAtItsIndex(), "the fields listed in the order of Role");
static_assert(sizeof(Palette) == roleCount * sizeof(Rgb), "a role for each field of the palette");

inline const RoleField& fieldOf(Role role)
{
    return roleFields[static_cast<int>(role)];
}

inline Rgb colorOf(const Ink& ink, const Palette& palette)
{
    switch (ink.source) {
    case Source::role:
        return palette.*fieldOf(ink.role).field;
    case Source::rgb:
        return ink.rgb;
    case Source::tint:
        return blend(palette.fore, palette.white, ink.weight);
    case Source::mix:
        return blend(palette.fore, palette.back, ink.weight);
    case Source::backMix:
        return blend(palette.back, palette.fore, ink.weight);
    case Source::blackFore:
        return blend(palette.black, palette.fore, ink.weight);
    }
    return ink.rgb;
}

bool isFixed(const Ink& ink)
{
    return ink.source == Source::rgb || (ink.source == Source::role && fieldOf(ink.role).fixed);
}

bool sameInk(const Ink& a, const Ink& b)
{
    return a.source == b.source && a.role == b.role && a.rgb.red == b.rgb.red && a.rgb.green == b.rgb.green &&
           a.rgb.blue == b.rgb.blue && a.weight == b.weight;
}

bool sameItem(const Item& a, const Item& b)
{
    return a.shape == b.shape && a.count == b.count && sameInk(a.ink, b.ink) && a.shade == b.shade &&
           sameInk(a.other, b.other) && a.items == b.items;
}

// The pieces worth painting once: each is many pixels worked out from the
// palette, and the message window repeats each of them row after row.
bool isPiece(const Item& item)
{
    switch (item.shape) {
    case Shape::shadedBar:
    case Shape::paleBar:
    case Shape::grayRamps:
    case Shape::textSeam:
    case Shape::frameSeam:
    case Shape::part:
        return true;
    default:
        return false;
    }
}

// One painting call: its canvas, its palette, the pixel each role stores
// in a run of it (fixed roles raw, the others with the 10-to-11 rule; no
// fixed color holds a 10, so both ways agree for them) and the pieces it has
// painted whole so far, where they stand in the canvas.
struct Painting {
    struct Piece {
        const Item* item;
        const unsigned char* bytes;
        std::size_t size;
    };
    static constexpr int maxPieces = 16; // the message window has 12
    Canvas& out;
    const Palette& palette;
    std::uint32_t rolePixels[roleCount];
    Piece pieces[maxPieces];
    int pieceCount;

    Painting(Canvas& canvas, const Palette& colors) : out(canvas), palette(colors), pieceCount(0)
    {
        for (const RoleField& role : roleFields) {
            const Rgb color = palette.*role.field;
            rolePixels[static_cast<int>(role.role)] = role.fixed ? rawPixel(color) : derivedPixel(color);
        }
    }
};

void paint(Painting& painting, const Item& item);

void paintAll(Painting& painting, const Item* items, int count)
{
    for (int i = 0; i < count; ++i)
        paint(painting, items[i]);
}

// What an item puts, from the palette alone.
void paintFromPalette(Painting& painting, const Item& item)
{
    Canvas& out = painting.out;
    const Palette& palette = painting.palette;
    Rgb color = colorOf(item.ink, palette);
    switch (item.shape) {
    case Shape::plain:
        if (isFixed(item.ink))
            putRawPixels(out, color, item.count);
        else
            putPixels(out, color, item.count);
        return;
    case Shape::shaded:
        putPixels(out, blend(color, palette.black, item.shade), item.count);
        return;
    case Shape::gradient:
        putGradient(out, color, colorOf(item.other, palette), item.count);
        return;
    case Shape::bevel:
        putBevelRun(out, color, item.count);
        return;
    case Shape::shadedBar:
        putShadedBar(out, color);
        return;
    case Shape::paleBar:
        putPaleBar(out, color);
        return;
    case Shape::grayRamps:
        putGrayRamps(out);
        return;
    case Shape::part:
        paintAll(painting, item.items, item.count);
        return;
    case Shape::rowBreak:
        putRowBreak(out);
        return;
    case Shape::frameSeam:
        putFrameRowSeam(out, color);
        return;
    case Shape::textSeam:
        putTextRowSeam(out, color, colorOf(item.other, palette));
        return;
    case Shape::padByte:
        putByte(out, 0);
        return;
    }
}

// A piece painted before in this call is copied from there; a new one is
// painted and kept.
void paintPiece(Painting& painting, const Item& item)
{
    for (int i = 0; i < painting.pieceCount; ++i) {
        const Painting::Piece& piece = painting.pieces[i];
        if (sameItem(*piece.item, item)) {
            putRepeated(painting.out, piece.bytes, static_cast<int>(piece.size), 1);
            return;
        }
    }
    const unsigned char* start = painting.out.at;
    paintFromPalette(painting, item);
    // A piece cut short by the end of the room is not kept: nothing more
    // goes in anyway.
    if (painting.pieceCount < Painting::maxPieces && painting.out.at != painting.out.end)
        painting.pieces[painting.pieceCount++] = Painting::Piece{&item, start, bytesSince(painting.out, start)};
}

void paint(Painting& painting, const Item& item)
{
    // Most items are runs of a role: their pixel is worked out already.
    if (item.shape == Shape::plain && item.ink.source == Source::role) {
        putPixelRun(painting.out, painting.rolePixels[static_cast<int>(item.ink.role)], item.count);
        return;
    }
    if (isPiece(item))
        paintPiece(painting, item);
    else
        paintFromPalette(painting, item);
}

} // namespace

void putItem(Canvas& out, const Palette& palette, const Item& item)
{
    Painting painting(out, palette);
    paint(painting, item);
}

void putItems(Canvas& out, const Palette& palette, const Item* items, int count)
{
    Painting painting(out, palette);
    paintAll(painting, items, count);
}

} // namespace artwork
