// The steps a skin is made of, shared by the dialog's file-by-file driver
// and the in-memory generator: each borrows the streams it is given, so the
// two differ only in what the streams are.
#pragma once

#include "paint/palette.h"

#include <istream>
#include <ostream>

// Copies the first `count` bytes of the template (at most the message
// window's copy, the longer one). What a missing or short template cannot
// supply is written as zero bytes, so the painted pixels after the copy keep
// their offsets.
void copyTemplateHead(std::istream& from, std::ostream& to, int count);

// The background strip after its header: seven tiles with a key color row
// between them.
void paintIconStrip(std::ostream& out, const Palette& palette);

// The icon bar: every run of the mask, the template's glyphs over the strip.
void composeIconBar(std::ostream& out, std::istream& strip, std::istream& icons);
