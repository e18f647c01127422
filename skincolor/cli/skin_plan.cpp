#include "cli/skin_plan.h"

#include "cli/report.h"
#include "driver/skin_texts.h"
#include "platform/platform_rules.h"

namespace {

// A place as the system compares names.
std::string placeKey(int side, const std::string& place)
{
    std::string key = std::to_string(side) + ":" + place;
    if (namesIgnoreCase) {
        for (char& c : key) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

} // namespace

bool publishedBefore(const std::vector<SkinPlan>& plans, size_t count, int side, const std::string& place)
{
    const std::string key = placeKey(side, place);
    for (size_t i = 0; i < count && i < plans.size(); ++i) {
        for (const PlannedFile& file : plans[i].files) {
            if (placeKey(file.side, file.place) == key)
                return true;
        }
    }
    return false;
}

const std::string& plannedBytes(const SkinPlan& plan, const PlannedFile& file)
{
    return file.kept ? plan.keptColors : skinFile(plan.bytes, file.output);
}

std::uintmax_t plannedSize(const SkinPlan& plan, const PlannedFile& file)
{
    // No output is made empty.
    const std::string& bytes = plannedBytes(plan, file);
    return file.kept || !bytes.empty() ? bytes.size() : outputSize(file.output, plan.skin.title);
}

std::string plannedLines(const SkinPlan& plan, const char* verb)
{
    std::string lines;
    for (const OutputFile& output : outputFiles) {
        for (const PlannedFile& file : plan.files) {
            if (file.side == skinFolderSide && file.output == output.output)
                lines += fileLine(verb, file.path, plannedSize(plan, file), std::string());
        }
    }
    for (const PlannedFile& file : plan.files) {
        if (file.side == installFolderSide)
            lines += fileLine(verb, file.path, plannedSize(plan, file), file.note);
    }
    return lines;
}
