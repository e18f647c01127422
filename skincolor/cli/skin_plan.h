// What a run will write for each skin, worked out once, in the check phase,
// before anything is written: for each file its output, its folder, its
// place and what stood there; later, as each skin is written, its bytes.
// Writing, installing, publishing and the report all read the plan.
#pragma once

#include "driver/make_skin.h"
#include "driver/skin_request.h"
#include "platform/file_system.h"
#include "utils/result.h"

#include <cstdint>
#include <string>
#include <vector>

// The folders a run changes, as the sides of a publication
// (transaction/publish.h).
constexpr int skinFolderSide = 0;
constexpr int installFolderSide = 1; // the Corvane skin folder of --install

struct PlannedFile {
    Output output;        // whose bytes it takes (files.xml: the XML fragment's)
    int side;             // skinFolderSide or installFolderSide
    std::string place;    // in that folder, '/' between its parts
    std::string path;     // the place as messages and the file system take it
    EntryFacts standing;  // what stood there when the run looked, or what an earlier skin of the run put there
    bool durable;         // the skin's active colors and the copy of its own: flushed before they are published
    bool kept;            // the copy that keeps the skin's own colors: it takes the plan's keptColors
    std::string note;     // what the file is, when its name does not say
};

struct SkinPlan {
    SkinRequest skin;
    std::vector<PlannedFile> files;   // in the order they are published
    std::vector<std::string> folders; // to make in the Corvane skin folder first (Imagez, Color), where missing
    SkinFiles bytes;                  // the outputs, once made
    std::string keptColors;           // the skin's own files.xml, read when it was looked at, when it is kept
};

// Where a run's skins go, as the arguments say.
struct RunFolders {
    std::string skin;    // the skin folder; empty: the working directory
    std::string install; // the Corvane skin folder, or empty
    bool activate;       // the last skin becomes the Corvane skin's active colors
    bool pack;           // the skins come from a batch file
};

// Looks at every place of every skin, in both folders, and plans each
// skin: fine when all may be written; otherwise the first problem.
//
// In the skin folder: bad input when the two templates are one file, or
// when a template is also an output of these skins (a link or a second
// name of it); a failed output when a folder or a device stands in an
// output's place, an earlier output is read-only, or a place or a file of
// the work folder has a path too long for the system.
//
// In the Corvane skin folder, the skin folder's outputs but the strip:
// Imagez/message-window-TITLE.bmp, Imagez/icons-TITLE.bmp, Color/TITLE.xml
// and TITLE.bat, and to activate the last skin a copy of its fragment as
// Color/files.xml, after keeping the files.xml it replaces as
// Color/files-original.xml the first time (unless it is a fragment this
// program wrote, for any title: then there is nothing of the skin's own to
// keep). A failed output when Imagez or Color is not a folder, a place
// cannot take its file, the colors to keep cannot be looked at, or
// files-original.xml is something other than a plain file.
Outcome planSkins(FileSystem& fs, const RunFolders& folders, const std::vector<SkinRequest>& skins,
                  std::vector<SkinPlan>& plans);

// Whether a plan before `plans[count]` publishes `place` on `side` (letter
// case aside where the system sets it aside).
bool publishedBefore(const std::vector<SkinPlan>& plans, size_t count, int side, const std::string& place);

// The bytes of a planned file, once made.
const std::string& plannedBytes(const SkinPlan& plan, const PlannedFile& file);

// Its size: that of its bytes once they are made; before, what they will
// come to.
std::uintmax_t plannedSize(const SkinPlan& plan, const PlannedFile& file);

// The plan's files, a line each ("wrote 'PATH' (N bytes)"): the skin
// folder's in the order of the outputs table, then the Corvane skin
// folder's in the order they are published.
std::string plannedLines(const SkinPlan& plan, const char* verb);
