// A skin made in memory: the five outputs as bytes, from the bytes of the two
// templates, for front ends that check everything first and then write
// (the command line, the page). The dialog keeps its file-by-file driver,
// generate_skin.h; both are built on the same steps and give the same bytes.
#pragma once

#include "driver/skin_files.h"
#include "driver/skin_request.h"

#include <array>
#include <cstddef>
#include <string>

// What the painters and compositing use of the two templates, and nothing
// more: the message window's header copy and the icon strip's bytes. A
// template shorter than that keeps what it has.
struct SkinTemplates {
    std::string messageHead; // at most messageHeaderCopy bytes of message-base.bmp
    std::string icons;       // at most iconStripSize bytes of icons.bmp
};

// Takes from the whole files (or their first bytes, at least the amounts
// above) what a skin is made from.
SkinTemplates takeTemplates(const char* messageBase, std::size_t messageBaseSize, const char* icons,
                            std::size_t iconsSize);

// The five outputs' bytes, indexed by Output.
typedef std::array<std::string, outputCount> SkinFiles;

inline const std::string& skinFile(const SkinFiles& files, Output output)
{
    return files[static_cast<std::size_t>(output)];
}

// The skin's outputs, as the dialog's driver would write them from these
// templates, but with the icon bar composed over the strip just made rather
// than one read back from a folder.
SkinFiles makeSkin(const SkinTemplates& templates, const SkinRequest& request);

// The same outputs from templates nothing needs afterwards (a temporary, or
// what a front end moves in for its last skin): a whole icon template's
// bytes become the icon bar's, composed over them where they stand, so the
// bar takes no memory of its own. The templates are left moved from.
SkinFiles makeSkin(SkinTemplates&& templates, const SkinRequest& request);

// The same outputs in `files`, whatever they held: the bitmaps of an earlier
// skin's files are painted over where they stand, with no allocation and no
// zeros laid down first, for a front end that makes skin after skin.
void makeSkin(const SkinTemplates& templates, const SkinRequest& request, SkinFiles& files);
