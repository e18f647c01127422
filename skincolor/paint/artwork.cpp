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

bool isFixed(const Ink& ink)
{
    return ink.source == Source::rgb || (ink.source == Source::role && fieldOf(ink.role).fixed);
}

inline Rgb colorOf(RgbBytes bytes)
{
    return Rgb{bytes.red, bytes.green, bytes.blue};
}

// The computed inks. White and black are the palette's fixed colors;
// blending with the constants themselves lets the compiler work out their
// share once for all three channels.
inline Rgb tint(const Palette& palette, double w)
{
    return blend(palette.fore, fixedColor::white, w);
}

inline Rgb mix(const Palette& palette, double w)
{
    return blend(palette.fore, palette.back, w);
}

inline Rgb colorOf(const Ink& ink, const Palette& palette)
{
    switch (ink.source) {
    case Source::role:
        return palette.*fieldOf(ink.role).field;
    case Source::rgb:
        return colorOf(ink.rgb);
    case Source::tint:
        return tint(palette, ink.weight);
    case Source::mix:
        return mix(palette, ink.weight);
    case Source::backMix:
        return blend(palette.back, palette.fore, ink.weight);
    case Source::blackFore:
        return blend(fixedColor::black, palette.fore, ink.weight);
    }
    return colorOf(ink.rgb);
}

inline Rgb shaded(Rgb color, double d)
{
    return blend(color, fixedColor::black, d);
}

// Whether two inks are one color under any palette: the fields their source
// takes are equal.
bool sameInk(const Ink& a, const Ink& b)
{
    if (a.source != b.source)
        return false;
    switch (a.source) {
    case Source::role:
        return a.role == b.role;
    case Source::rgb:
        return a.rgb.red == b.rgb.red && a.rgb.green == b.rgb.green && a.rgb.blue == b.rgb.blue;
    default:
        return a.weight == b.weight;
    }
}

// Whether two pieces paint the same bytes: one shape, and equal fields of
// those it paints from (see paintFromPalette).
bool samePiece(const Item& a, const Item& b)
{
    if (a.shape != b.shape)
        return false;
    switch (a.shape) {
    case Shape::part:
        return a.items == b.items && a.count == b.count;
    case Shape::grayRamps:
        return true;
    case Shape::textSeam:
        return sameInk(a.ink, b.ink) && sameInk(a.other, b.other);
    default: // the bars and the frame seam
        return sameInk(a.ink, b.ink);
    }
}

constexpr int shapeCount = static_cast<int>(Shape::padByte) + 1; // padByte is the last shape

// One painting call: its canvas, its palette, the pixel each role stores
// in a run of it (fixed roles raw, the others with the 10-to-11 rule), the
// pixels of a bevel of each role once one is painted, and the pieces it has
// painted whole so far, where they stand in the canvas.
struct Painting {
    struct Piece {
        Shape shape; // the item's, looked at first
        const Item* item;
        const unsigned char* bytes;
        std::size_t size;
    };
    static constexpr int maxPieces = 16; // the message window has 12
    Canvas& out;
    const Palette& palette;
    std::uint32_t rolePixels[roleCount];
    BevelPixels bevels[roleCount];
    bool bevelKnown[roleCount];
    Piece pieces[maxPieces];
    int pieceCount;
    int lastOfShape[shapeCount]; // the piece of each shape found or painted last, -1 for none yet

    Painting(Canvas& canvas, const Palette& colors) : out(canvas), palette(colors), pieceCount(0)
    {
        for (int& piece : lastOfShape)
            piece = -1;
        for (const RoleField& role : roleFields) {
            const Rgb color = palette.*role.field;
            rolePixels[static_cast<int>(role.role)] = role.fixed ? rawPixel(color) : derivedPixel(color);
            bevelKnown[static_cast<int>(role.role)] = false;
        }
    }
};

