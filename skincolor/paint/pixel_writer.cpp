#include "paint/pixel_writer.h"

#include <cstdint>
#include <cstring>

namespace {

// Copies of a short piece (a unit repeated past the end of an input, the
// zeros for a template cut short) are laid out in a block of this many bytes
// first, whole copies of the piece, and the block goes out as often as it
// fits.
constexpr int blockBytes = 96;

// The pixels of a run laid out at once: 8 pixels, 24 bytes, three words;
// from 32 pixels on, two such groups at a time.
constexpr int groupPixels = 8;
constexpr int groupBytes = 3 * groupPixels;
constexpr int longPixels = 32;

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

// A run goes out in stores of whole words worked out in registers. A short
// one as 4-byte words, one a pixel, each holding its pixel and the next
// pixel's first byte (the last pixel as 2 bytes and 1); a longer one in
// groups of 8 pixels, three 8-byte words, the last group ending where the
// run ends (it overlaps the one before with the same bytes, both starting on
// a pixel); a long one in groups of 16 pixels, 48 bytes, copied from the
// pattern laid out once.
void putLongRun(Canvas& out, std::uint32_t pixel, int n)
{
    if (n <= 0 || 3ull * static_cast<unsigned>(n) > static_cast<std::size_t>(out.end - out.at) || !littleEndian()) {
        const unsigned char bytes[3] = {static_cast<unsigned char>(pixel), static_cast<unsigned char>(pixel >> 8),
                                        static_cast<unsigned char>(pixel >> 16)};
        putRepeated(out, bytes, 3, n); // nothing, a run cut at the end of the room, or a big-endian machine's
        return;
    }
    unsigned char* to = out.at;
    const std::size_t size = 3 * static_cast<std::size_t>(n);
    out.at += size;
    const std::uint64_t v = pixel;
    if (n < groupPixels) {
        const std::uint32_t word = pixel | pixel << 24;
        for (unsigned char* last = to + size - 3; to != last; to += 3)
            std::memcpy(to, &word, 4);
        std::memcpy(to, &word, 2);
        to[2] = static_cast<unsigned char>(pixel >> 16);
        return;
    }
    // Bytes 0 to 23 of the run, as a little-endian machine stores words.
    const std::uint64_t words[3] = {
        v | v << 24 | v << 48,
        v >> 16 | v << 8 | v << 32 | v << 56,
        v >> 8 | v << 16 | v << 40,
    };
    if (n < longPixels) {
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
    unsigned char pattern[2 * groupBytes];
    std::memcpy(pattern, words, groupBytes);
    std::memcpy(pattern + groupBytes, words, groupBytes);
    unsigned char* last = to + size - sizeof pattern;
    for (;; to += sizeof pattern) {
        if (to > last)
            to = last;
        std::memcpy(to, pattern, sizeof pattern);
        if (to == last)
            return;
    }
}
