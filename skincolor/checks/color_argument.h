// Colors as the command line and batch files write them.
#pragma once

#include "paint/color.h"
#include "utils/result.h"

#include <string>

struct ColorArgument {
    Rgb color;       // when the problem is none
    Problem problem; // why the text is not a color, without a subject
};

// "R,G,B" with three whole numbers from 0 to 255 (digits only, no signs or
// blanks), or "#RRGGBB" with six hexadecimal digits in either case, or
// "#RGB" with three, each doubled.
ColorArgument parseColor(const std::string& text);
