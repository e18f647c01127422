#include "driver/take_bytes.h"

#include <algorithm>

namespace {

typedef std::istream::traits_type Traits;

} // namespace

// Straight from the stream buffer: what it holds, then a refill, and so on,
// which is what istream::read does without its sentry.
std::size_t takeBytes(std::istream& from, char* to, std::size_t count)
{
    if (!from.good())
        return 0;
    std::streambuf* buffer = from.rdbuf();
    std::size_t taken = 0;
    try {
        while (taken < count) {
            if (Traits::eq_int_type(buffer->sgetc(), Traits::eof()))
                break;
            // At least the byte just seen; all that the buffer holds, as far
            // as it is needed.
            const std::streamsize held = std::max<std::streamsize>(1, buffer->in_avail());
            const std::streamsize wanted = static_cast<std::streamsize>(count - taken);
            const std::streamsize got = buffer->sgetn(to + taken, std::min(held, wanted));
            if (got <= 0)
                break;
            taken += static_cast<std::size_t>(got);
        }
    } catch (...) {
        from.setstate(std::ios::badbit | std::ios::failbit);
        return taken;
    }
    if (taken < count)
        from.setstate(std::ios::eofbit | std::ios::failbit);
    return taken;
}
