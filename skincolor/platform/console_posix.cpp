// The console elsewhere: a terminal outlives the programs run in it.
#include "platform/console.h"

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
    return fstat(STDIN_FILENO, &facts) == 0 && !S_ISDIR(facts.st_mode);
}

namespace {

// Standard input, by its descriptor.
struct InputSource : ByteSource {
    long read(char* to, std::size_t most) override
    {
        for (;;) {
            const ssize_t n = ::read(STDIN_FILENO, to, most);
            if (n >= 0 || errno != EINTR)
                return n < 0 ? -1 : static_cast<long>(n);
        }
    }
};

// Standard output or error, by its descriptor.
struct DescriptorSink : TextSink {
    constexpr explicit DescriptorSink(int descriptor) : fd(descriptor) {}
    bool write(const char* bytes, std::size_t size) override
    {
        while (size > 0) {
            const ssize_t n = ::write(fd, bytes, size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }
    const int fd;
};

DescriptorSink outputSink(STDOUT_FILENO), errorSink(STDERR_FILENO);

} // namespace

ByteSource& standardInput()
{
    static InputSource input;
    return input;
}

TextSink& standardOutput()
{
    return outputSink;
}

TextSink& standardError()
{
    return errorSink;
}

bool standardOutputIsTerminal()
{
    return isatty(STDOUT_FILENO) == 1;
}
