#include "pixel_writer.h"

namespace {

unsigned char lowByte(int value)
{
    return static_cast<unsigned char>(static_cast<unsigned>(value) & 0xFFu);
}

int avoidTen(int channel)
{
    return channel == 10 ? 11 : channel;
}

} // namespace

void putRawPixels(std::ostream& out, Rgb color, int n)
{
    unsigned char blue = lowByte(color.blue);
    unsigned char green = lowByte(color.green);
    unsigned char red = lowByte(color.red);
    for (int i = 0; i < n; ++i) {
        putByte(out, blue);
        putByte(out, green);
        putByte(out, red);
    }
}

void putPixels(std::ostream& out, Rgb color, int n)
{
    Rgb stored = {avoidTen(color.red), avoidTen(color.green), avoidTen(color.blue)};
    putRawPixels(out, stored, n);
}
