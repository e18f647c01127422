// One skin from its plan to its folders, whole or not at all.
#pragma once

#include "cli/skin_plan.h"
#include "driver/make_skin.h"
#include "platform/file_system.h"
#include "transaction/work_folder.h"
#include "utils/result.h"

#include <ostream>

// Makes the skin in memory from the run's templates into the plan's bytes,
// and publishes every planned file as one step (see transaction/publish.h):
// the skin folder's outputs, then the Corvane skin folder's (`install`,
// null when the run installs nothing). A link at a place is moved aside,
// never written through. When any step fails both folders keep their
// earlier files; publishing says why on `err` itself, and the outcome is a
// failed output with no problem of its own.
Outcome writeSkin(FileSystem& fs, const WorkFolder& work, const WorkFolder* install, const SkinTemplates& templates,
                  SkinPlan& plan, std::ostream& err);
