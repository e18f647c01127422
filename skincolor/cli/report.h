// How skincolor-cli tells the user what it wrote, and about a problem
// (utils/report.h).
#pragma once

#include "utils/report.h"

#include <cstdint>
#include <string>

// A line about one file, for standard output, added to `lines`: "wrote
// 'PATH' (N bytes)", then ": NOTE" when there is one.
void addFileLine(std::string& lines, const char* verb, const std::string& path, std::uintmax_t size,
                 const std::string& note);
