// The twelve named colors of a run, derived from the user's fore and back.
#pragma once

#include "paint/color.h"

struct Palette {
    Rgb black;
    Rgb keyColor; // marks every pixel outside a painted shape
    Rgb fore;
    Rgb white;
    Rgb foreLight;
    Rgb foreDark;
    Rgb back;
    Rgb backLight;
    Rgb backDark;
    Rgb gray;
    Rgb grayLight;
    Rgb grayDark;
};

// The fixed colors the palette starts from, for the primitives that paint
// them without a palette.
namespace fixedColor {
constexpr Rgb black = {0, 0, 0};
constexpr Rgb keyColor = {255, 0, 255};
constexpr Rgb white = {255, 255, 255};
constexpr Rgb gray = {228, 228, 228};
} // namespace fixedColor

// Computes the roles in the order they are listed above.
Palette makePalette(Rgb fore, Rgb back);
