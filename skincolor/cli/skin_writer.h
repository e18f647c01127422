// One skin from request to skin folder, whole or not at all.
#pragma once

#include "cli/install.h"
#include "cli/output_checks.h"
#include "transaction/work_folder.h"
#include "driver/make_skin.h"
#include "driver/skin_request.h"
#include "platform/file_system.h"

#include <ostream>

// Makes the skin in memory from the run's templates and publishes it as
// one step (see transaction/publish.h) into the work folder's folder: the
// bitmaps, the XML fragment, the batch file; with `install`, instead, what
// a Corvane skin folder holds of them (see install.h). A link at an
// output's name is moved aside, never written through. When any step
// fails the folder keeps its earlier files and the reason is on `err`.
// What was written is listed on `out`, a line a file.
bool writeSkin(FileSystem& fs, const WorkFolder& work, const SkinTemplates& templates, const SkinRequest& skin,
               const OutputPlaces& places, const InstallRun* install, std::ostream& out, std::ostream& err);
