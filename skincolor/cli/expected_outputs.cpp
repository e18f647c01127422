#include "cli/expected_outputs.h"

#include "driver/skin_texts.h"

namespace {

const std::uintmax_t messageWindowSize = 65106; // header and 117 rows of 556 bytes
const std::uintmax_t iconStripSize = 20118;     // header and 209 rows of 96 bytes

} // namespace

std::vector<ExpectedOutput> expectedOutputs(const std::string& title)
{
    return {
        {"message-window-" + title + ".bmp", messageWindowSize},
        {"required-background.bmp", iconStripSize},
        {title + ".bat", batchText(title).size()},
        {title + ".xml", xmlText(title).size()},
        {"icons-" + title + ".bmp", iconStripSize},
    };
}
