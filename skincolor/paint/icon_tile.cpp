#include "paint/icon_tile.h"

#include "paint/icon_tile_runs.h"
#include "paint/palette.h"

#include <iterator>

static_assert(std::size(iconTile::tileRuns) == tileRows, "one table row for each row of the tile");
static_assert(artwork::paddedAtTheEnd(iconTile::tileRuns), "a row of the tile ends at its first empty item");

void paintIconTile(Canvas& out, Rgb fore, Rgb back)
{
    // The tile's fixed colors are the palette's roles of the same names.
    Palette palette = makePalette(fore, back);
    artwork::putRows(out, palette, iconTile::tileRuns);
}
