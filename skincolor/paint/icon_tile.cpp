#include "icon_tile.h"

void paintIconTile(std::ostream& out, Rgb fore, Rgb back)
{
    (void)out;
    (void)fore;
    (void)back;
}
