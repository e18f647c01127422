// Which units of the icon bar come from the template's icons.
#pragma once

struct MaskRun {
    int backgroundCount; // units taken from the painted background
    int iconCount;       // then units taken from the template's icons
};

const int iconMaskRunCount = 113;
extern const MaskRun iconMaskRuns[iconMaskRunCount];
