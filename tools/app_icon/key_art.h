// Brelmo's icon: a key cap with a B on it, as a picture of characters.
#pragma once

#include <array>

// 16 rows of 16: '.' clear, 'o' the outline, 'k' the key's face, 's' its
// lower side, 'B' the letter.
extern const std::array<const char*, 16> keyArt;

struct ArtColor {
    char symbol;
    unsigned char red, green, blue;
};

extern const std::array<ArtColor, 4> keyArtColors;
