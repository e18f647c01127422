#include "paint/palette.h"

Palette makePalette(Rgb fore, Rgb back)
{
    Palette p{};
    p.black = black;
    p.keyColor = keyColor;
    p.fore = fore;
    p.white = white;
    p.foreLight = lighten(fore);
    p.foreDark = darken(fore);
    p.back = back;
    p.backLight = lighten(back);
    p.backDark = darken(back);
    p.gray = gray;
    p.grayLight = lighten(gray);
    p.grayDark = darken(gray);
    return p;
}
