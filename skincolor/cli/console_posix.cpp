// The console elsewhere: a terminal outlives the programs run in it.
#include "cli/console.h"

bool consoleOpenedForThisRun()
{
    return false;
}
