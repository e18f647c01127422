// What the command line checks in the two templates before it writes
// anything: the fields of the bitmap header that the generator relies on.
#pragma once

#include <cstdint>
#include <string>

const int bitmapHeaderBytes = 54;

// `head` is the start of the file (at most its first 54 bytes are looked
// at), `fileSize` its length in bytes. Each returns an empty string for a
// usable template, otherwise what is wrong, as a phrase to follow the name.

// 24-bit, uncompressed, 185 x 117 stored bottom-up, at least 670 bytes.
std::string messageBaseProblem(const std::string& head, std::uintmax_t fileSize);

// 24-bit, uncompressed, 209 rows stored bottom-up, declared 32 pixels wide
// (or 31 with 3 pad bytes), exactly 20,118 bytes.
std::string iconsProblem(const std::string& head, std::uintmax_t fileSize);
