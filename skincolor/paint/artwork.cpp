#include "paint/artwork.h"

#include "paint/pixel_writer.h"
#include "paint/primitives.h"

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

const RoleField& fieldOf(Role role)
{
    return roleFields[static_cast<int>(role)];
}

Rgb colorOf(const Ink& ink, const Palette& palette)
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

} // namespace

void putItem(std::ostream& out, const Palette& palette, const Item& item)
{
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
        putItems(out, palette, item.items, item.count);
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

void putItems(std::ostream& out, const Palette& palette, const Item* items, int count)
{
    for (int i = 0; i < count; ++i)
        putItem(out, palette, items[i]);
}

} // namespace artwork
