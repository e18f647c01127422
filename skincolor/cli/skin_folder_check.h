// Whether the folder given to --install is a Corvane skin, before anything
// is written: a folder of skins, or any other, would otherwise get Imagez,
// Color and the batch files of a skin it is not.
#pragma once

#include "utils/result.h"
#include "platform/file_system.h"

#include <string>

// Fine when `folder` holds Color/files.xml or Imagez (whatever is wrong
// with them is said when their places are checked), or the work folder of
// a run that the next one settles, when these cannot be looked at (the run
// says why later), or when `makeNew` (--new-skin) asks for a new skin
// there; otherwise bad input saying what a skin folder holds.
Outcome checkIsSkinFolder(FileSystem& fs, const std::string& folder, bool makeNew);
