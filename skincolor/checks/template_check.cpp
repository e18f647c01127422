/*
 * Decides from a template's first bytes and its total length whether it can be used, and words the
 * reason when it cannot. Both checks run formatProblem first, which fills a BitmapHeader through
 * readHeader and tests what the templates share, and then compare dimensions and length with their
 * own constants. The first test that fails gives the message, so the order of the tests decides
 * what the user reads. The rules at the end tie each check to a file name and a byte count, so
 * that a caller can treat both templates alike.
 */
#include "checks/template_check.h"

#include "driver/skin_files.h"

namespace {

// The header fields, little-endian at their fixed offsets.
struct BitmapHeader {
    bool signature;         // "BM"
    // Sixty-four bits hold the unsigned and the signed 32-bit fields alike, so negating even the
    // lowest height, -2147483648, cannot overflow.
    std::int64_t pixelOffset;
    std::int64_t infoSize;
    std::int64_t width;
    std::int64_t height;    // negative for a top-down bitmap
    std::int64_t planes;
    std::int64_t bitsPerPixel;
    std::int64_t compression;
};

// Works from the last byte down, so the byte at `offset` ends up lowest: 36 00 00 00 gives 0x36,
// which is 54. The cast to unsigned char keeps a byte from 0x80 up from being sign-extended over
// the others. The caller must make sure that offset + bytes lies within `head`.
std::uint32_t unsignedAt(const std::string& head, int offset, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(head[static_cast<size_t>(offset + i)]);
    return value;
}

// Reads two's complement by subtracting 2^32 from values with the top bit set: 0xFFFFFF8B is
// 4294967179, which becomes -117.
std::int64_t signedAt(const std::string& head, int offset)
{
    const std::uint32_t value = unsignedAt(head, offset, 4);
    return value < 0x80000000u ? static_cast<std::int64_t>(value)
                               : static_cast<std::int64_t>(value) - 0x100000000LL;
}

// Indexes as far as byte 33 without a test of its own, so formatProblem must check the length
// first.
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

// What to do about a template that an editor saved with more than the
// plain 40-byte header: a newer header with color space fields, or a palette.
const char saveAsPlainBitmap[] = "; save it as a 24-bit BMP without color space information";

std::string text(std::int64_t value)
{
    return std::to_string(value);
}

// The checks both templates share, in the order a reader would look.
std::string formatProblem(const std::string& head, std::uintmax_t fileSize, BitmapHeader& header)
{
    // Both lengths count: the message reports fileSize, but readHeader indexes `head`, which may
    // hold less than the file. On this return `header` is still as the caller made it.
    if (fileSize < static_cast<std::uintmax_t>(bitmapHeaderBytes) || head.size() < static_cast<size_t>(bitmapHeaderBytes))
        return "is " + std::to_string(fileSize) + " bytes, too short for a bitmap header";
    header = readHeader(head);
    if (!header.signature)
        return "is not a BMP file (it does not begin with BM)";
    // Only a header that is too large gets the advice on saving: 124 bytes takes this branch, 12
    // bytes the plain message below.
    if (header.infoSize > 40)
        return "has a " + text(header.infoSize) + "-byte information header, not the 40-byte one" + saveAsPlainBitmap;
    if (header.infoSize != 40)
        return "has a " + text(header.infoSize) + "-byte information header; it must be the 40-byte one";
    // An 8-bit bitmap with 256 palette entries starts its pixels at 54 + 1024 = 1078, so it is
    // reported here as having a palette, before its bit depth is looked at.
    if (header.pixelOffset > bitmapHeaderBytes)
        return "has a palette or other bytes before its pixels (at offset " + text(header.pixelOffset) +
               ", not " + text(bitmapHeaderBytes) + ")" + saveAsPlainBitmap;
    if (header.pixelOffset != bitmapHeaderBytes)
        return "has its pixels at offset " + text(header.pixelOffset) + "; they must start at byte " +
               text(bitmapHeaderBytes);
    if (header.planes != 1)
        return "declares " + text(header.planes) + " planes; it must declare 1";
    if (header.bitsPerPixel != 24)
        return "is " + text(header.bitsPerPixel) + "-bit; it must be 24-bit";
    if (header.compression != 0)
        return "is compressed (method " + text(header.compression) + "); it must be uncompressed";
    return std::string();
}

// Expects a negative height, since the plus sign is written out: -117 is shown as "height -117"
// and "height +117".
std::string topDownProblem(std::int64_t height)
{
    return "is stored top-down (height " + text(height) + "); it must be bottom-up (height +" +
           text(-height) + ")";
}

} // namespace

Problem messageBaseProblem(const std::string& head, std::uintmax_t fileSize)
{
    BitmapHeader header{};
    const std::string problem = formatProblem(head, fileSize, header);
    if (!problem.empty())
        return refused(problem);
    // Comes before the dimension test, which would also refuse a negative height but would not say
    // that only the row order is wrong.
    if (header.width == messageWindowWidth && header.height == -messageWindowHeight)
        return refused(topDownProblem(header.height));
    if (header.width != messageWindowWidth || header.height != messageWindowHeight)
        return refused("is " + text(header.width) + " x " + text(header.height) + " pixels; it must be " +
                       text(messageWindowWidth) + " x " + text(messageWindowHeight));
    // A lower limit only, so a longer file passes. The 670 bytes are 54 of header, a bottom row of
    // 556 (185 x 3 = 555, padded to a multiple of 4) and 60 for the pixels of the next row.
    if (fileSize < static_cast<std::uintmax_t>(messageHeaderCopy))
        return refused("is " + std::to_string(fileSize) + " bytes; it must hold at least " + text(messageHeaderCopy) +
                       " (the header, the bottom row and " + text(messageCopiedPixels) + " pixels of the next)");
    return Problem();
}

Problem iconsProblem(const std::string& head, std::uintmax_t fileSize)
{
    BitmapHeader header{};
    const std::string problem = formatProblem(head, fileSize, header);
    if (!problem.empty())
        return refused(problem);
    // Both widths give rows of the same length: 32 x 3 = 96 bytes, and 31 x 3 = 93 plus 3 pad
    // bytes. One file size therefore serves both.
    const bool widthFits = header.width == iconUnitsPerRow || header.width == iconPaddedWidth;
    if (widthFits && header.height == -iconStripRows)
        return refused(topDownProblem(header.height));
    if (!widthFits || header.height != iconStripRows)
        return refused("is " + text(header.width) + " x " + text(header.height) + " pixels; it must be " +
                       text(iconUnitsPerRow) + " x " + text(iconStripRows) + " (or " + text(iconPaddedWidth) + " x " +
                       text(iconStripRows) + " with " + text(iconRowBytes - iconPaddedWidth * bytesPerPixel) +
                       " pad bytes a row)");
    // Bytes after the last row are refused as well as missing ones: 54 + 209 x 96 = 20118.
    if (fileSize != static_cast<std::uintmax_t>(iconStripSize))
        return refused("is " + std::to_string(fileSize) + " bytes; it must be exactly " + text(iconStripSize) +
                       " (the header and " + text(iconStripRows) + " rows of " + text(iconRowBytes) + " bytes)");
    return Problem();
}

// The byte count in each rule is the length its check demands, so a template that passes has that
// many bytes to read. The extern declarations in the header give these const objects external
// linkage; without them they would be local to this file.
const TemplateRule messageBaseRule = {messageBaseName, messageHeaderCopy, messageBaseProblem};
const TemplateRule iconsRule = {iconsTemplateName, iconStripSize, iconsProblem};
