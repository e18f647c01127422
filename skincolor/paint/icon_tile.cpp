#include "paint/icon_tile.h"

#include "paint/icon_tile_runs.h"
#include "paint/palette.h"

void paintIconTile(Canvas& out, Rgb fore, Rgb back)
{
    // The tile's fixed colors are the palette's roles of the same names.
    Palette palette = makePalette(fore, back);
    for (const auto& row : iconTile::tileRuns)
        artwork::putItems(out, palette, row);
}
