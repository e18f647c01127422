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
    // Byte by byte as putByte does it, with the state read once: nothing
    // but a refused put changes it, and that ends the run.
    if (n <= 0 || !out.good())
        return;
    typedef std::ostream::traits_type Traits;
    const char pixel[3] = {static_cast<char>(lowByte(color.blue)), static_cast<char>(lowByte(color.green)),
                           static_cast<char>(lowByte(color.red))};
    std::streambuf* buffer = out.rdbuf();
    for (int i = 0; i < n; ++i) {
        for (char byte : pixel) {
            if (Traits::eq_int_type(buffer->sputc(byte), Traits::eof())) {
                out.setstate(std::ios::badbit);
                return;
            }
        }
    }
}

void putPixels(std::ostream& out, Rgb color, int n)
{
    Rgb stored = {avoidTen(color.red), avoidTen(color.green), avoidTen(color.blue)};
    putRawPixels(out, stored, n);
}
