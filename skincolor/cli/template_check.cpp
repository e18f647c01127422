/*
 * Decides from a bitmap's leading bytes and its file length whether a template is usable, and
 * words the first problem met as a phrase. Both public checks run formatProblem first, which tests
 * the length, decodes the header into a BitmapHeader and hands it back for the tests of dimensions
 * and file size that differ per template. An empty string means no problem at each stage, so a
 * check stops at the first non-empty one.
 */
#include "cli/template_check.h"

namespace {

// A row of 185 pixels takes 555 bytes, padded to 556 for 4-byte alignment: 54 + 556 + 20 * 3 =
// 670.
const std::uintmax_t messageBaseMinimumSize = 670; // header, bottom row, 20 pixels of row 1
const std::uintmax_t iconsSize = 20118;            // header and 209 rows of 96 bytes

// The header fields, little-endian at their fixed offsets.
struct BitmapHeader {
    bool signature;         // "BM"
    // 64 bits hold both the unsigned 32-bit fields and the signed ones without loss.
    std::int64_t pixelOffset;
    std::int64_t infoSize;
    std::int64_t width;
    std::int64_t height;    // negative for a top-down bitmap
    std::int64_t planes;
    std::int64_t bitsPerPixel;
    std::int64_t compression;
};

std::uint32_t unsignedAt(const std::string& head, int offset, int bytes)
{
    std::uint32_t value = 0;
    // Starts at the highest byte, since the lowest comes first in the file: B9 00 00 00 gives 185.
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended into the higher
    // bits.
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(head[static_cast<size_t>(offset + i)]);
    return value;
}

std::int64_t signedAt(const std::string& head, int offset)
{
    const std::uint32_t value = unsignedAt(head, offset, 4);
    // Two's complement by hand: 0xFFFFFF8B is 4294967179, less 4294967296 gives -117.
    return value < 0x80000000u ? static_cast<std::int64_t>(value)
                               : static_cast<std::int64_t>(value) - 0x100000000LL;
}

BitmapHeader readHeader(const std::string& head)
{
    BitmapHeader header;
    header.signature = head[0] == 'B' && head[1] == 'M';
    header.pixelOffset = unsignedAt(head, 10, 4);
    header.infoSize = unsignedAt(head, 14, 4);
    header.width = signedAt(head, 18);
    header.height = signedAt(head, 22);
    header.planes = unsignedAt(head, 26, 2);
    header.bitsPerPixel = unsignedAt(head, 28, 2);
    header.compression = unsignedAt(head, 30, 4);
    return header;
}

std::string text(std::int64_t value)
{
    return std::to_string(value);
}

// The checks both templates share, in the order a reader would look.
std::string formatProblem(const std::string& head, std::uintmax_t fileSize, BitmapHeader& header)
{
    // Must precede readHeader, which indexes head up to byte 33 without a bounds test. Both
    // lengths count, as head may hold less than the file.
    if (fileSize < static_cast<std::uintmax_t>(bitmapHeaderBytes) || head.size() < static_cast<size_t>(bitmapHeaderBytes))
        return "is " + std::to_string(fileSize) + " bytes, too short for a bitmap header";
    header = readHeader(head);
    if (!header.signature)
        return "is not a BMP file (it does not begin with BM)";
    if (header.infoSize != 40)
        return "has a " + text(header.infoSize) + "-byte information header; it must be the 40-byte one";
    if (header.pixelOffset != bitmapHeaderBytes)
        return "has its pixels at offset " + text(header.pixelOffset) + "; they must start at byte 54";
    if (header.planes != 1)
        return "declares " + text(header.planes) + " planes; it must declare 1";
    if (header.bitsPerPixel != 24)
        return "is " + text(header.bitsPerPixel) + "-bit; it must be 24-bit";
    if (header.compression != 0)
        return "is compressed (method " + text(header.compression) + "); it must be uncompressed";
    return std::string();
}

std::string topDownProblem(std::int64_t height)
{
    return "is stored top-down (height " + text(height) + "); it must be bottom-up (height +" +
           text(-height) + ")";
}

} // namespace

std::string messageBaseProblem(const std::string& head, std::uintmax_t fileSize)
{
    BitmapHeader header{};
    std::string problem = formatProblem(head, fileSize, header);
    if (!problem.empty())
        return problem;
    // Only the right size turned upside down gets this message; another negative height is
    // reported as wrong dimensions below.
    if (header.width == 185 && header.height == -117)
        return topDownProblem(header.height);
    if (header.width != 185 || header.height != 117)
        return "is " + text(header.width) + " x " + text(header.height) + " pixels; it must be 185 x 117";
    if (fileSize < messageBaseMinimumSize)
        return "is " + std::to_string(fileSize) +
               " bytes; it must hold at least 670 (the header, the bottom row and 20 pixels of the next)";
    return std::string();
}

std::string iconsProblem(const std::string& head, std::uintmax_t fileSize)
{
    BitmapHeader header{};
    std::string problem = formatProblem(head, fileSize, header);
    if (!problem.empty())
        return problem;
    // Both widths fill 96-byte rows: 32 * 3 = 96, and 31 * 3 = 93 plus 3 pad bytes. One exact file
    // size therefore serves both.
    const bool widthFits = header.width == 32 || header.width == 31;
    if (widthFits && header.height == -209)
        return topDownProblem(header.height);
    if (!widthFits || header.height != 209)
        return "is " + text(header.width) + " x " + text(header.height) +
               " pixels; it must be 32 x 209 (or 31 x 209 with 3 pad bytes a row)";
    if (fileSize != iconsSize)
        return "is " + std::to_string(fileSize) +
               " bytes; it must be exactly 20118 (the header and 209 rows of 96 bytes)";
    return std::string();
}
