#include "support/composite_model.h"

#include "driver/icon_mask.h"

#include <algorithm>
#include <cstddef>

namespace {

struct Input {
    const std::string& bytes;
    std::size_t at;
    bool exhausted;

    void read(unsigned char* buffer)
    {
        if (exhausted)
            return;
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - at);
        for (std::size_t i = 0; i < n; ++i)
            buffer[i] = static_cast<unsigned char>(bytes[at + i]);
        at += n;
        exhausted = n < 3;
    }
};

} // namespace

std::string composedBar(const std::string& background, const std::string& icons)
{
    Input fromBackground{background, 0, false}, fromIcons{icons, 0, false};
    std::string out;
    for (const MaskRun& run : iconMaskRuns) {
        unsigned char pixel[3] = {0, 0, 0}, scratch[3] = {0, 0, 0};
        for (int i = 0; i < run.backgroundCount + run.iconCount; ++i) {
            const bool fromIcon = i >= run.backgroundCount;
            fromBackground.read(fromIcon ? scratch : pixel);
            fromIcons.read(fromIcon ? pixel : scratch);
            out.append(reinterpret_cast<const char*>(pixel), 3);
        }
    }
    return out;
}
