// The pixel writers and the canvas they write to. Every painted byte goes
// through them: a copy of bytes already laid out (putRepeated), a run of one
// pixel (putPixelRun and the color forms over it) or a byte alone (putByte).
//
// Pixels are three bytes, blue, green, red; a channel outside 0..255 is stored
// as its low 8 bits. The bytes go straight into the output's own buffer, a
// run as its pattern in whole words (which may overlap, storing a byte again
// with the value it holds): nothing is put a byte at a time through a stream.
#pragma once

#include "paint/color.h"

#include <cstddef>
#include <cstdint>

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

// A pixel's three stored bytes in one word, blue in the low byte, green
// and red above it: how a color goes to the run writer, in one register.
inline std::uint32_t rawPixel(Rgb color)
{
    return (static_cast<std::uint32_t>(color.blue) & 0xFFu) | (static_cast<std::uint32_t>(color.green) & 0xFFu) << 8 |
           (static_cast<std::uint32_t>(color.red) & 0xFFu) << 16;
}

// The same, with a channel of exactly 10 stored as 11 (the host reads the
// byte 10 specially), so no derived color ever stores a 10.
inline std::uint32_t derivedPixel(Rgb color)
{
    const auto avoidTen = [](int channel) { return channel == 10 ? 11 : channel; };
    return rawPixel(Rgb{avoidTen(color.red), avoidTen(color.green), avoidTen(color.blue)});
}

// putPixelRun's way with a run of more than one pixel; call putPixelRun.
void putLongRun(Canvas& out, std::uint32_t pixel, int n);

// n copies of a pixel's stored bytes (n <= 0 writes nothing). A single
// pixel, most of a picture's puts, is three stores.
inline void putPixelRun(Canvas& out, std::uint32_t pixel, int n)
{
    // Held in a local: the compiler takes a byte stored through out.at as one
    // that may change out.at itself, and would load it again after each.
    unsigned char* at = out.at;
    if (n == 1 && out.end - at >= 3) {
        at[0] = static_cast<unsigned char>(pixel);
        at[1] = static_cast<unsigned char>(pixel >> 8);
        at[2] = static_cast<unsigned char>(pixel >> 16);
        out.at = at + 3;
        return;
    }
    putLongRun(out, pixel, n);
}

// n pixels of color, channels unchanged.
inline void putRawPixels(Canvas& out, Rgb color, int n)
{
    putPixelRun(out, rawPixel(color), n);
}

// n pixels of color, 10s stored as 11s.
inline void putPixels(Canvas& out, Rgb color, int n)
{
    putPixelRun(out, derivedPixel(color), n);
}
