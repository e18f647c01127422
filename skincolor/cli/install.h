// Placing a skin into a Corvane skin folder (--install) and making it that
// skin's active colors (--activate). Such a run reads the templates from
// the skin folder and writes only into the Corvane skin folder, with the
// same staged moves as a run that writes into the skin folder.
//
// A Corvane skin keeps its bitmaps in Imagez and its color files in Color;
// Color/files.xml is the active one. Installing TITLE writes
// Imagez/message-window-TITLE.bmp, Imagez/icons-TITLE.bmp, Color/TITLE.xml
// and TITLE.bat. Activating also replaces Color/files.xml with a copy of
// TITLE.xml. Since activating, or running TITLE.bat, replaces files.xml,
// the skin's files.xml is kept as Color/files-original.xml while none is
// there yet, unless a file in Color holds the very same bytes: then that
// file keeps them, and the run names it.
#pragma once

#include "checks/result.h"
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

// What installing one skin writes, in the order it is moved, and what the
// run says of the skin's own colors beside the files.
struct PlacedSkin {
    std::vector<PlacedFile> files;
    std::string colorsNote; // empty, or a line on why files.xml is not kept
};

struct InstallRun {
    std::string folder; // the Corvane skin folder
    bool activate;      // this skin becomes the active colors
    bool lastOfPack;    // ... as the last skin of a pack, which is said
};

// The files installing `title` writes: the bitmaps, the color file, the
// batch file, then the original files.xml kept (when it is kept) and, to
// activate it, the new files.xml. A failed output when the skin's colors,
// to be kept, cannot be looked at, or when files-original.xml is something
// other than a plain file.
Outcome installedFiles(FileSystem& fs, const InstallRun& run, const std::string& title, PlacedSkin& placed);

// The Corvane skin folder is a folder that can be read, and not the skin
// folder itself; otherwise bad input.
Outcome checkInstallFolder(FileSystem& fs, const std::string& skinFolder, const std::string& folder);

// Looks at every place the skins would take in the Corvane skin folder,
// before anything is written (the last skin activated, when `activate`).
// Fine when all may be written; otherwise the first problem: a failed output when Imagez
// or Color is not a folder, or a place cannot take its file.
Outcome checkInstallPlaces(FileSystem& fs, const std::string& folder, const std::vector<SkinRequest>& skins, bool activate);

// The publication of the skin's files into the Corvane skin folder: its
// outputs that a Corvane skin holds, the copy that keeps files.xml when it
// is kept, the new files.xml to activate it, and Imagez and Color where
// they are missing; `placed` says what they are. A failed output when a
// place cannot be looked at or the colors to keep cannot be read.
Outcome stageInstall(FileSystem& fs, const SkinFiles& files, const InstallRun& run, const std::string& title,
                     Publication& publication, PlacedSkin& placed);
