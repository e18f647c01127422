// The templates of the skin folder, read once a run.
#pragma once

#include "utils/result.h"
#include "driver/make_skin.h"
#include "platform/file_system.h"

#include <string>

// Reads the two templates of the skin folder once, checks them from the
// very bytes read and keeps what the painters use of them. Every problem,
// as bad input.
Outcome loadTemplates(FileSystem& fs, const std::string& skinFolder, SkinTemplates& templates);
