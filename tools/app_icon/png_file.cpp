/*
 * Encodes pixels as a PNG in layers, from the inside out. pngFile puts a filter byte before each
 * row, deflate turns the rows into one bit stream, and that stream, between a two-byte zlib header
 * and the Adler-32 of the uncompressed rows, becomes the IDAT chunk. Within deflate, putSymbol and
 * putMatch append to one shared BitWriter, so the order of their calls is the order of the bits in
 * the file.
 */
#include "png_file.h"

#include <cstdint>

namespace {

// Bits packed from the least significant end, as deflate writes them.
struct BitWriter {
    std::string bytes;
    std::uint32_t pending = 0;
    int count = 0;
    // Takes the low `bits` bits of value, lowest first, and emits a byte whenever eight have
    // gathered; a partial byte waits in pending for the next call. Zero bits writes nothing, as
    // the 0 entries of the extra-bit tables need.
    void put(std::uint32_t value, int bits)
    {
        for (int i = 0; i < bits; ++i) {
            pending |= ((value >> i) & 1u) << count;
            if (++count == 8) {
                bytes += static_cast<char>(pending);
                pending = 0;
                count = 0;
            }
        }
    }
    // A Huffman code goes most significant bit first.
    void putCode(std::uint32_t code, int bits)
    {
        for (int i = bits - 1; i >= 0; --i)
            put((code >> i) & 1u, 1);
    }
    void flush()
    {
        // Pads the last byte with zero bits; on a byte boundary nothing is added.
        if (count > 0)
            bytes += static_cast<char>(pending);
        pending = 0;
        count = 0;
    }
};

// The fixed literal/length code of a symbol from 0 to 287.
void putSymbol(BitWriter& out, unsigned symbol)
{
    // The code's width depends on the range: 65 becomes 0x71 in 8 bits, 200 becomes 0x1C8 in 9,
    // and 256 seven zero bits.
    if (symbol < 144)
        out.putCode(0x30 + symbol, 8);
    else if (symbol < 256)
        out.putCode(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        out.putCode(symbol - 256, 7);
    else
        out.putCode(0xC0 + symbol - 280, 8);
}

const unsigned lengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const int lengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const unsigned distanceBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                   193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const int distanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Needs a length from 3 to 258 and a distance from 1 to 32768, the span of the tables: the
// searches stop only at a base that fits. Length 20 gives l = 12 (base 19), so symbol 269, then
// the remainder 1 in 2 extra bits.
void putMatch(BitWriter& out, unsigned length, unsigned distance)
{
    int l = 28;
    while (lengthBase[l] > length)
        --l;
    putSymbol(out, 257 + static_cast<unsigned>(l));
    out.put(length - lengthBase[l], lengthExtra[l]);
    int d = 29;
    while (distanceBase[d] > distance)
        --d;
    out.putCode(static_cast<unsigned>(d), 5);
    out.put(distance - distanceBase[d], distanceExtra[d]);
}

// One block with the fixed codes; matches only at the two distances that
// repeat in a picture: one pixel back and one row back.
std::string deflate(const std::string& data, unsigned stride)
{
    BitWriter out;
    out.put(1, 1); // the last block
    out.put(1, 2); // fixed codes
    size_t at = 0;
    while (at < data.size()) {
        unsigned bestLength = 0, bestDistance = 0;
        for (unsigned distance : {4u, stride}) {
            if (distance > at)
                continue;
            unsigned length = 0;
            // A copy may overlap itself: length can pass distance, since a decoder reads back
            // bytes it has just written. A long run of one color is thus matched at distance 4.
            while (length < 258 && at + length < data.size() && data[at + length] == data[at + length - distance])
                ++length;
            if (length > bestLength) {
                bestLength = length;
                bestDistance = distance;
            }
        }
        if (bestLength >= 3) {
            putMatch(out, bestLength, bestDistance);
            at += bestLength;
        } else {
            putSymbol(out, static_cast<unsigned char>(data[at]));
            ++at;
        }
    }
    putSymbol(out, 256);
    out.flush();
    return out.bytes;
}

std::uint32_t crc32(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1u ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const std::string& bytes)
{
    std::uint32_t a = 1, b = 0;
    for (char c : bytes) {
        a = (a + static_cast<unsigned char>(c)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

void putBig32(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void putChunk(std::string& out, const char* type, const std::string& data)
{
    putBig32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length.
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    putBig32(out, crc32(typed));
}

} // namespace

std::string pngFile(const std::string& rgba, int width, int height)
{
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::string rows; // each row after its filter byte, 0: none
    // The filter byte makes a row rowBytes + 1 long, which is why that sum is the stride passed to
    // deflate.
    for (int y = 0; y < height; ++y)
        rows += '\0' + rgba.substr(static_cast<size_t>(y) * rowBytes, rowBytes);
    std::string header;
    putBig32(header, static_cast<std::uint32_t>(width));
    putBig32(header, static_cast<std::uint32_t>(height));
    // The explicit 5 keeps the zero bytes; a plain literal would end at the first.
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, no filter choice, no interlace
    std::string compressed = "\x78\x01" + deflate(rows, static_cast<unsigned>(rowBytes + 1));
    putBig32(compressed, adler32(rows));
    std::string file = "\x89PNG\r\n\x1A\n";
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", compressed);
    putChunk(file, "IEND", std::string());
    return file;
}
