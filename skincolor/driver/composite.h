// Lays the template's icon glyphs over the painted backgrounds, unit by unit.
#pragma once

#include <istream>
#include <ostream>

// Writes backgroundCount units (3 bytes each) taken from `background`, then
// iconCount units taken from `icons` (two streams of their own). Every output
// unit consumes one unit of each input, so all three streams stay at the same
// offset. At the end of an input, or at a read error, which ends it as its
// end does, a unit repeats what the output buffer last held.
void compositeRun(std::ostream& output, std::istream& background, std::istream& icons,
                  int backgroundCount, int iconCount);
