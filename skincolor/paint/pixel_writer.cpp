#include "paint/pixel_writer.h"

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
    const unsigned char pixel[3] = {lowByte(color.blue), lowByte(color.green), lowByte(color.red)};
    putRepeated(out, pixel, 3, n);
}

void putPixels(std::ostream& out, Rgb color, int n)
{
    Rgb stored = {avoidTen(color.red), avoidTen(color.green), avoidTen(color.blue)};
    putRawPixels(out, stored, n);
}
