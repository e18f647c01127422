// Writing the bytes of an uncompressed 24-bit bitmap.
#pragma once

#include <string>

struct Color {
    int red;
    int green;
    int blue;
};

// The 54-byte header of a bottom-up 24-bit bitmap of `width` x `height`
// with rows padded to four bytes.
std::string bitmapHeader(int width, int height);

// One pixel as the file stores it: blue, green, red.
void appendPixel(std::string& bytes, Color color);

// Zero bytes that pad a row of `width` pixels to a multiple of four.
void appendRowPadding(std::string& bytes, int width);
