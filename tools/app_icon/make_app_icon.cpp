// Draws the programs' icons into a folder:
//
//   skincolor-cli.ico  one sphere tile of the icon bar, painted by the
//                      skin's own painters in the sample colors "Ocean"
//   brelmo.ico         a key cap (key_art.cpp), for Brelmo and brelmo-keys
//
// each at 16, 32 and 48 pixels as bitmaps and at 256 as a PNG image, the
// clear parts transparent.
//
//   make_app_icon OUT_DIR
#include "key_art.h"
#include "paint/icon_tile.h"
#include "png_file.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

const int tileWidth = 32;
const int tileHeight = 29;

// A square picture: its side, and its pixels as RGBA, the top row first.
struct Picture {
    int side;
    std::string rgba;
};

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

void putPixel(std::string& rgba, unsigned char r, unsigned char g, unsigned char b, bool clear)
{
    rgba += static_cast<char>(clear ? 0 : r);
    rgba += static_cast<char>(clear ? 0 : g);
    rgba += static_cast<char>(clear ? 0 : b);
    rgba += static_cast<char>(clear ? 0 : 255);
}

// The sphere tile (bottom-up BGR rows, the key color clear), centred in a
// 32 by 32 square.
Picture sphere()
{
    std::string tile(static_cast<size_t>(tileWidth * tileHeight * 3), '\0');
    Canvas painted = canvasOver(reinterpret_cast<unsigned char*>(&tile[0]), tile.size());
    paintIconTile(painted, Rgb{40, 110, 220}, Rgb{240, 170, 30});
    const int top = (tileWidth - tileHeight) / 2;
    Picture picture{tileWidth, std::string()};
    for (int y = 0; y < tileWidth; ++y) {
        const int row = tileWidth - 1 - y - top; // the tile's own rows run bottom-up
        for (int x = 0; x < tileWidth; ++x) {
            if (row < 0 || row >= tileHeight) {
                putPixel(picture.rgba, 0, 0, 0, true);
                continue;
            }
            const size_t at = (static_cast<size_t>(row) * tileWidth + static_cast<size_t>(x)) * 3;
            const auto b = static_cast<unsigned char>(tile[at]), g = static_cast<unsigned char>(tile[at + 1]),
                       r = static_cast<unsigned char>(tile[at + 2]);
            putPixel(picture.rgba, r, g, b, r == 255 && g == 0 && b == 255);
        }
    }
    return picture;
}

Picture keyCap()
{
    Picture picture{static_cast<int>(keyArt.size()), std::string()};
    for (const char* row : keyArt) {
        for (int x = 0; x < picture.side; ++x) {
            const ArtColor* color = nullptr;
            for (const ArtColor& c : keyArtColors)
                color = c.symbol == row[x] ? &c : color;
            putPixel(picture.rgba, color ? color->red : 0, color ? color->green : 0, color ? color->blue : 0,
                     color == nullptr);
        }
    }
    return picture;
}

// The picture at `size` pixels, each taken from the nearest source pixel.
Picture scaled(const Picture& source, int size)
{
    Picture picture{size, std::string()};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const size_t at = (static_cast<size_t>(y * source.side / size) * static_cast<size_t>(source.side) +
                               static_cast<size_t>(x * source.side / size)) * 4;
            picture.rgba += source.rgba.substr(at, 4);
        }
    }
    return picture;
}

// One icon image as a bitmap: a BITMAPINFOHEADER of twice the height, BGRA
// pixels bottom-up, then the AND mask (1 where clear), each row 4-byte
// padded.
std::string bitmapImage(const Picture& picture)
{
    const int size = picture.side;
    std::string image;
    put32(image, 40);
    put32(image, static_cast<std::uint32_t>(size));
    put32(image, static_cast<std::uint32_t>(size * 2));
    put16(image, 1);
    put16(image, 32);
    for (int i = 0; i < 6; ++i)
        put32(image, 0);
    const int maskRow = (size + 31) / 32 * 4;
    std::string mask;
    for (int y = size - 1; y >= 0; --y) {
        std::string row(static_cast<size_t>(maskRow), '\0');
        for (int x = 0; x < size; ++x) {
            const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4;
            image += picture.rgba[at + 2];
            image += picture.rgba[at + 1];
            image += picture.rgba[at];
            image += picture.rgba[at + 3];
            if (picture.rgba[at + 3] == 0)
                row[static_cast<size_t>(x / 8)] = static_cast<char>(row[static_cast<size_t>(x / 8)] | (0x80 >> (x % 8)));
        }
        mask += row;
    }
    return image + mask;
}

// The icon file: 16, 32 and 48 pixels as bitmaps, 256 as a PNG image
// (whose directory entry gives its size as 0).
std::string iconFile(const Picture& source)
{
    const int sizes[] = {16, 32, 48, 256};
    std::vector<std::string> images;
    for (int size : sizes) {
        const Picture picture = scaled(source, size);
        images.push_back(size == 256 ? pngFile(picture.rgba, size, size) : bitmapImage(picture));
    }
    std::string file;
    put16(file, 0);
    put16(file, 1);
    put16(file, static_cast<unsigned>(images.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        file += static_cast<char>(sizes[i] & 0xFF);
        file += static_cast<char>(sizes[i] & 0xFF);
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
    return file;
}

bool write(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    out.close();
    if (!out)
        std::cerr << "make_app_icon: cannot write " << path << "\n";
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_app_icon OUT_DIR\n";
        return 2;
    }
    const std::string folder = argv[1];
    const bool written = write(folder + "/skincolor-cli.ico", iconFile(sphere())) &&
                         write(folder + "/brelmo.ico", iconFile(keyCap()));
    return written ? 0 : 1;
}
