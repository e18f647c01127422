/*
 * Paints the message window by passing its item table to the shared artwork painter.
 */
#include "paint/message_window.h"

#include "paint/message_window_rows.h"

void paintMessageWindow(Canvas& out, const Palette& palette)
{
    // One call for the whole table lets repeated pieces be copied, not blended again.
    artwork::putItems(out, palette, messageWindow::pictureRows);
}
