// What the fuzz targets share: a property check that stops the run with a
// message, and a reader that splits one input into the values of a case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// A property that does not hold stops the run: under libFuzzer as a crash,
// whose input it keeps; in the replay tests with exit code 1.
inline void require(bool holds, const std::string& what)
{
    if (!holds) {
        std::fprintf(stderr, "property failed: %s\n", what.c_str());
#ifdef SKIN_FUZZ_REPLAY
        std::exit(1);
#else
        std::abort();
#endif
    }
}

// Reads values off the front of the input; past its end every value is 0
// or empty, so any input is a complete case.
struct InputBytes {
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    uint8_t byte() { return at < size ? data[at++] : 0; }
    uint32_t word()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | byte();
        return value;
    }
    std::string take(size_t count)
    {
        const size_t left = size - at;
        const size_t n = count < left ? count : left;
        std::string bytes(reinterpret_cast<const char*>(data + at), n);
        at += n;
        return bytes;
    }
    std::string rest() { return take(size - at); }
};
