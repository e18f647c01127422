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
