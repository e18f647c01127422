// The background behind one icon of the icon bar: a shaded sphere in the fore
// color with the end of a fore and back bar behind it.
#pragma once

#include "paint/color.h"

#include <ostream>

// The tile's rows: one a row of its table (icon_tile_runs.h), and the height
// of each of the icon strip's tiles.
constexpr int tileRows = 29;

// Appends one tile: tileRows rows of 32 pixels, 2,784 bytes, bottom row
// first.
void paintIconTile(std::ostream& out, Rgb fore, Rgb back);
