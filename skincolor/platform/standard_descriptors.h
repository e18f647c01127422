// The standard descriptors one system call at a time, as each platform's
// console file makes them; console.cpp builds the program's standard
// input, output and error over them.
#pragma once

#include <cstddef>

// Some of the next `most` bytes of standard input: how many, 0 at its end,
// -1 when it cannot be read.
long readStandardInput(char* to, std::size_t most);

// Some of `size` bytes to descriptor 1 or 2: how many were written, or -1
// when none can be.
long writeStandardDescriptor(int descriptor, const char* bytes, std::size_t size);
