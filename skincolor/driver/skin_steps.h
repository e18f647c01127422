// The steps a skin is made of, shared by the dialog's file-by-file driver
// and the in-memory generator: each makes one bitmap's bytes from bytes it
// is given, so the two differ only in where those come from and go.
#pragma once

#include "driver/composite.h"
#include "paint/palette.h"

#include <cstddef>
#include <string>

// Each bitmap step makes its bytes in `bytes`, whatever it held before: a
// string that holds the bitmap's size already (an earlier skin's) is painted
// over where it stands, with no allocation and no zeros laid down first.

// The message window: the first messageHeaderCopy bytes of the template
// (`head`, `headSize` of them; zero bytes for what it lacks, so the painted
// pixels keep their offsets), then the picture.
void makeMessageWindow(const char* head, std::size_t headSize, const Palette& palette, std::string& bytes);

// The background strip: the icon template's header (zeros for what it
// lacks), then seven tiles with a key color row between them.
void makeIconStrip(const char* head, std::size_t headSize, const Palette& palette, std::string& bytes);

// The icon bar: every run of the mask, the template's glyphs over the strip
// (neither input may lie in `bytes`).
void makeIconBar(BarInput strip, BarInput icons, std::string& bytes);

// The same bar made over a whole icon template's own bytes, `icons`
// (iconStripSize of them, which become the bar's): the strip's units where
// the mask takes the background; the glyphs stay where they stand. The
// strip, whole too, may not lie in `icons`.
void makeIconBarOverIcons(BarInput strip, std::string& icons);
