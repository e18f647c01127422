// A PNG file of 8-bit RGBA pixels, made without a library, the same bytes
// on every machine: the rows compressed by deflate with its fixed codes,
// each byte either itself or a copy of the pixel before it or of the row
// above.
#pragma once

#include <string>

// `rgba`: width * height * 4 bytes, the top row first.
std::string pngFile(const std::string& rgba, int width, int height);
