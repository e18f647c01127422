#include "templates.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

void putLittleEndian(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFFu);
}

std::string withPattern(std::string header, size_t total, int seed)
{
    for (size_t i = header.size(); i < total; ++i)
        header += static_cast<char>((i * 7u + static_cast<size_t>(seed) * 31u) % 251u);
    return header;
}

} // namespace

std::string bitmapHeader(int width, int height, int fileSize, int pixelBytes)
{
    std::string h = "BM";
    putLittleEndian(h, static_cast<uint32_t>(fileSize), 4);
    putLittleEndian(h, 0, 4);  // reserved
    putLittleEndian(h, 54, 4); // pixel data offset
    putLittleEndian(h, 40, 4); // information header size
    putLittleEndian(h, static_cast<uint32_t>(width), 4);
    putLittleEndian(h, static_cast<uint32_t>(height), 4);
    putLittleEndian(h, 1, 2);  // planes
    putLittleEndian(h, 24, 2); // bits per pixel
    putLittleEndian(h, 0, 4);  // no compression
    putLittleEndian(h, static_cast<uint32_t>(pixelBytes), 4);
    putLittleEndian(h, 2835, 4); // 72 dpi
    putLittleEndian(h, 2835, 4);
    putLittleEndian(h, 0, 4);
    putLittleEndian(h, 0, 4);
    return h;
}

std::string messageBaseTemplate(int seed)
{
    return withPattern(bitmapHeader(185, 117, 65106, 65052), 65106, seed);
}

std::string iconsTemplate(int seed, bool thirtyOneWide)
{
    return withPattern(bitmapHeader(thirtyOneWide ? 31 : 32, 209, 20118, 20064), 20118, seed);
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool fileExists(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return in.is_open();
}
