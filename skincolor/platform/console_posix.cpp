// The console elsewhere: a terminal outlives the programs run in it.
#include "platform/console.h"

bool consoleOpenedForThisRun()
{
    return false;
}
