#include "paint/pixel_writer.h"

#include <cstdint>
#include <cstring>

namespace {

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

// The bytes of a run of pixels, `size` of them from `to` on, in groups of
// `bytesPerGroup` copied from `pattern`, the last group ending where the run
// ends (it overlaps the one before with the same bytes, both starting on a
// pixel).
template <std::size_t bytesPerGroup>
void putGroups(unsigned char* to, std::size_t size, const unsigned char* pattern)
{
    unsigned char* last = to + size - bytesPerGroup;
    for (;; to += bytesPerGroup) {
        if (to > last)
            to = last;
        std::memcpy(to, pattern, bytesPerGroup);
        if (to == last)
            return;
    }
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


// A run of a few pixels goes a pixel at a time; a longer one in groups of 8
// or 16 pixels, 24 or 48 bytes, whose pattern is worked out in registers as
// three 8-byte words.
void putLongRun(Canvas& out, std::uint32_t pixel, int n)
{
    const unsigned char blue = static_cast<unsigned char>(pixel), green = static_cast<unsigned char>(pixel >> 8),
                        red = static_cast<unsigned char>(pixel >> 16);
    if (n <= 0 || 3ull * static_cast<unsigned>(n) > static_cast<std::size_t>(out.end - out.at)) {
        const unsigned char bytes[3] = {blue, green, red};
        putRepeated(out, bytes, 3, n); // nothing, or a run cut at the end of the room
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
    // Bytes 0 to 23 of the run, as a little-endian machine stores words, and
    // again for bytes 24 to 47.
    const std::uint64_t v = pixel;
    const std::uint64_t words[3] = {
        v | v << 24 | v << 48,
        v >> 16 | v << 8 | v << 32 | v << 56,
        v >> 8 | v << 16 | v << 40,
    };
    unsigned char pattern[2 * groupBytes];
    std::memcpy(pattern, words, groupBytes);
    std::memcpy(pattern + groupBytes, words, groupBytes);
    if (n < 2 * groupPixels)
        putGroups<groupBytes>(to, size, pattern);
    else
        putGroups<2 * groupBytes>(to, size, pattern);
}
