#include "utils/text_output.h"

#include <cstring>

namespace {

// Held at most before it is handed on, as a C library buffers a file.
const std::size_t heldBytes = 4096;

void append(TextOutput& out, const char* bytes, std::size_t size)
{
    if (out.failed)
        return;
    if (out.before != nullptr && out.sink != nullptr)
        flushOutput(*out.before);
    out.text.append(bytes, size);
    if (out.sink == nullptr)
        return;
    if (out.text.size() >= heldBytes || (out.eachLine && !out.text.empty() && out.text.back() == '\n'))
        flushOutput(out);
}

} // namespace

TextOutput& operator<<(TextOutput& out, const std::string& text)
{
    append(out, text.data(), text.size());
    return out;
}

TextOutput& operator<<(TextOutput& out, const char* text)
{
    append(out, text, std::strlen(text));
    return out;
}

TextOutput& operator<<(TextOutput& out, char c)
{
    append(out, &c, 1);
    return out;
}

bool flushOutput(TextOutput& out)
{
    if (out.sink != nullptr && !out.failed && !out.text.empty() && !out.sink->write(out.text.data(), out.text.size()))
        out.failed = true;
    if (out.sink != nullptr)
        out.text.clear();
    return !out.failed;
}
