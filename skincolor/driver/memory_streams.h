// Stream buffers over bytes in memory: the in-memory generator's files. The
// painters and compositing see a standard stream either way, so a skin made
// in memory passes through the same puts and reads as one made on disk.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

// Reads the bytes it is given, which must outlive it, and then ends as a
// file does.
class MemoryInput : public std::streambuf {
public:
    MemoryInput(const char* bytes, std::size_t size)
    {
        char* start = const_cast<char*>(bytes); // never written through: a get area only
        setg(start, start, start + size);
    }
    explicit MemoryInput(const std::string& bytes) : MemoryInput(bytes.data(), bytes.size()) {}
};

// Appends to a string, which it sizes up front for the `expected` bytes and
// grows when more come; the string holds exactly what was put once the
// buffer is finished (or destroyed).
class MemoryOutput : public std::streambuf {
public:
    MemoryOutput(std::string& bytes, std::size_t expected);
    ~MemoryOutput() override { finish(); }
    MemoryOutput(const MemoryOutput&) = delete;
    MemoryOutput& operator=(const MemoryOutput&) = delete;

    void finish();

protected:
    int_type overflow(int_type c) override;

private:
    std::string& bytes_;
    bool finished_ = false;
};
