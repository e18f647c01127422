// The pixel writers and the one sink below them. Every byte of a painted
// bitmap, the composed icon bar's included, passes through putRepeated.
//
// Pixels are three bytes, blue, green, red; a channel outside 0..255 is stored
// as its low 8 bits. Nothing is buffered here beyond one run: the stream's
// own buffer carries the cost of the puts, and no image is ever held in
// memory.
#pragma once

#include "paint/color.h"

#include <ostream>

// Runs longer than this many bytes go to the stream's buffer in blocks
// (putLongRun); shorter ones, a pixel or two, byte by byte, which costs less
// than a block put's call.
constexpr int bytesPutOneByOne = 16;

// putRepeated's way with a longer run; call putRepeated.
void putLongRun(std::ostream& out, const unsigned char* bytes, int count, int times);

// The sink: `times` copies of the `count` bytes at `bytes` onto the stream's
// buffer (nothing when either is 0 or less). A stream in a failed state
// takes nothing; a byte the buffer cannot store marks the stream bad, so it
// and every later put are dropped. The state is read once per call: nothing
// but a refused put changes it, and that ends the call.
inline void putRepeated(std::ostream& out, const unsigned char* bytes, int count, int times)
{
    if (!out.good() || count <= 0 || times <= 0)
        return;
    if (count > bytesPutOneByOne / times) {
        putLongRun(out, bytes, count, times);
        return;
    }
    typedef std::ostream::traits_type Traits;
    std::streambuf* buffer = out.rdbuf();
    for (int copy = 0; copy < times; ++copy) {
        for (int i = 0; i < count; ++i) {
            if (Traits::eq_int_type(buffer->sputc(static_cast<char>(bytes[i])), Traits::eof())) {
                out.setstate(std::ios::badbit);
                return;
            }
        }
    }
}

// One byte.
inline void putByte(std::ostream& out, unsigned char byte)
{
    putRepeated(out, &byte, 1, 1);
}

// n pixels of color, channels unchanged (n <= 0 writes nothing).
void putRawPixels(std::ostream& out, Rgb color, int n);

// n pixels of color, with a channel of exactly 10 written as 11 (the host
// reads the byte 10 specially), so no derived color ever stores a 10.
void putPixels(std::ostream& out, Rgb color, int n);
