/*
 * Takes each entry of the outputFiles table and gives its name and byte count for one title. A
 * nonzero fixedSize is used as it stands; zero means the text is built from the title and
 * measured.
 */
#include "checks/expected_outputs.h"

#include "driver/skin_texts.h"

std::uintmax_t expectedSize(Output output, const std::string& title)
{
    const OutputFile& file = outputFile(output);
    if (file.fixedSize != 0)
        return static_cast<std::uintmax_t>(file.fixedSize);
    return output == Output::batchFile ? batchText(title).size() : xmlText(title).size();
}

std::vector<ExpectedOutput> expectedOutputs(const std::string& title)
{
    std::vector<ExpectedOutput> outputs;
    for (const OutputFile& file : outputFiles)
        outputs.push_back(ExpectedOutput{file.output, outputName(file.output, title), expectedSize(file.output, title)});
    return outputs;
}
