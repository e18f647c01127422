#include "message_window.h"

void paintMessageWindow(std::ostream& out, const Palette& palette)
{
    (void)out;
    (void)palette;
}
