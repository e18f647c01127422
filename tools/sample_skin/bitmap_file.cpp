/*
 * Builds the pieces of a 24-bit bitmap, which a caller appends to one string: the header, then for
 * each row its pixels and its padding. The header's sizes and the padding both come from rowBytes,
 * so they agree. The sizes hold only if the caller writes exactly height rows of width pixels,
 * bottom row first.
 */
#include "sample_skin/bitmap_file.h"

#include "driver/skin_files.h"

#include <cstdint>

namespace {

const std::uint32_t headerBytes = bitmapHeaderBytes;

// Field sizes and values of the header, in file order.
void putLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFFu);
}

int rowBytes(int width)
{
    // Rounds up to a multiple of four through integer division: 185 pixels are 555 bytes, (555 +
    // 3) / 4 is 139, so a row takes 556.
    return (width * 3 + 3) / 4 * 4;
}

} // namespace

std::string bitmapHeader(int width, int height)
{
    // For 185 x 117 this is 556 * 117 = 65,052 bytes, or 65,106 with the header.
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes(width) * height);
    std::string header = "BM";
    putLittleEndian(header, headerBytes + pixelBytes, 4); // file size
    putLittleEndian(header, 0, 4);                        // reserved
    putLittleEndian(header, headerBytes, 4);              // pixel data offset
    putLittleEndian(header, 40, 4);                       // information header size
    putLittleEndian(header, static_cast<std::uint32_t>(width), 4);
    putLittleEndian(header, static_cast<std::uint32_t>(height), 4); // positive: bottom-up
    putLittleEndian(header, 1, 2);                        // planes
    putLittleEndian(header, 24, 2);                       // bits per pixel
    putLittleEndian(header, 0, 4);                        // no compression
    putLittleEndian(header, pixelBytes, 4);
    putLittleEndian(header, 2835, 4);                     // 72 dots per inch
    putLittleEndian(header, 2835, 4);
    putLittleEndian(header, 0, 4);                        // no palette
    putLittleEndian(header, 0, 4);
    return header;
}

void appendPixel(std::string& bytes, Color color)
{
    bytes += static_cast<char>(color.blue);
    bytes += static_cast<char>(color.green);
    bytes += static_cast<char>(color.red);
}

void appendRowPadding(std::string& bytes, int width)
{
    bytes.append(static_cast<size_t>(rowBytes(width) - width * 3), '\0');
}
