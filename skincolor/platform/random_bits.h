// Bits that no other run can foresee, for the ids a run gives the files it
// leaves in a folder: one file a platform (random_posix.cpp,
// random_win32.cpp).
#pragma once

#include <cstdint>

// 64 bits from the system's source of randomness.
std::uint64_t systemRandomBits();
