#include "paint/pixel_writer.h"

#include <algorithm>
#include <cstring>

namespace {

unsigned char lowByte(int value)
{
    return static_cast<unsigned char>(static_cast<unsigned>(value) & 0xFFu);
}

int avoidTen(int channel)
{
    return channel == 10 ? 11 : channel;
}

// The most bytes of side-by-side copies handed to the buffer in one put: a
// run of the message window's white panel, or of a key color row, is one
// or two puts.
constexpr int blockBytes = 768;

} // namespace

// Copies of a short piece are laid side by side in a block first, so that
// the buffer takes many at once; a single piece, or one longer than half a
// block, goes as it is, once per copy. A buffer that takes less than a whole
// put refused a byte: the stream is bad from there on.
void putLongRun(std::ostream& out, const unsigned char* bytes, int count, int times)
{
    char block[blockBytes];
    const char* piece = reinterpret_cast<const char*>(bytes);
    int copiesPerPut = 1;
    if (times > 1 && count <= blockBytes / 2) {
        copiesPerPut = std::min(times, blockBytes / count);
        const int wanted = copiesPerPut * count;
        std::memcpy(block, bytes, static_cast<size_t>(count));
        for (int filled = count; filled < wanted; filled *= 2) // doubling what is there
            std::memcpy(block + filled, block, static_cast<size_t>(std::min(filled, wanted - filled)));
        piece = block;
    }
    std::streambuf* buffer = out.rdbuf();
    for (int left = times; left > 0;) {
        const int copies = std::min(left, copiesPerPut);
        const std::streamsize size = static_cast<std::streamsize>(copies) * count;
        if (buffer->sputn(piece, size) != size) {
            out.setstate(std::ios::badbit);
            return;
        }
        left -= copies;
    }
}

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
