// Test templates: 24-bit bitmaps of the geometry the skin needs, filled with a
// deterministic pattern so copied regions can be told from painted ones.
#pragma once

#include "sample_skin/bitmap_file.h" // bitmapHeader

#include <string>

// 185 x 117, 65,106 bytes.
std::string messageBaseTemplate(int seed = 1);
// 209 rows of 96 bytes, 20,118 bytes; declared 32 pixels wide, or 31 with
// 3 pad bytes per row.
std::string iconsTemplate(int seed = 2, bool thirtyOneWide = false);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);
// Whether nothing is at `path`, or an empty folder (a work folder a run
// left in place), never a link.
bool holdsNothing(const std::string& path);
