// What a run will write for each skin, worked out once, in the check phase,
// before anything is written: for each file its output, its place and what
// stood there; later, as each skin is written, its bytes. Writing,
// installing, publishing and the report all read the plan.
#pragma once

#include "driver/make_skin.h"
#include "driver/skin_request.h"
#include "platform/file_system.h"

#include <cstdint>
#include <string>
#include <vector>

struct PlannedFile {
    Output output;        // whose bytes it takes (files.xml: the XML fragment's)
    char kind;            // the place, by kind (transaction/journal.h) and `title`
    std::string title;    // empty for files.xml and files-original.xml
    std::string place;    // in the folder the run writes, '/' between its parts
    std::string path;     // the place as messages and the file system take it
    EntryFacts standing;  // what stood there when the run looked, or what an earlier skin of the run put there
    bool kept;            // the copy that keeps the skin's own colors: it takes the plan's keptColors
    EntryFacts like;      // whose permissions (and owner) the new file keeps: what stood there, or files.xml
    std::string note;     // what the file is, when its name does not say
};

struct SkinPlan {
    SkinRequest skin;
    std::vector<PlannedFile> files;   // in the order they are published
    std::vector<std::string> folders; // Imagez and Color, to make first where they are missing
    bool durable;                     // it activates the skin (see transaction/publish.h)
    std::string colorsNote;           // empty, or a line on why files.xml is not kept
    std::string keptColors;           // the skin's own files.xml, read when it was looked at, when it is kept
    SkinFiles bytes;                  // the outputs, once made
};

// Where a run's skins go, as the arguments say.
struct RunFolders {
    std::string skin;    // the skin folder, which holds the templates; empty: the working directory
    std::string install; // the Corvane skin folder, or empty
    bool activate;       // the last skin becomes the Corvane skin's active colors
    bool pack;           // the skins come from a batch file
};

// The one folder a run writes: the Corvane skin folder when installing
// (the skin folder, which holds the templates, is then only read: it may
// be read-only), otherwise the skin folder.
const std::string& writtenFolder(const RunFolders& folders);

// The file of the last plan before `plans[count]` that publishes `place`
// (letter case aside where the system sets it aside), with its size in
// `size`; null when none does.
const PlannedFile* publishedBefore(const std::vector<SkinPlan>& plans, size_t count, const std::string& place,
                                   std::uintmax_t& size);

// The bytes of a planned file, once made.
const std::string& plannedBytes(const SkinPlan& plan, const PlannedFile& file);

// Its size: that of its bytes once they are made; before, what they will
// come to.
std::uintmax_t plannedSize(const SkinPlan& plan, const PlannedFile& file);

// The plan's files, a line each ("wrote 'PATH' (N bytes)"), then the note
// on the skin's colors: a skin folder's outputs in the order of the outputs
// table, a Corvane skin folder's files in the order they are published.
std::string plannedLines(const SkinPlan& plan, const char* verb);
