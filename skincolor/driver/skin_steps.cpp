#include "driver/skin_steps.h"

#include "driver/composite.h"
#include "driver/icon_mask.h"
#include "driver/skin_files.h"
#include "paint/icon_tile.h"
#include "paint/pixel_writer.h"

void copyTemplateHead(std::istream& from, std::ostream& to, int count)
{
    char buffer[messageHeaderCopy] = {};
    from.read(buffer, count);
    to.write(buffer, count);
}

void paintIconStrip(std::ostream& out, const Palette& palette)
{
    for (int tile = 0; tile < tileCount; ++tile) {
        paintIconTile(out, palette.fore, palette.back);
        if (tile + 1 < tileCount)
            putRawPixels(out, palette.keyColor, separatorPixels);
    }
}

void composeIconBar(std::ostream& out, std::istream& strip, std::istream& icons)
{
    for (const MaskRun& run : iconMaskRuns)
        compositeRun(out, strip, icons, run.backgroundCount, run.iconCount);
}
