// The icon bar as the mask table and the end-of-input rule make it, written
// out plainly from two inputs held in memory; the tests' one statement of
// the compositing rule.
#pragma once

#include <string>

// Each output unit of 3 bytes takes one unit of each input, the background
// first: the background's for an entry's backgroundCount units, then the
// icons' for its iconCount units. A read that finds fewer than 3 bytes stores
// what it found, and nothing is read from that input again; a unit whose read
// stored nothing repeats the pixel buffer, which every entry starts at zero.
std::string composedBar(const std::string& background, const std::string& icons);
