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
