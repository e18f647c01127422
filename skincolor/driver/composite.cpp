#include "composite.h"

#include "../paint/pixel_writer.h"

namespace {

const int unitSize = 3;

// A read that finds fewer than 3 bytes leaves the bytes it found at the start
// of `unit` and the rest as it was, and marks the input failed, so every later
// read from it stores nothing. A stream that failed to open stores nothing.
void readUnit(std::istream& input, unsigned char (&unit)[unitSize])
{
    input.read(reinterpret_cast<char*>(unit), unitSize);
}

void writeUnit(std::ostream& output, const unsigned char (&unit)[unitSize])
{
    for (unsigned char byte : unit)
        putByte(output, byte);
}

} // namespace

// Only `pixel` is ever written; `scratch` absorbs the unit of the input not
// taken, so both inputs advance in step with the output. No read is tested:
// where an input has run out, a unit repeats what `pixel` last held (0, 0, 0
// when nothing was read into it during this call).
void compositeRun(std::ostream& output, std::istream& background, std::istream& icons,
                  int backgroundCount, int iconCount)
{
    unsigned char pixel[unitSize] = {0, 0, 0};
    unsigned char scratch[unitSize] = {0, 0, 0};
    for (int i = 0; i < backgroundCount; ++i) {
        readUnit(background, pixel);
        readUnit(icons, scratch);
        writeUnit(output, pixel);
    }
    for (int i = 0; i < iconCount; ++i) {
        readUnit(background, scratch);
        readUnit(icons, pixel);
        writeUnit(output, pixel);
    }
}
