// The console elsewhere: a terminal outlives the programs run in it.
#include "platform/console.h"

#include <sys/stat.h>
#include <unistd.h>

bool consoleOpenedForThisRun()
{
    return false;
}

bool standardInputReadable()
{
    struct stat facts;
    return fstat(STDIN_FILENO, &facts) == 0 && !S_ISDIR(facts.st_mode);
}
