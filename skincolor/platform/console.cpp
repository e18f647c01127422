// The program's standard input, output and error, over each platform's
// calls on the descriptors.
#include "platform/console.h"
#include "platform/standard_descriptors.h"

namespace {

struct InputSource : ByteSource {
    long read(char* to, std::size_t most) override { return readStandardInput(to, most); }
};

// Standard output or error: every byte, or false.
struct DescriptorSink : TextSink {
    constexpr explicit DescriptorSink(int descriptor) : fd(descriptor) {}
    bool write(const char* bytes, std::size_t size) override
    {
        while (size > 0) {
            const long n = writeStandardDescriptor(fd, bytes, size);
            if (n <= 0)
                return false;
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }
    const int fd;
};

DescriptorSink outputSink(1), errorSink(2);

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
