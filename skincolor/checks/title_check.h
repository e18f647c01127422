// Which titles the command line accepts.
#pragma once

#include <string>

// Empty when the title can name the outputs: not empty, at most
// maxTitleBytes (63) long, not a device name, and a plain file name
// component (no path separator, drive colon, wildcard, quote, angle bracket,
// bar or control character). Otherwise why not.
std::string titleProblem(const std::string& title);
