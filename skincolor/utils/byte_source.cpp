#include "utils/byte_source.h"

#include <algorithm>
#include <cstring>

long TextSource::read(char* to, std::size_t most)
{
    // A piece at most as large as a long can tell.
    const std::size_t count = std::min({most, text.size() - at, static_cast<std::size_t>(1) << 30});
    std::memcpy(to, text.data() + at, count);
    at += count;
    return static_cast<long>(count);
}

std::string readUpTo(ByteSource& from, std::size_t most)
{
    std::string bytes(most, '\0');
    std::size_t taken = 0;
    while (taken < most) {
        const long got = from.read(&bytes[taken], most - taken);
        if (got <= 0)
            break;
        taken += static_cast<std::size_t>(got);
    }
    bytes.resize(taken);
    return bytes;
}
