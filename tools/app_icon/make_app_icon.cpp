// Draws the programs' icon, release/skin-tools.ico: one sphere tile of the
// icon bar, painted by the skin's own painters in the sample colors
// "Ocean", at 16, 32 and 48 pixels, the key color transparent.
//
//   make_app_icon OUT.ico
#include "paint/icon_tile.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

const int tileWidth = 32;
const int tileHeight = 29;

void put16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// One icon image: a BITMAPINFOHEADER of twice the height, BGRA pixels
// bottom-up, then the AND mask (1 where transparent), each row 4-byte padded.
std::string iconImage(const std::string& tile, int size)
{
    std::string image;
    put32(image, 40);
    put32(image, static_cast<std::uint32_t>(size));
    put32(image, static_cast<std::uint32_t>(size * 2));
    put16(image, 1);
    put16(image, 32);
    for (int i = 0; i < 6; ++i)
        put32(image, 0);
    const int top = (tileWidth - tileHeight) / 2; // the tile, centred in a 32 by 32 square
    std::vector<bool> clear;
    for (int y = 0; y < size; ++y) { // bottom row first, as the tile is
        for (int x = 0; x < size; ++x) {
            const int sx = x * tileWidth / size;
            const int sy = y * tileWidth / size - top;
            bool transparent = sy < 0 || sy >= tileHeight;
            unsigned char b = 0, g = 0, r = 0;
            if (!transparent) {
                const size_t at = (static_cast<size_t>(sy) * tileWidth + static_cast<size_t>(sx)) * 3;
                b = static_cast<unsigned char>(tile[at]);
                g = static_cast<unsigned char>(tile[at + 1]);
                r = static_cast<unsigned char>(tile[at + 2]);
                transparent = r == 255 && g == 0 && b == 255;
            }
            image += static_cast<char>(transparent ? 0 : b);
            image += static_cast<char>(transparent ? 0 : g);
            image += static_cast<char>(transparent ? 0 : r);
            image += static_cast<char>(transparent ? 0 : 255);
            clear.push_back(transparent);
        }
    }
    const int maskRow = (size + 31) / 32 * 4;
    for (int y = 0; y < size; ++y) {
        std::string row(static_cast<size_t>(maskRow), '\0');
        for (int x = 0; x < size; ++x) {
            if (clear[static_cast<size_t>(y * size + x)])
                row[static_cast<size_t>(x / 8)] = static_cast<char>(row[static_cast<size_t>(x / 8)] | (0x80 >> (x % 8)));
        }
        image += row;
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_app_icon OUT.ico\n";
        return 2;
    }
    std::string tile(static_cast<size_t>(tileWidth * tileHeight * 3), '\0');
    Canvas painted = canvasOver(reinterpret_cast<unsigned char*>(&tile[0]), tile.size());
    paintIconTile(painted, Rgb{40, 110, 220}, Rgb{240, 170, 30});
    const int sizes[] = {16, 32, 48};
    std::vector<std::string> images;
    for (int size : sizes)
        images.push_back(iconImage(tile, size));
    std::string file;
    put16(file, 0);
    put16(file, 1);
    put16(file, 3);
    std::uint32_t offset = 6 + 16 * 3;
    for (size_t i = 0; i < images.size(); ++i) {
        file += static_cast<char>(sizes[i]);
        file += static_cast<char>(sizes[i]);
        file += '\0';
        file += '\0';
        put16(file, 1);
        put16(file, 32);
        put32(file, static_cast<std::uint32_t>(images[i].size()));
        put32(file, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const std::string& image : images)
        file += image;
    std::ofstream out(argv[1], std::ios::binary);
    out << file;
    out.close();
    if (!out) {
        std::cerr << "make_app_icon: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
