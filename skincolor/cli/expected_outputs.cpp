/*
 * Lists the five outputs of a title with their sizes; the two texts are built in full just to be
 * measured.
 */
#include "cli/expected_outputs.h"

#include "driver/skin_files.h"
#include "driver/skin_texts.h"

std::vector<ExpectedOutput> expectedOutputs(const std::string& title)
{
    return {
        {messageWindowName(title), messageWindowSize},
        {iconStripName, iconStripSize},
        {batchFileName(title), batchText(title).size()},
        {xmlFileName(title), xmlText(title).size()},
        {iconBarName(title), iconStripSize},
    };
}
