// One skin from its plan to its folder, whole or not at all.
#pragma once

#include "cli/skin_plan.h"
#include "driver/make_skin.h"
#include "platform/file_system.h"
#include "transaction/work_folder.h"
#include "utils/result.h"

// Makes the skin in memory from the run's templates into the plan's bytes,
// and publishes every planned file as one step (see transaction/publish.h)
// into the work folder's folder: a skin folder's outputs, or what a Corvane
// skin folder holds of them (see install.h). A link at a place is moved
// aside, never written through. When any step fails the folder keeps its
// earlier files, and the outcome says why. The run's last skin (`last`)
// takes the templates, which no skin after it needs: its icon bar is made
// over the icon template's own bytes.
Outcome writeSkin(FileSystem& fs, const WorkFolder& work, SkinTemplates& templates, bool last, SkinPlan& plan);
