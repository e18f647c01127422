// Small helpers for tests that paint into memory.
#pragma once

#include <sstream>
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

template <typename Paint>
std::string painted(Paint paint)
{
    std::ostringstream out;
    paint(out);
    return out.str();
}
