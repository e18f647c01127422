// Which titles the command line accepts.
#pragma once

#include <string>

const int maxTitleBytes = 63; // what the dialog's title field holds

// Empty when the title can name the outputs: not empty, at most 63 bytes,
// and a plain file name component (no path separator, drive colon, wildcard,
// quote, angle bracket, bar or control character). Otherwise why not.
std::string titleProblem(const std::string& title);
