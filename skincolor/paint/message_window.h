// The 185 x 117 message window picture, painted in the run's colors.
#pragma once

#include "paint/palette.h"
#include "paint/pixel_writer.h"

// Appends the 64,436 bytes from row 1, x 20 to the end of the picture. The
// stream stands after the 670 bytes copied from the template: the header, the
// bottom row and the first 20 pixels of row 1.
void paintMessageWindow(Canvas& out, const Palette& palette);
