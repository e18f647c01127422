#include "paint/icon_tile.h"

#include "paint/icon_tile_runs.h"
#include "paint/palette.h"
#include "paint/pixel_writer.h"
#include "paint/primitives.h"

namespace {

using iconTile::Run;
using iconTile::Shape;
using iconTile::Source;

Rgb colorOf(const iconTile::Color& color, Rgb fore, Rgb back)
{
    switch (color.source) {
    case Source::fixed:
        return color.fixed;
    case Source::fore:
        return fore;
    case Source::back:
        return back;
    case Source::tint:
        return blend(fore, white, color.weight);
    case Source::mix:
        return blend(fore, back, color.weight);
    case Source::backMix:
        return blend(back, fore, color.weight);
    case Source::blackFore:
        return blend(black, fore, color.weight);
    }
    return color.fixed;
}

// Fixed colors go out raw; everything computed from fore and back passes the
// 10-to-11 rule of putPixels, gradients included.
void putRun(std::ostream& out, const Run& run, Rgb fore, Rgb back)
{
    Rgb color = colorOf(run.color, fore, back);
    switch (run.shape) {
    case Shape::plain:
        if (run.color.source == Source::fixed)
            putRawPixels(out, color, run.count);
        else
            putPixels(out, color, run.count);
        return;
    case Shape::shaded:
        putPixels(out, blend(color, black, run.shade), run.count);
        return;
    case Shape::gradient:
        putGradient(out, color, colorOf(run.to, fore, back), run.count);
        return;
    }
}

} // namespace

void paintIconTile(std::ostream& out, Rgb fore, Rgb back)
{
    for (const auto& row : iconTile::tileRuns)
        for (const Run& run : row)
            putRun(out, run, fore, back);
}
