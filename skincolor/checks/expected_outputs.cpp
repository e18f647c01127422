#include "checks/expected_outputs.h"

#include "driver/skin_files.h"
#include "driver/skin_texts.h"

std::vector<ExpectedOutput> expectedOutputs(const std::string& title)
{
    return {
        {messageWindowName(title), messageWindowSize, CopiedHeader::messageBase},
        {iconStripName, iconStripSize, CopiedHeader::iconsThroughIconBar},
        {batchFileName(title), batchText(title).size(), CopiedHeader::none},
        {xmlFileName(title), xmlText(title).size(), CopiedHeader::none},
        {iconBarName(title), iconStripSize, CopiedHeader::icons},
    };
}
