#include "composite.h"

void compositeRun(std::ostream& output, std::istream& background, std::istream& icons,
                  int backgroundCount, int iconCount)
{
    (void)output;
    (void)background;
    (void)icons;
    (void)backgroundCount;
    (void)iconCount;
}
