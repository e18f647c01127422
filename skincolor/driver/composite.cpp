#include "driver/composite.h"

#include "driver/skin_files.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

const int unitSize = bytesPerPixel; // the icon bar is handled in 3-byte units

// `count` units of `input` from unit `first` on: the units it holds whole in
// one copy, then the rest as the entry's rule says. `pixel` is the unit
// written last, and ends as the last unit written.
void putUnits(Canvas& out, BarInput input, unsigned long long first, int count, unsigned char (&pixel)[unitSize])
{
    if (count <= 0)
        return;
    const unsigned long long offset = first * unitSize;
    const std::size_t held = input.size > offset ? input.size - static_cast<std::size_t>(offset) : 0;
    const std::size_t at = held > 0 ? static_cast<std::size_t>(offset) : 0;
    const std::size_t whole = std::min(static_cast<std::size_t>(count), held / unitSize);
    if (whole > 0) {
        putRepeated(out, input.bytes + at, static_cast<int>(whole * unitSize), 1);
        std::memcpy(pixel, input.bytes + at + (whole - 1) * unitSize, unitSize);
    }
    if (whole == static_cast<std::size_t>(count))
        return;
    // The input ends here: what it holds of this unit, over the unit before.
    const std::size_t part = held - whole * unitSize;
    if (part > 0)
        std::memcpy(pixel, input.bytes + at + whole * unitSize, part);
    putRepeated(out, pixel, unitSize, count - static_cast<int>(whole));
}

} // namespace

int compositeRun(Canvas& out, BarInput background, BarInput icons, int firstUnit, int backgroundCount,
                 int iconCount)
{
    unsigned char pixel[unitSize] = {0, 0, 0};
    const int backgroundUnits = std::max(0, backgroundCount);
    const unsigned long long first = static_cast<unsigned long long>(std::max(0, firstUnit));
    putUnits(out, background, first, backgroundUnits, pixel);
    putUnits(out, icons, first + static_cast<unsigned long long>(backgroundUnits), iconCount, pixel);
    const long long covered = static_cast<long long>(backgroundUnits) + std::max(0, iconCount);
    return static_cast<int>(std::min<long long>(covered, INT_MAX));
}
