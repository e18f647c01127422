// Refusals that come before anything is written: outputs that would land on
// a template, or on a file of another name.
#pragma once

#include "cli/skin_request.h"

#include <ostream>
#include <string>
#include <vector>

// False, with each problem on `err`, when the two templates are one file,
// when a template is also an output of these skins (a link or a second name
// of it), or when an output's name is the short (8.3) name of another file.
bool outputsSpareOtherFiles(const std::string& skinFolder, const std::vector<SkinRequest>& skins,
                            std::ostream& err);
