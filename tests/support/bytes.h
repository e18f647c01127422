// Small helpers for tests that paint into memory.
#pragma once

#include "paint/pixel_writer.h"

#include <string>
#include <vector>

// The bytes of a string as numbers, for readable comparisons.
inline std::vector<int> bytesOf(const std::string& text)
{
    std::vector<int> bytes;
    for (char c : text)
        bytes.push_back(static_cast<unsigned char>(c));
    return bytes;
}

// The pixels of a string of blue, green, red triples, as (red, green, blue).
struct Pixel {
    int red;
    int green;
    int blue;
    bool operator==(const Pixel& other) const
    {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

inline std::vector<Pixel> pixelsOf(const std::string& text)
{
    std::vector<Pixel> pixels;
    std::vector<int> b = bytesOf(text);
    for (size_t i = 0; i + 2 < b.size(); i += 3)
        pixels.push_back(Pixel{b[i + 2], b[i + 1], b[i]});
    return pixels;
}

// One channel per pixel, for gray pictures where all three are equal.
inline std::vector<int> grayLevelsOf(const std::string& text)
{
    std::vector<int> levels;
    for (const Pixel& p : pixelsOf(text))
        levels.push_back(p.red == p.green && p.green == p.blue ? p.red : -1);
    return levels;
}

// What `paint` puts on a canvas with room for more than any picture.
template <typename Paint>
std::string painted(Paint paint)
{
    std::string bytes(1 << 20, '\0');
    unsigned char* start = reinterpret_cast<unsigned char*>(&bytes[0]);
    Canvas canvas = canvasOver(start, bytes.size());
    paint(canvas);
    bytes.resize(bytesSince(canvas, start));
    return bytes;
}
