// SHA-256 of a byte string, as lowercase hex: the digests of the pinned
// outputs, computed in-process on every build.
#pragma once

#include <string>

std::string sha256Hex(const std::string& bytes);
