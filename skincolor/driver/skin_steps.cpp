#include "driver/skin_steps.h"

#include "driver/icon_mask.h"
#include "driver/skin_files.h"
#include "paint/icon_tile.h"
#include "paint/message_window.h"
#include "paint/pixel_writer.h"

#include <algorithm>
#include <cstring>

namespace {

// A bitmap of `size` bytes in `bytes`, painted over by `paint`; it keeps
// exactly the bytes painted. Only a string shorter than the bitmap takes
// zeros first, for what it lacks: a string cannot grow otherwise.
template <typename Paint>
void makeBitmap(int size, Paint paint, std::string& bytes)
{
    bytes.resize(static_cast<std::size_t>(size));
    unsigned char* start = reinterpret_cast<unsigned char*>(&bytes[0]);
    Canvas out = canvasOver(start, bytes.size());
    paint(out);
    bytes.resize(bytesSince(out, start));
}

// The first `count` bytes of a template, zeros for what it lacks.
void putTemplateHead(Canvas& out, const char* head, std::size_t headSize, int count)
{
    const std::size_t copied = std::min(headSize, static_cast<std::size_t>(count));
    putRepeated(out, reinterpret_cast<const unsigned char*>(head), static_cast<int>(copied), 1);
    const unsigned char zero = 0;
    putRepeated(out, &zero, 1, count - static_cast<int>(copied));
}

// Over `to`, a whole bar, the units of `from`, another, that the mask takes
// from one side: the glyphs' (`glyphs`) or the background's.
void putMaskUnits(const unsigned char* from, unsigned char* to, bool glyphs)
{
    std::size_t at = 0;
    for (const MaskRun& run : iconMaskRuns) {
        const std::size_t background = static_cast<std::size_t>(run.backgroundCount) * bytesPerPixel;
        const std::size_t glyph = static_cast<std::size_t>(run.iconCount) * bytesPerPixel;
        if (glyphs)
            std::memcpy(to + at + background, from + at + background, glyph);
        else
            std::memcpy(to + at, from + at, background);
        at += background + glyph;
    }
}

} // namespace

void makeMessageWindow(const char* head, std::size_t headSize, const Palette& palette, std::string& bytes)
{
    makeBitmap(
        messageWindowSize,
        [&](Canvas& out) {
            putTemplateHead(out, head, headSize, messageHeaderCopy);
            paintMessageWindow(out, palette);
        },
        bytes);
}

// The tile is painted once, and copied for the six others.
void makeIconStrip(const char* head, std::size_t headSize, const Palette& palette, std::string& bytes)
{
    makeBitmap(
        iconStripSize,
        [&](Canvas& out) {
            putTemplateHead(out, head, headSize, iconsHeaderCopy);
            const unsigned char* tile = out.at;
            paintIconTile(out, palette.fore, palette.back);
            for (int copy = 1; copy < tileCount; ++copy) {
                putRawPixels(out, palette.keyColor, separatorPixels);
                putRepeated(out, tile, tileBytes, 1);
            }
        },
        bytes);
}

// Two whole inputs, as the in-memory generator always has: the strip in one
// copy, and the glyphs' units over it, run by run. Otherwise every run of
// the mask in turn, which knows what an input cut short gives.
void makeIconBar(BarInput strip, BarInput icons, std::string& bytes)
{
    const std::size_t whole = static_cast<std::size_t>(iconStripSize);
    if (strip.size >= whole && icons.size >= whole) {
        bytes.assign(reinterpret_cast<const char*>(strip.bytes), whole);
        putMaskUnits(icons.bytes, reinterpret_cast<unsigned char*>(&bytes[0]), true);
        return;
    }
    makeBitmap(
        iconStripSize,
        [&](Canvas& out) {
            int unit = 0;
            for (const MaskRun& run : iconMaskRuns)
                unit += compositeRun(out, strip, icons, unit, run.backgroundCount, run.iconCount);
        },
        bytes);
}

void makeIconBarOverIcons(BarInput strip, std::string& icons)
{
    putMaskUnits(strip.bytes, reinterpret_cast<unsigned char*>(&icons[0]), false);
}
