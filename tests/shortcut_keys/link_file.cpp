/*
 * Turns the bytes of a shell link into a LinkFile by walking its parts in their stored order. One
 * offset moves past each part that the header's flags announce, kept or not, because the next part
 * starts where the last one ends. Reads go through Bytes, which answers a read past the end with
 * zero or an empty string and remembers it, so one check at the end of the walk finds cut data.
 */
#include "link_file.h"

namespace {

const std::uint32_t headerSize = 0x4C;
const unsigned char linkClassId[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                       0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// The link flags that say which parts follow the header.
const std::uint32_t hasTargetIdList = 0x01, hasLinkInfo = 0x02, hasName = 0x04, hasRelativePath = 0x08,
                    hasWorkingFolder = 0x10, hasArguments = 0x20, hasIconLocation = 0x40, isUnicode = 0x80;
const std::uint32_t volumeIdAndLocalBasePath = 0x01;

// Reads little-endian numbers and strings from the bytes, and notes the
// first read past their end.
struct Bytes {
    const std::string& data;
    bool past = false;
    std::uint32_t number(size_t at, size_t size)
    {
        // The second test catches a sum that wraps round where size_t is 32 bits wide.
        if (at + size > data.size() || at + size < at) {
            past = true;
            return 0;
        }
        std::uint32_t value = 0;
        // Goes from the last byte down, so 41 03 gives 0x0341.
        for (size_t i = size; i-- > 0;)
            value = value << 8 | static_cast<unsigned char>(data[at + i]);
        return value;
    }
    std::string cString(size_t at)
    {
        const size_t end = at < data.size() ? data.find('\0', at) : std::string::npos;
        if (end == std::string::npos) {
            past = true;
            return std::string();
        }
        return data.substr(at, end - at);
    }
};

void putUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        // The codes come from 16-bit units, so three bytes are enough: 0x20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A string of the string data: a count of characters, then the characters.
std::string countedString(Bytes& bytes, size_t& at, bool unicode)
{
    const std::uint32_t count = bytes.number(at, 2);
    at += 2;
    std::string text;
    for (std::uint32_t i = 0; i < count && !bytes.past; ++i) {
        if (unicode)
            putUtf8(text, bytes.number(at + 2 * i, 2));
        else
            text += static_cast<char>(bytes.number(at + i, 1));
    }
    at += unicode ? 2 * count : count;
    return text;
}

} // namespace

LinkFile readLinkFile(const std::string& data)
{
    LinkFile link{std::string(), 0, std::string(), std::string(), std::string(), std::string()};
    Bytes bytes{data};
    // The size is tested first, so the header fields read below lie inside the data.
    if (data.size() < headerSize || bytes.number(0, 4) != headerSize || data.compare(4, 16, reinterpret_cast<const char*>(linkClassId), 16) != 0) {
        link.problem = "no shell link header";
        return link;
    }
    const std::uint32_t flags = bytes.number(0x14, 4);
    link.hotkey = static_cast<std::uint16_t>(bytes.number(0x40, 2));
    size_t at = headerSize;
    // The list's count leaves out its own two bytes, while the size of the link information below
    // includes its own four.
    if (flags & hasTargetIdList)
        at += 2 + bytes.number(at, 2);
    if (flags & hasLinkInfo) {
        const std::uint32_t size = bytes.number(at, 4);
        const std::uint32_t infoFlags = bytes.number(at + 8, 4);
        // Both offsets count from the start of the link information, and the path is stored as a
        // base and a suffix to be joined.
        if (infoFlags & volumeIdAndLocalBasePath)
            link.target = bytes.cString(at + bytes.number(at + 16, 4)) + bytes.cString(at + bytes.number(at + 24, 4));
        at += size;
    }
    const bool unicode = (flags & isUnicode) != 0;
    if (flags & hasName)
        link.description = countedString(bytes, at, unicode);
    if (flags & hasRelativePath)
        countedString(bytes, at, unicode);
    if (flags & hasWorkingFolder)
        link.workingFolder = countedString(bytes, at, unicode);
    if (flags & hasArguments)
        link.arguments = countedString(bytes, at, unicode);
    if (flags & hasIconLocation)
        countedString(bytes, at, unicode);
    // A skipped part whose size runs beyond the data need not cause a failing read, so the offset
    // is tested too. Fields read up to then stay filled in.
    if (bytes.past || at > data.size())
        link.problem = "cut short";
    return link;
}
