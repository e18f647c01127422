// What stands in the skin folder at each output's name, looked at once for
// the whole run before anything is written.
#pragma once

#include "checks/result.h"
#include "driver/skin_request.h"
#include "platform/file_system.h"

#include <string>
#include <vector>

// For one skin, the entry at each output's place, in the order of
// expectedOutputs.
typedef std::vector<EntryFacts> OutputPlaces;

// Why an output cannot take the place of what stands there (a folder, a
// device, a read-only file), or empty.
std::string outputPlaceProblem(const EntryFacts& place);

// A failed output when `path` (absolute, or joined to the current folder)
// is longer than the system takes; fine where it sets no limit.
Outcome checkPathLength(FileSystem& fs, const std::string& path);

// The longest of the skins' titles, whose files have the longest paths.
std::string longestTitle(const std::vector<SkinRequest>& skins);

// Bad input when the two templates of the skin folder are one file.
Outcome checkTemplatesApart(FileSystem& fs, const std::string& skinFolder);

// Looks at every output's place of every skin (one status call each).
// Fine when all may be written, with `places` filled; otherwise the first
// problem: bad input when the two templates are one file, when a template
// is also an output of these skins (a link or a second name of it); a failed
// output when a folder or a device stands in an output's place, an
// earlier output is read-only, or a place or a file of the skin folder's
// work folder has a path too long for the system.
Outcome checkOutputPlaces(FileSystem& fs, const std::string& skinFolder, const std::vector<SkinRequest>& skins,
                          std::vector<OutputPlaces>& places);
