// One skin to generate: two colors and a title, already checked.
#pragma once

#include "paint/color.h"

#include <string>

struct SkinRequest {
    std::string title;
    Rgb fore;
    Rgb back;
};
