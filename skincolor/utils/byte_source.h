// Bytes read a piece at a time, from wherever they come: a file, standard
// input, a text in memory. A reader keeps its own buffer.
#pragma once

#include <cstddef>
#include <string>

struct ByteSource {
    virtual ~ByteSource() = default;
    // Up to `most` bytes into `to`: how many came, 0 at the end, -1 when
    // the source could not be read.
    virtual long read(char* to, std::size_t most) = 0;
};

// Up to `most` bytes from where the source stands: all it gives before it
// ends or a read fails, when that comes first.
std::string readUpTo(ByteSource& from, std::size_t most);

// A text in memory, read from its start; the text must outlast it.
struct TextSource : ByteSource {
    explicit TextSource(const std::string& source) : text(source) {}
    explicit TextSource(std::string&&) = delete;
    long read(char* to, std::size_t most) override;

    const std::string& text;
    std::size_t at = 0;
};

// A source that cannot be read at all (a closed standard input).
struct UnreadableSource : ByteSource {
    long read(char*, std::size_t) override { return -1; }
};