// A bevel of a role takes its pixels from the painting, worked out at its
// first bevel; any other is worked out where it stands.
void paintBevel(Painting& painting, const Item& item)
{
    if (item.ink.source != Source::role) {
        putBevelRun(painting.out, colorOf(item.ink, painting.palette), item.count);
        return;
    }
    const int role = static_cast<int>(item.ink.role);
    if (!painting.bevelKnown[role]) {
        painting.bevels[role] = bevelPixelsOf(colorOf(item.ink, painting.palette));
        painting.bevelKnown[role] = true;
    }
    putBevelPixels(painting.out, painting.bevels[role], item.count);
}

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
    switch (item.shape) {
    case Shape::plain:
        if (item.count > 0)
            putPixelRun(out, isFixed(item.ink) ? rawPixel(colorOf(item.ink, palette))
                                               : derivedPixel(colorOf(item.ink, palette)), item.count);
        return;
    case Shape::shaded:
        putPixels(out, shaded(colorOf(item.ink, palette), item.shade), item.count);
        return;
    case Shape::gradient:
        putGradient(out, colorOf(item.ink, palette), colorOf(item.other, palette), item.count);
        return;
    case Shape::bevel:
        paintBevel(painting, item);
        return;
    case Shape::shadedBar:
        putShadedBar(out, colorOf(item.ink, palette));
        return;
    case Shape::paleBar:
        putPaleBar(out, colorOf(item.ink, palette));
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
        putFrameRowSeam(out, colorOf(item.ink, palette));
        return;
    case Shape::textSeam:
        putTextRowSeam(out, colorOf(item.ink, palette), colorOf(item.other, palette));
        return;
    case Shape::padByte:
        putByte(out, 0);
        return;
    }
}

// A piece painted before in this call is copied from there; a new one is
// painted and kept. The piece of the same shape found last is looked at
// first: the rows that repeat pieces repeat the same ones.
void paintPiece(Painting& painting, const Item& item)
{
    int& last = painting.lastOfShape[static_cast<int>(item.shape)];
    if (last >= 0 && samePiece(*painting.pieces[last].item, item)) {
        const Painting::Piece& piece = painting.pieces[last];
        putRepeated(painting.out, piece.bytes, static_cast<int>(piece.size), 1);
        return;
    }
    for (int i = 0; i < painting.pieceCount; ++i) {
        const Painting::Piece& piece = painting.pieces[i];
        if (piece.shape == item.shape && samePiece(*piece.item, item)) {
            putRepeated(painting.out, piece.bytes, static_cast<int>(piece.size), 1);
            last = i;
            return;
        }
    }
    const unsigned char* start = painting.out.at;
    paintFromPalette(painting, item);
    // A piece cut short by the end of the room is not kept: nothing more
    // goes in anyway.
    if (painting.pieceCount < Painting::maxPieces && painting.out.at != painting.out.end) {
        last = painting.pieceCount;
        painting.pieces[painting.pieceCount++] = Painting::Piece{item.shape, &item, start, bytesSince(painting.out, start)};
    }
}

// The common ways are painted here, in one decision for the item; the others
// as paintFromPalette says.
void paint(Painting& painting, const Item& item)
{
    Canvas& out = painting.out;
    switch (item.way) {
    case Way::nothing:
        return;
    case Way::roleRun:
        putPixelRun(out, painting.rolePixels[static_cast<int>(item.ink.role)], item.count);
        return;
    case Way::rgbRun:
        putPixelRun(out, rawPixel(colorOf(item.ink.rgb)), item.count);
        return;
    case Way::tintRun:
        putPixels(out, tint(painting.palette, item.ink.weight), item.count);
        return;
    case Way::mixRun:
        putPixels(out, mix(painting.palette, item.ink.weight), item.count);
        return;
    case Way::shadedTint:
        putPixels(out, shaded(tint(painting.palette, item.ink.weight), item.shade), item.count);
        return;
    case Way::bevel:
        paintBevel(painting, item);
        return;
    case Way::piece:
        paintPiece(painting, item);
        return;
    case Way::rowBreak:
        putRowBreak(out);
        return;
    case Way::padByte:
        putByte(out, 0);
        return;
    default:
        paintFromPalette(painting, item);
        return;
    }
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

void putRows(Canvas& out, const Palette& palette, const Item* const* rows, int rowCount, int rowLength)
{
    Painting painting(out, palette);
    for (int row = 0; row < rowCount; ++row) {
        // The row ends at its first empty item: those after it pad it too,
        // and are not read.
        int used = 0;
        while (used < rowLength && rows[row][used].way != Way::nothing)
            ++used;
        paintAll(painting, rows[row], used);
    }
}

} // namespace artwork
