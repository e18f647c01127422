#include "paint/primitives.h"

#include "paint/palette.h"
#include "paint/pixel_writer.h"

#include <cstdint>

// The loops below accumulate their weights by repeated double addition, as
// written; a few of the accumulated values differ from the nearest double to
// the rounded decimal, and the painted bytes depend on that.

void putRowBreak(Canvas& out)
{
    putByte(out, 0);
    putRawPixels(out, fixedColor::keyColor, 10);
}

BevelPixels bevelPixelsOf(Rgb color)
{
    return BevelPixels{derivedPixel(lighten(color)), derivedPixel(color), derivedPixel(darken(color))};
}

void putBevelPixels(Canvas& out, const BevelPixels& bevel, int n)
{
    putPixelRun(out, bevel.light, 1);
    putPixelRun(out, bevel.middle, n - 2);
    putPixelRun(out, bevel.dark, 1);
}

void putBevelRun(Canvas& out, Rgb color, int n)
{
    putBevelPixels(out, bevelPixelsOf(color), n);
}

namespace {

// Right-hand frame of a row: black, bevel of four, black; then the row break
// and the black pixel that opens the next row's left frame.
void putRowEnd(Canvas& out, Rgb color)
{
    putRawPixels(out, fixedColor::black, 1);
    putBevelRun(out, color, 4);
    putRawPixels(out, fixedColor::black, 1);
    putRowBreak(out);
    putRawPixels(out, fixedColor::black, 1);
}

} // namespace

void putFrameRowSeam(Canvas& out, Rgb color)
{
    putRowEnd(out, color);
}

void putTextRowSeam(Canvas& out, Rgb inner, Rgb outer)
{
    putRowEnd(out, outer);
    putBevelRun(out, inner, 8);
    putRawPixels(out, fixedColor::black, 1);
    putRawPixels(out, fixedColor::white, 127);
    putRawPixels(out, fixedColor::black, 1);
}

void putShadedBar(Canvas& out, Rgb color)
{
    for (double x = 0.5; x < 0.98; x = x + 0.03571)
        putPixels(out, blend(color, fixedColor::black, x), 1);
    putPixels(out, lighten(color), 1);
    putRawPixels(out, fixedColor::black, 1);
    putPixels(out, lighten(color), 1);
    for (double y = 0.07143; y < 0.53571; y = y + 0.03571)
        putPixels(out, blend(fixedColor::black, color, y), 1);
}

void putPaleBar(Canvas& out, Rgb color)
{
    for (int half = 0; half < 2; ++half) {
        putPixels(out, blend(fixedColor::white, color, 0.58), 1);
        for (double x = 0.25; x < 0.49; x = x + 0.01786)
            putPixels(out, blend(fixedColor::white, color, x), 1);
        if (half == 0)
            putRawPixels(out, fixedColor::black, 1);
    }
}

void putGrayRamps(Canvas& out)
{
    for (int half = 0; half < 2; ++half) {
        for (double v = 202; v > 172; v = v - 2) {
            int level = truncToInt(v);
            putRawPixels(out, Rgb{level, level, level}, 1);
        }
        if (half == 0)
            putRawPixels(out, fixedColor::black, 1);
    }
}

// The step is one value, worked out once; x stays within 0 to 0.99, so the
// blend needs no range test. Each pixel goes into a block of the gradient's
// own, which goes out whole when it is full and at the end.
void putGradient(Canvas& out, Rgb from, Rgb to, double steps)
{
    if (!(steps >= 1)) {
        putPixels(out, from, 1);
        return;
    }
    const double step = 1 / steps;
    constexpr int blockPixels = 32;
    unsigned char block[3 * blockPixels];
    int held = 0;
    for (double x = 0; x <= 0.99; x = step + x) {
        const std::uint32_t pixel = derivedPixel(blendWithin(to, from, x));
        unsigned char* at = block + 3 * held;
        at[0] = static_cast<unsigned char>(pixel);
        at[1] = static_cast<unsigned char>(pixel >> 8);
        at[2] = static_cast<unsigned char>(pixel >> 16);
        if (++held == blockPixels) {
            putRepeated(out, block, 3 * held, 1);
            held = 0;
        }
    }
    putRepeated(out, block, 3 * held, 1);
}
