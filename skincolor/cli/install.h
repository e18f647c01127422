// Placing a skin into a Corvane skin folder (--install) and making it that
// skin's active colors (--activate), with the same staged moves as the
// skin folder's own outputs.
//
// A Corvane skin keeps its bitmaps in Imagez and its color files in Color;
// Color/files.xml is the active one. Installing TITLE writes
// Imagez/message-window-TITLE.bmp, Imagez/icons-TITLE.bmp, Color/TITLE.xml
// and TITLE.bat. Activating also replaces Color/files.xml with a copy of
// TITLE.xml; the first files.xml ever replaced is kept as
// Color/files-original.xml, which nothing writes again, unless it is a
// fragment this program wrote (for any title): then there is nothing of
// the skin's own to keep.
#pragma once

#include "utils/result.h"
#include "driver/make_skin.h"
#include "driver/skin_request.h"
#include "transaction/publish.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// One file that installing writes, or would.
struct PlacedFile {
    std::string path;
    std::uintmax_t size;
    std::string note; // what the file is, when its name does not say
};

struct InstallRun {
    const WorkFolder* work; // the Corvane skin folder's own lock and work folder
    bool activate;          // this skin becomes the active colors
    bool lastOfPack;        // ... as the last skin of a pack, which is said
};

// The files installing `title` into `folder` writes, in the order they are
// moved: the bitmaps, the color file, the batch file, then, to activate
// it, the original files.xml kept (when it has never been kept) and the new
// files.xml.
// A failed output when the skin's colors, to be kept, cannot be looked at,
// or when files-original.xml is something other than a plain file.
Outcome installedFiles(FileSystem& fs, const std::string& folder, const std::string& title, bool activate,
                       bool lastOfPack, std::vector<PlacedFile>& files);

// The Corvane skin folder is a folder that can be read, and not the skin
// folder itself; otherwise bad input.
Outcome checkInstallFolder(FileSystem& fs, const std::string& skinFolder, const std::string& folder);

// Looks at every place the skins would take in the Corvane skin folder,
// before anything is written (the last skin activated, when `activate`).
// Fine when all may be written; otherwise the first problem: a failed output when Imagez
// or Color is not a folder, or a place cannot take its file.
Outcome checkInstallPlaces(FileSystem& fs, const std::string& folder, const std::vector<SkinRequest>& skins, bool activate);

// Adds to `publication` (as its second side) the skin's outputs that a
// Corvane skin holds and, to activate it, a copy of the skin's own
// files.xml the first time, both flushed to the disk before they are
// published, and Imagez and Color where they are missing; `placed` lists
// the files. False, with the reason on `err`, when a place cannot be
// looked at or the colors to keep cannot be read.
bool stageInstall(FileSystem& fs, const SkinFiles& files, const InstallRun& run, const std::string& title,
                  Publication& publication, std::vector<PlacedFile>& placed, std::ostream& err);
