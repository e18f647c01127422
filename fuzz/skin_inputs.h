// What the two targets of the skin generator read off their input: the
// templates, the channels, and the header regions they check.
#pragma once

#include "fuzz/fuzz_support.h"
#include "driver/skin_files.h"
#include "ui/read_channel.h"

#include <cstddef>
#include <string>

// The longest templates a target makes, each more than twice what the
// generators read of it: the message window keeps the message-base
// template's first messageHeaderCopy bytes, the icon bar reads the icons
// template as far as a strip goes (iconStripSize).
constexpr std::size_t longestMessageBase = 1400;
constexpr std::size_t longestTemplate = 45000;
static_assert(longestMessageBase > 2 * messageHeaderCopy && longestTemplate > 2 * iconStripSize,
              "the targets' templates reach past what the generators read");

// A template of the given length (at most longestTemplate): its first bytes
// from the input, the rest a fixed pattern, made once (a loop over each byte
// would have its every comparison traced, at each run).
inline std::string templateBytes(InputBytes& in, std::size_t length, std::size_t fromInput)
{
    static const std::string pattern = [] {
        std::string bytes(longestTemplate, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>((i * 7u + 31u) % 251u);
        return bytes;
    }();
    std::string bytes = in.take(fromInput < length ? fromInput : length);
    const std::size_t taken = bytes.size();
    bytes.append(pattern, taken, length - taken);
    return bytes;
}

// A channel as four bytes, or as the text the dialog's box would hold.
inline int channel(InputBytes& in, bool asText)
{
    if (!asText)
        return static_cast<int>(in.word());
    const std::string text = in.take(in.byte() % 64);
    return readChannel(text.c_str());
}

// The header region of an output: the template's first bytes, zeros where
// the template has none.
inline std::string headerRegion(const std::string& templ, std::size_t count)
{
    std::string region = templ.substr(0, count);
    region.resize(count, '\0');
    return region;
}
