// The option a mistyped one was probably meant to be.
#pragma once

#include <string>

// The known long option nearest to `option` (at most two letters typed
// wrong, left out, added or swapped with their neighbour), or empty when
// none is that near.
std::string closeOption(const std::string& option);
