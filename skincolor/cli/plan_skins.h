// Planning every skin of a run, in the check phase: the skin folder's
// outputs (output_checks.h), or, when installing, the Corvane skin
// folder's files (install.h).
#pragma once

#include "cli/skin_plan.h"
#include "cli/templates.h"
#include "driver/skin_request.h"
#include "platform/file_system.h"
#include "utils/result.h"

#include <vector>

// Looks at every place of every skin in the folder the run writes, and
// plans each skin: fine when all may be written; otherwise the first
// problem, as planSkinFolder and planInstall name them. `templates` are the
// skin folder's, as they were read.
Outcome planSkins(FileSystem& fs, const RunFolders& folders, const TemplateFiles& templates,
                  const std::vector<SkinRequest>& skins, std::vector<SkinPlan>& plans);
