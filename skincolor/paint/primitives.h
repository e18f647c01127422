// Fixed pixel sequences the painters are built from.
//
// Colors derived from the user's colors go through putPixels; the fixed
// black, white, key color and gray ramp pixels go through putRawPixels.
#pragma once

#include "paint/color.h"
#include "paint/pixel_writer.h"

#include <cstdint>

// Pad byte 0 that ends a message window row, then the 10 key color pixels
// that begin the next one.
void putRowBreak(Canvas& out);

// lighten(color), color x (n - 2), darken(color). n below 2 still writes the
// two end pixels.
void putBevelRun(Canvas& out, Rgb color, int n);

// The three stored pixels of a bevel of one color, for a painter that puts
// many bevels of it.
struct BevelPixels {
    std::uint32_t light;
    std::uint32_t middle;
    std::uint32_t dark;
};
BevelPixels bevelPixelsOf(Rgb color);
void putBevelPixels(Canvas& out, const BevelPixels& bevel, int n);

// End of a row with its right-hand frame, the row break, and the first black
// pixel of the next row: 6 pixels, pad byte, 11 pixels (52 bytes).
void putFrameRowSeam(Canvas& out, Rgb color);

// End of a row with its right-hand frame, the row break, and the next row's
// left frame and white panel: 6 pixels, pad byte, 148 pixels (463 bytes).
void putTextRowSeam(Canvas& out, Rgb inner, Rgb outer);

// 31-pixel bars of the message window's right column.
void putShadedBar(Canvas& out, Rgb color);
void putPaleBar(Canvas& out, Rgb color);
void putGrayRamps(Canvas& out);

// One pixel per step from `from` towards `to`, stopping before `to`: exactly
// `steps` pixels for whole steps 1 to 99. Steps below 1 (and NaN) write the
// single pixel `from`, as steps 1 does.
void putGradient(Canvas& out, Rgb from, Rgb to, double steps);
