#include "driver/composite.h"

#include "driver/skin_files.h"
#include "paint/pixel_writer.h"

#include <algorithm>
#include <cstring>

namespace {

const int unitSize = bytesPerPixel; // the icon bar is handled in 3-byte units

// Units are read and written this many at a time; the longest run of the
// mask table fits in one block.
const int blockUnits = 640;
const int blockBytes = blockUnits * unitSize;

typedef std::istream::traits_type Traits;

// Takes up to `count` bytes from the input into `to` and returns how many it
// took: what the stream buffer holds, then a refill, and so on. Fewer than
// `count` marks the input failed, so every later take gets nothing; a
// stream that failed to open gives nothing. This is what istream::read
// does; taking the bytes straight from the stream buffer saves its sentry,
// and a refill is asked for only when the buffer is empty, so the bytes
// taken before a refill always count.
//
// A read error is the end of the input, as istream::read makes it: a file
// buffer reports one (a folder in the file's place, a failing disk) by
// throwing from its refill, which the sentry would have caught. The handler
// costs nothing until a refill throws.
int takeBytes(std::istream& input, char* to, int count)
{
    if (!input.good())
        return 0;
    std::streambuf* buffer = input.rdbuf();
    int taken = 0;
    try {
        while (taken < count) {
            if (Traits::eq_int_type(buffer->sgetc(), Traits::eof()))
                break;
            // At least the byte just seen; all that the buffer holds, as far
            // as it is needed.
            const std::streamsize held = std::max<std::streamsize>(1, buffer->in_avail());
            const std::streamsize got = buffer->sgetn(to + taken, std::min<std::streamsize>(held, count - taken));
            if (got <= 0)
                break;
            taken += static_cast<int>(got);
        }
    } catch (...) {
        input.setstate(std::ios::badbit | std::ios::failbit);
        return taken;
    }
    if (taken < count)
        input.setstate(std::ios::eofbit | std::ios::failbit);
    return taken;
}

// `count` output units from the input `taken`, while `skipped` advances
// by as many units unseen. Each unit is the input's next 3 bytes; once the
// input has run out, a unit cut short keeps the rest of `pixel`, the unit
// written before it, and every later unit repeats that unit. `pixel` ends
// as the last unit written.
void putUnits(std::ostream& output, std::istream& taken, std::istream& skipped, int count,
              unsigned char (&pixel)[unitSize])
{
    char units[blockBytes];
    char scratch[blockBytes];
    for (int done = 0; done < count;) {
        const int n = std::min(blockUnits, count - done);
        const int bytes = n * unitSize;
        const int got = takeBytes(taken, units, bytes);
        takeBytes(skipped, scratch, bytes);
        const int whole = got / unitSize;
        if (whole > 0)
            std::memcpy(pixel, units + (whole - 1) * unitSize, unitSize);
        std::memcpy(pixel, units + whole * unitSize, static_cast<size_t>(got % unitSize));
        for (int u = whole; u < n; ++u)
            std::memcpy(units + u * unitSize, pixel, unitSize);
        putRepeated(output, reinterpret_cast<const unsigned char*>(units), bytes, 1);
        done += n;
    }
}

} // namespace

// The background's units, then the icons'; `pixel` starts each call at
// 0, 0, 0, which is what a unit repeats when its input gave nothing in this
// call.
void compositeRun(std::ostream& output, std::istream& background, std::istream& icons,
                  int backgroundCount, int iconCount)
{
    unsigned char pixel[unitSize] = {0, 0, 0};
    putUnits(output, background, icons, backgroundCount, pixel);
    putUnits(output, icons, background, iconCount, pixel);
}
