// Planning every skin of a run, in the check phase: the skin folder's side
// (output_checks.h), then the Corvane skin folder's (install.h).
#pragma once

#include "cli/skin_plan.h"
#include "driver/skin_request.h"
#include "platform/file_system.h"
#include "utils/result.h"

#include <vector>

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
