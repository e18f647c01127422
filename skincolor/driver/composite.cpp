#include "driver/composite.h"

#include "driver/skin_files.h"
#include "paint/pixel_writer.h"

namespace {

const int unitSize = bytesPerPixel; // the icon bar is handled in 3-byte units

// A read that finds fewer than 3 bytes leaves the bytes it found at the start
// of `unit` and the rest as it was, and marks the input failed, so every later
// read from it stores nothing. A stream that failed to open stores nothing.
// This is what istream::read does; taking the bytes straight from the stream
// buffer saves its sentry on each of the 13,412 reads of a run.
//
// A read error is the end of the input, as istream::read makes it: a file
// buffer reports one (a folder in the file's place, a failing disk) by
// throwing from its refill, which the sentry would have caught. The handler
// costs nothing until a refill throws.
void readUnit(std::istream& input, unsigned char (&unit)[unitSize])
{
    if (!input.good())
        return;
    typedef std::istream::traits_type Traits;
    std::streambuf* buffer = input.rdbuf();
    for (unsigned char& byte : unit) {
        Traits::int_type c = Traits::eof();
        try {
            c = buffer->sbumpc();
        } catch (...) {
            input.setstate(std::ios::badbit | std::ios::failbit);
            return;
        }
        if (Traits::eq_int_type(c, Traits::eof())) {
            input.setstate(std::ios::eofbit | std::ios::failbit);
            return;
        }
        byte = static_cast<unsigned char>(Traits::to_char_type(c));
    }
}

void writeUnit(std::ostream& output, const unsigned char (&unit)[unitSize])
{
    putRepeated(output, unit, unitSize, 1);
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
