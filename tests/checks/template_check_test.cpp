#include "checks/template_check.h"

#include "support/templates.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A header with one field changed: `bytes` little-endian bytes of `value`
// at `offset`.
std::string withField(std::string header, int offset, int bytes, long long value)
{
    for (int i = 0; i < bytes; ++i)
        header[static_cast<size_t>(offset + i)] = static_cast<char>((static_cast<unsigned long long>(value) >> (8 * i)) & 0xFFu);
    return header;
}

const std::string messageHeader = bitmapHeader(185, 117);
const std::string iconsHeader = bitmapHeader(32, 209);

struct TemplateCase {
    const char* what;
    std::string head;
    std::uintmax_t size;
    std::string problem;
};

TEST(MessageBaseProblem, NamesTheFirstThingThatIsWrong)
{
    const TemplateCase cases[] = {
        {"a real one", messageHeader, 65106, ""},
        {"just long enough", messageHeader, 670, ""},
        {"one byte short", messageHeader, 669,
         "is 669 bytes; it must hold at least 670 (the header, the bottom row and 20 pixels of the next)"},
        {"no header", messageHeader.substr(0, 20), 20, "is 20 bytes, too short for a bitmap header"},
        {"no signature", withField(messageHeader, 0, 2, 0x5050), 65106, "is not a BMP file (it does not begin with BM)"},
        {"a newer information header", withField(messageHeader, 14, 4, 108), 65106,
         "has a 108-byte information header, not the 40-byte one; save it as a 24-bit BMP without color space information"},
        {"an older information header", withField(messageHeader, 14, 4, 12), 65106,
         "has a 12-byte information header; it must be the 40-byte one"},
        {"a palette", withField(messageHeader, 10, 4, 1078), 65106,
         "has a palette or other bytes before its pixels (at offset 1078, not 54); save it as a 24-bit BMP without color space information"},
        {"pixels inside the header", withField(messageHeader, 10, 4, 50), 65106,
         "has its pixels at offset 50; they must start at byte 54"},
        {"two planes", withField(messageHeader, 26, 2, 2), 65106, "declares 2 planes; it must declare 1"},
        {"8-bit", withField(messageHeader, 28, 2, 8), 65106, "is 8-bit; it must be 24-bit"},
        {"32-bit", withField(messageHeader, 28, 2, 32), 65106, "is 32-bit; it must be 24-bit"},
        {"run-length encoded", withField(messageHeader, 30, 4, 1), 65106,
         "is compressed (method 1); it must be uncompressed"},
        {"top-down", withField(messageHeader, 22, 4, -117), 65106,
         "is stored top-down (height -117); it must be bottom-up (height +117)"},
        {"too wide", withField(messageHeader, 18, 4, 186), 65106, "is 186 x 117 pixels; it must be 185 x 117"},
        {"too low", withField(messageHeader, 22, 4, 116), 65106, "is 185 x 116 pixels; it must be 185 x 117"},
        {"the icons template", iconsHeader, 20118, "is 32 x 209 pixels; it must be 185 x 117"},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.problem, messageBaseProblem(c.head, c.size).text);
    }
}

TEST(IconsProblem, TakesBothDeclaredWidthsAndOnlyTheExactSize)
{
    const std::string sizeProblem = " bytes; it must be exactly 20118 (the header and 209 rows of 96 bytes)";
    const std::string geometry = " pixels; it must be 32 x 209 (or 31 x 209 with 3 pad bytes a row)";
    const TemplateCase cases[] = {
        {"32 wide", iconsHeader, 20118, ""},
        {"31 wide with pad bytes", bitmapHeader(31, 209), 20118, ""},
        {"one byte short", iconsHeader, 20117, "is 20117" + sizeProblem},
        {"one byte long", iconsHeader, 20119, "is 20119" + sizeProblem},
        {"30 wide", withField(iconsHeader, 18, 4, 30), 20118, "is 30 x 209" + geometry},
        {"208 rows", withField(iconsHeader, 22, 4, 208), 20118, "is 32 x 208" + geometry},
        {"top-down", withField(iconsHeader, 22, 4, -209), 20118,
         "is stored top-down (height -209); it must be bottom-up (height +209)"},
        {"16-bit", withField(iconsHeader, 28, 2, 16), 20118, "is 16-bit; it must be 24-bit"},
        {"bit fields", withField(iconsHeader, 30, 4, 3), 20118, "is compressed (method 3); it must be uncompressed"},
        {"the message template", messageHeader, 65106, "is 185 x 117" + geometry},
        {"empty", std::string(), 0, "is 0 bytes, too short for a bitmap header"},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.problem, iconsProblem(c.head, c.size).text);
    }
}

} // namespace
