// The templates of the skin folder, read once a run.
#pragma once

#include "utils/result.h"
#include "driver/make_skin.h"
#include "platform/file_system.h"

#include <array>
#include <string>

// Which file a template is, as its read found it (the one a link at its
// name leads to): what tells a template from an output of the run.
struct TemplateFile {
    std::string path;
    FileIdentity identity = {};
    bool known = false; // read
};

// message-base.bmp, then icons.bmp.
using TemplateFiles = std::array<TemplateFile, 2>;

// Reads the two templates of the skin folder once, checks them from the
// very bytes read and keeps what the painters use of them, and which files
// they are in `files`. Every problem, as bad input.
Outcome loadTemplates(FileSystem& fs, const std::string& skinFolder, SkinTemplates& templates, TemplateFiles& files);
