// Placing a skin into a Corvane skin folder (--install) and making it that
// skin's active colors (--activate): the Corvane skin folder's files of
// each skin's plan. Such a run reads the templates from the skin folder
// and writes only into the Corvane skin folder, with the same staged moves
// as a run that writes into the skin folder.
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

#include "cli/skin_plan.h"
#include "platform/file_system.h"
#include "utils/result.h"

#include <string>
#include <vector>

// The Corvane skin folder is a folder that can be read, and not the skin
// folder itself; otherwise bad input.
Outcome checkInstallFolder(FileSystem& fs, const std::string& skinFolder, const std::string& folder);

// Plans every skin (`plans` holds one plan a skin, in order) into the
// Corvane skin folder, the last one activated when `folders.activate`,
// reading the skin's own colors where they are kept. Fine when all may be
// written; otherwise the first problem: a failed output when Imagez or
// Color is not a folder, a place cannot take its file, the colors to keep
// cannot be looked at or read, or files-original.xml is something other
// than a plain file.
Outcome planInstall(FileSystem& fs, const RunFolders& folders, std::vector<SkinPlan>& plans);
