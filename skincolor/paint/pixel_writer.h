// The two pixel writers. Every byte of a painted bitmap passes through putByte.
//
// Pixels are three bytes, blue, green, red; a channel outside 0..255 is stored
// as its low 8 bits. Nothing is buffered here: the stream's own buffer carries
// the cost of one put per byte, and no image is ever held in memory.
#pragma once

#include "paint/color.h"

#include <ostream>

// One byte onto the stream's buffer. A stream in a failed state takes nothing;
// a byte the buffer cannot store marks the stream bad, so every later put is
// dropped as well.
inline void putByte(std::ostream& out, unsigned char byte)
{
    if (!out.good())
        return;
    typedef std::ostream::traits_type Traits;
    if (Traits::eq_int_type(out.rdbuf()->sputc(static_cast<char>(byte)), Traits::eof()))
        out.setstate(std::ios::badbit);
}

// n pixels of color, channels unchanged (n <= 0 writes nothing).
void putRawPixels(std::ostream& out, Rgb color, int n);

// n pixels of color, with a channel of exactly 10 written as 11 (the host
// reads the byte 10 specially), so no derived color ever stores a 10.
void putPixels(std::ostream& out, Rgb color, int n);
