// The pixel writers and the one sink below them. Every byte of a painted
// bitmap, the composed icon bar's included, passes through putRepeated.
//
// Pixels are three bytes, blue, green, red; a channel outside 0..255 is stored
// as its low 8 bits. The bytes go straight into the output's own buffer, a
// run as its pattern repeated: nothing is put a byte at a time through a
// stream, and nothing is written twice.
#pragma once

#include "paint/color.h"

#include <cstddef>

// Where painted bytes go: the room from `at` to `end` of a buffer the caller
// owns; `at` advances past every byte written. A put that does not fit
// stores what fits and fills the room: that put and every later one store
// nothing more, so the bytes before them keep their offsets.
struct Canvas {
    unsigned char* at;
    unsigned char* end;
};

inline Canvas canvasOver(unsigned char* bytes, std::size_t size)
{
    return Canvas{bytes, bytes + size};
}

// How many bytes a canvas has taken since `start`.
inline std::size_t bytesSince(const Canvas& canvas, const unsigned char* start)
{
    return static_cast<std::size_t>(canvas.at - start);
}

// The sink: `times` copies of the `count` bytes at `bytes`, side by side
// (nothing when either is 0 or less). `bytes` must not lie in the room the
// copies go to.
void putRepeated(Canvas& out, const unsigned char* bytes, int count, int times);

// One byte.
inline void putByte(Canvas& out, unsigned char value)
{
    if (out.at != out.end)
        *out.at++ = value;
}

// putRawPixels' way with a run of more than one pixel; call putRawPixels.
void putRawRun(Canvas& out, Rgb color, int n);

// n pixels of color, channels unchanged (n <= 0 writes nothing). A single
// pixel, most of a picture's puts, is three stores.
inline void putRawPixels(Canvas& out, Rgb color, int n)
{
    if (n == 1 && out.end - out.at >= 3) {
        out.at[0] = static_cast<unsigned char>(static_cast<unsigned>(color.blue) & 0xFFu);
        out.at[1] = static_cast<unsigned char>(static_cast<unsigned>(color.green) & 0xFFu);
        out.at[2] = static_cast<unsigned char>(static_cast<unsigned>(color.red) & 0xFFu);
        out.at += 3;
        return;
    }
    putRawRun(out, color, n);
}

// n pixels of color, with a channel of exactly 10 written as 11 (the host
// reads the byte 10 specially), so no derived color ever stores a 10.
inline void putPixels(Canvas& out, Rgb color, int n)
{
    const auto avoidTen = [](int channel) { return channel == 10 ? 11 : channel; };
    putRawPixels(out, Rgb{avoidTen(color.red), avoidTen(color.green), avoidTen(color.blue)}, n);
}
