#include "paint/icon_tile.h"

#include "paint/icon_tile_runs.h"
#include "paint/palette.h"

void paintIconTile(Canvas& out, Rgb fore, Rgb back)
{
    // The tile's fixed colors are the palette's roles of the same names.
    Palette palette = makePalette(fore, back);
    artwork::putRows(out, palette, iconTile::tileRuns);
}
