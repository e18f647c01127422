// One skin from request to skin folder, whole or not at all.
#pragma once

#include "cli/install.h"
#include "cli/output_checks.h"
#include "cli/staging.h"
#include "driver/make_skin.h"
#include "driver/skin_request.h"
#include "platform/file_system.h"

#include <ostream>

// Makes the skin in memory from the run's templates, writes each output
// into the staging folder, then moves them into the places that
// checkOutputPlaces looked at: the bitmaps, the XML fragment, the batch
// file; with `install`, the copies for the Corvane skin folder after them
// (see install.h). Each move replaces the entry in one step, so a link at
// an output's name is replaced, never written through. When any step fails
// both folders keep their earlier files as they were (a move that fails
// undoes the moves before it), the staged files go, and the reason is on
// `err`. What was written is listed on `out`, a line a file.
bool writeSkin(FileSystem& fs, const Staging& staging, const SkinTemplates& templates, const SkinRequest& skin,
               const OutputPlaces& places, const InstallRun* install, std::ostream& out, std::ostream& err);
