// Lays the template's icon glyphs over the painted backgrounds, unit by unit.
#pragma once

#include "paint/pixel_writer.h"

#include <cstddef>
#include <string>

// One input of the compositing: the bytes it holds from the start of the
// file, fewer than a whole bar when the file was cut short (bytes may be null
// when size is 0).
struct BarInput {
    const unsigned char* bytes;
    std::size_t size;
};

inline BarInput barInputOf(const std::string& bytes)
{
    return BarInput{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
}

// One entry of the mask, whose first unit is unit `firstUnit` (3 bytes each)
// of both inputs: backgroundCount units from `background`, then iconCount
// units from `icons` (a count of 0 or less takes none). A unit of an input
// that holds only part of it takes the bytes it holds over the unit written
// before it in the entry, and a unit it holds nothing of repeats that unit;
// the unit before an entry's first is 0, 0, 0. Returns how many units the
// entry covered, which the next one starts after.
int compositeRun(Canvas& out, BarInput background, BarInput icons, int firstUnit, int backgroundCount,
                 int iconCount);
