// Placing a skin into a Corvane skin folder (--install) and making it that
// skin's active colors (--activate): the Corvane skin folder's side of each
// skin's plan (see skin_plan.h for what goes where), published with the
// skin folder's own outputs as one step.
#pragma once

#include "cli/skin_plan.h"
#include "platform/file_system.h"
#include "utils/result.h"

#include <string>
#include <vector>

// The Corvane skin folder is a folder that can be read, and not the skin
// folder itself; otherwise bad input.
Outcome checkInstallFolder(FileSystem& fs, const std::string& skinFolder, const std::string& folder);

// Plans the Corvane skin folder's side of every skin (`plans` holds one
// plan a skin, in order, their skin folder's side planned), the last one
// activated when `folders.activate`. The problems are those that planSkins
// names for the Corvane skin folder.
Outcome planInstall(FileSystem& fs, const RunFolders& folders, std::vector<SkinPlan>& plans);
