/*
 * Copies the fixed colors and both arguments unchanged, then adds a lightened and a darkened shade
 * of fore, back and gray.
 */
#include "paint/palette.h"

Palette makePalette(Rgb fore, Rgb back)
{
    Palette p{};
    p.black = fixedColor::black;
    p.keyColor = fixedColor::keyColor;
    p.fore = fore;
    p.white = fixedColor::white;
    p.foreLight = lighten(fore);
    p.foreDark = darken(fore);
    p.back = back;
    p.backLight = lighten(back);
    p.backDark = darken(back);
    p.gray = fixedColor::gray;
    // Shaded from the fixed gray, so neither fore nor back affects them.
    p.grayLight = lighten(fixedColor::gray);
    p.grayDark = darken(fixedColor::gray);
    return p;
}
