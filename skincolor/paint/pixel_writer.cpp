#include "paint/pixel_writer.h"

#include <cstdint>
#include <cstring>

namespace {

unsigned char lowByte(int value)
{
    return static_cast<unsigned char>(static_cast<unsigned>(value) & 0xFFu);
}

// Copies of a short piece (a unit repeated past the end of an input, the
// zeros for a template cut short) are laid out in a block of this many bytes
// first, whole copies of the piece, and the block goes out as often as it
// fits.
constexpr int blockBytes = 96;

// The pixels of a run laid out at once: 8 pixels, 24 bytes, three words.
constexpr int groupPixels = 8;
constexpr int groupBytes = 3 * groupPixels;

bool littleEndian()
{
    const std::uint16_t one = 1;
    unsigned char first;
    std::memcpy(&first, &one, 1);
    return first == 1;
}

} // namespace

void putRepeated(Canvas& out, const unsigned char* bytes, int count, int times)
{
    if (count <= 0 || times <= 0)
        return;
    const std::size_t room = static_cast<std::size_t>(out.end - out.at);
    const std::size_t piece = static_cast<std::size_t>(count);
    const unsigned long long wanted = static_cast<unsigned long long>(piece) * static_cast<unsigned>(times);
    std::size_t left = wanted < room ? static_cast<std::size_t>(wanted) : room;
    unsigned char* to = out.at;
    out.at += left;
    if (times == 1 || piece > blockBytes / 2) {
        for (; left >= piece; left -= piece, to += piece)
            std::memcpy(to, bytes, piece);
        std::memcpy(to, bytes, left);
        return;
    }
    if (left <= blockBytes) { // a pixel or a few: no block
        for (std::size_t i = 0; i < left; ++i)
            to[i] = bytes[i % piece];
        return;
    }
    unsigned char block[blockBytes];
    const std::size_t blockSize = blockBytes / piece * piece;
    for (std::size_t i = 0; i < blockSize; ++i)
        block[i] = bytes[i % piece];
    for (; left >= blockSize; left -= blockSize, to += blockSize)
        std::memcpy(to, block, blockSize);
    std::memcpy(to, block, left);
}

// A run of a few pixels goes a pixel at a time; a longer one 8 pixels at a
// time, as three 8-byte words of its pattern worked out in registers, the
// last 8 ending where the run ends (they overlap the ones before with the
// same bytes, both starting on a pixel).
void putRawRun(Canvas& out, Rgb color, int n)
{
    const unsigned char blue = lowByte(color.blue), green = lowByte(color.green), red = lowByte(color.red);
    if (n <= 0 || static_cast<std::size_t>(out.end - out.at) / 3 < static_cast<std::size_t>(n)) {
        const unsigned char pixel[3] = {blue, green, red};
        putRepeated(out, pixel, 3, n); // nothing, or a run cut at the end of the room
        return;
    }
    unsigned char* to = out.at;
    const std::size_t size = 3 * static_cast<std::size_t>(n);
    out.at += size;
    if (n < groupPixels || !littleEndian()) {
        for (unsigned char* end = to + size; to != end; to += 3) {
            to[0] = blue;
            to[1] = green;
            to[2] = red;
        }
        return;
    }
    // Bytes 0 to 23 of the run, as a little-endian machine stores words.
    const std::uint64_t v = blue | static_cast<std::uint64_t>(green) << 8 | static_cast<std::uint64_t>(red) << 16;
    const std::uint64_t words[3] = {
        v | v << 24 | v << 48,
        v >> 16 | v << 8 | v << 32 | v << 56,
        v >> 8 | v << 16 | v << 40,
    };
    unsigned char* last = to + size - groupBytes;
    for (;; to += groupBytes) {
        if (to > last)
            to = last;
        std::memcpy(to, &words[0], 8);
        std::memcpy(to + 8, &words[1], 8);
        std::memcpy(to + 16, &words[2], 8);
        if (to == last)
            return;
    }
}
