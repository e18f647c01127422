// The sample skin's message window template, 185 x 117.
#pragma once

#include <string>

// The whole file, 65,106 bytes. The skin keeps its header, its bottom row
// and the first 20 pixels of the row above; the rest only shows what the
// template looks like.
std::string messageBaseBitmap();
