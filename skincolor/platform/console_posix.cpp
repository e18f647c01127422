// The console elsewhere: a terminal outlives the programs run in it.
#include "platform/console.h"
#include "platform/standard_descriptors.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool consoleOpenedForThisRun()
{
    return false;
}

bool standardInputReadable()
{
    struct stat facts;
    // A closed descriptor makes fstat fail; a folder can be opened as input, but read fails on it.
    return fstat(STDIN_FILENO, &facts) == 0 && !S_ISDIR(facts.st_mode);
}

long readStandardInput(char* to, std::size_t most)
{
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, to, most);
        // A signal that comes before any byte gives EINTR, so the read is made again; 0 is the end
        // of input.
        if (n >= 0 || errno != EINTR)
            return n < 0 ? -1 : static_cast<long>(n);
    }
}

long writeStandardDescriptor(int descriptor, const char* bytes, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::write(descriptor, bytes, size);
        // A short count goes back as it is: DescriptorSink's loop writes the rest.
        if (n >= 0 || errno != EINTR)
            return n < 0 ? -1 : static_cast<long>(n);
    }
}

bool standardOutputIsTerminal()
{
    return isatty(STDOUT_FILENO) == 1;
}
