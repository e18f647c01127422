// What stands at each place a run would write, looked at once for the whole
// run before anything is written: the rules every place follows, and the
// skin folder's places of every skin.
#pragma once

#include "cli/skin_plan.h"
#include "platform/file_system.h"
#include "utils/result.h"

#include <string>
#include <vector>

// Why an output cannot take the place of what stands there (a folder, a
// device, a read-only file), or empty.
std::string outputPlaceProblem(const EntryFacts& place);

// A failed output when `path` (absolute, or joined to the current folder)
// is longer than the system takes; fine where it sets no limit.
Outcome checkPathLength(FileSystem& fs, const std::string& path);

// A failed output when what stands at the file's place cannot take it, or
// its path is too long.
Outcome checkPlace(FileSystem& fs, const PlannedFile& file);

// Plans the skin folder's side of every skin (`plans` holds one plan a
// skin, in order): each output of the skin, in the order they are
// published, at its place there (one status call each). The problems are
// those that planSkins names for the skin folder.
Outcome planSkinFolder(FileSystem& fs, const std::string& skinFolder, std::vector<SkinPlan>& plans);
