#include "key_art.h"

const std::array<const char*, 16> keyArt = {{
    "................",
    "................",
    ".oooooooooooooo.",
    "okkkkkkkkkkkkkko",
    "okkkkBBBBBkkkkko",
    "okkkkBkkkkBkkkko",
    "okkkkBkkkkBkkkko",
    "okkkkBBBBBkkkkko",
    "okkkkBkkkkBkkkko",
    "okkkkBkkkkBkkkko",
    "okkkkBBBBBkkkkko",
    "okkkkkkkkkkkkkko",
    "osssssssssssssso",
    "osssssssssssssso",
    ".oooooooooooooo.",
    "................",
}};

// The sample colors "Ember": the letter in its fore color, the outline in
// its back color, on a light grey cap.
const std::array<ArtColor, 4> keyArtColors = {{
    {'o', 72, 72, 80},
    {'k', 236, 236, 240},
    {'s', 188, 188, 196},
    {'B', 178, 34, 34},
}};
