// The background behind one icon of the icon bar: a shaded sphere in the fore
// color with the end of a fore and back bar behind it.
#pragma once

#include "paint/color.h"
#include "paint/pixel_writer.h"

// Appends one tile: 29 rows of 32 pixels, 2,784 bytes, bottom row first.
void paintIconTile(Canvas& out, Rgb fore, Rgb back);
