// The sample skin's icon template: 209 rows of 32 pixels, seven glyphs.
#pragma once

#include <string>

// The whole file, 20,118 bytes, declared 32 pixels wide. Every unit that the
// icon mask takes from the template is part of a glyph, shaded as if lit
// from the upper left; every other pixel is key color.
std::string iconsBitmap();
