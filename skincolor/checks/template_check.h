// What the command line checks in the two templates before it writes
// anything: the fields of the bitmap header that the generator relies on.
#pragma once

#include "utils/result.h"

#include <cstdint>
#include <string>

// `head` is the start of the file (at most its bitmap header is looked at),
// `fileSize` its length in bytes. Each returns no problem for a usable
// template, otherwise what is wrong, as a phrase to follow the file's name
// (the subject, which the caller gives). The geometry and sizes are those
// of driver/skin_files.h.

// 24-bit, uncompressed, 185 x 117 stored bottom-up, long enough for the
// message window's header copy (670 bytes).
Problem messageBaseProblem(const std::string& head, std::uintmax_t fileSize);

// 24-bit, uncompressed, 209 rows stored bottom-up, declared 32 pixels wide
// (or 31 with 3 pad bytes), exactly the strip's size (20,118 bytes).
Problem iconsProblem(const std::string& head, std::uintmax_t fileSize);

// The two templates as every front end takes them: the file's name, how
// many of its first bytes the painters use, and its check.
struct TemplateRule {
    const char* name;
    int used;
    Problem (*check)(const std::string& head, std::uintmax_t fileSize);
};
extern const TemplateRule messageBaseRule;
extern const TemplateRule iconsRule;
