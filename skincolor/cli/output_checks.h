// What stands at each place a run would write, looked at once for the whole
// run before anything is written: the rules every place follows, and the
// skin folder's places of every skin.
#pragma once

#include "cli/skin_plan.h"
#include "cli/templates.h"
#include "driver/skin_request.h"
#include "platform/file_system.h"
#include "utils/result.h"

#include <string>
#include <vector>

// Why an output cannot take the place of what stands there (a folder, a
// device, a read-only file), or none.
Problem outputPlaceProblem(const EntryFacts& place);

// A failed output when `path` (absolute, or joined to the current folder)
// is longer than the system takes; fine where it sets no limit.
Outcome checkPathLength(FileSystem& fs, const std::string& path);

// A failed output when what stands at the file's place cannot take it, or
// its path is too long.
Outcome checkPlace(FileSystem& fs, const PlannedFile& file);

// A failed output when a file the skins of `plans` put in the work folder
// of `folder` has a path too long for the system (the longest title's are
// the longest); fine where it sets no limit.
Outcome checkWorkPaths(FileSystem& fs, const std::string& folder, const std::vector<SkinPlan>& plans);

// Bad input when the two templates, as they were read, are one file.
Outcome checkTemplatesApart(const TemplateFiles& templates);

// Plans every skin (`plans` holds one plan a skin, in order) into the skin
// folder: each output of the skin, in the order they are published, at its
// place there (one status call each; `templates` as they were read). Fine
// when all may be written;
// otherwise the first problem: bad input when the two templates are one
// file, when a template is also an output of these skins (a link or a
// second name of it); a failed output when a folder or a device stands in
// an output's place, an earlier output is read-only, or a place or a file
// of the work folder has a path too long for the system.
Outcome planSkinFolder(FileSystem& fs, const std::string& skinFolder, const TemplateFiles& templates,
                       std::vector<SkinPlan>& plans);
