/*
 * Defines the one table of mask runs that compositing walks in order.
 */
#include "icon_mask.h"

const MaskRun iconMaskRuns[iconMaskRunCount] = {};
