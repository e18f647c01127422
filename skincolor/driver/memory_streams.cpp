/*
 * Lets a standard stream write into a caller's string: the string's whole size serves as the put
 * area, and finish cuts it to the bytes put.
 */
#include "driver/memory_streams.h"

MemoryOutput::MemoryOutput(std::string& bytes, std::size_t expected) : bytes_(bytes)
{
    // One byte at least, since doubling an empty string would never make room.
    bytes_.assign(expected == 0 ? 1 : expected, '\0');
    setp(&bytes_[0], &bytes_[0] + bytes_.size());
}

void MemoryOutput::finish()
{
    if (finished_)
        return;
    bytes_.resize(static_cast<std::size_t>(pptr() - pbase()));
    finished_ = true;
}

// The string is full: twice the room, and the byte.
std::streambuf::int_type MemoryOutput::overflow(int_type c)
{
    if (finished_)
        return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const std::size_t used = static_cast<std::size_t>(pptr() - pbase());
    bytes_.resize(bytes_.size() * 2);
    setp(&bytes_[0], &bytes_[0] + bytes_.size());
    // setp put the position back at the start.
    pbump(static_cast<int>(used));
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}
