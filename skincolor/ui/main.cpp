// Entry point of the dialog program. The command line and the environment
// are not used.
#include "ui/color_dialog.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return runColorDialog();
}
