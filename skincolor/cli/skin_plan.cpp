/*
 * Answers questions about a run's plans: which folder is written, which earlier skin publishes a
 * place, and how many bytes a file has or will have. Sizes can be asked for before or after the
 * bytes are made, so the same lines serve a dry run and a finished write. Plans are only read
 * here.
 */
#include "cli/skin_plan.h"

#include "cli/report.h"
#include "driver/skin_texts.h"
#include "platform/platform_rules.h"

#include <cctype>
#include <cstring>

namespace {

// A place as the system compares names.
std::string placeKey(const std::string& place)
{
    std::string key = place;
    if (namesIgnoreCase) {
        for (char& c : key) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

// Whether the file goes into a Corvane skin folder: its kind is upper case.
bool installed(const PlannedFile& file)
{
    return std::isupper(static_cast<unsigned char>(file.kind)) != 0;
}

} // namespace

const std::string& writtenFolder(const RunFolders& folders)
{
    return folders.install.empty() ? folders.skin : folders.install;
}

const PlannedFile* publishedBefore(const std::vector<SkinPlan>& plans, size_t count, const std::string& place,
                                   std::uintmax_t& size)
{
    const std::string key = placeKey(place);
    // Counts down so that the latest earlier skin wins: count 2 looks at plan 1, then 0. Testing
    // before the decrement keeps the unsigned index from wrapping at 0.
    for (size_t i = count; i-- > 0;) {
        for (const PlannedFile& file : plans[i].files) {
            if (placeKey(file.place) == key) {
                size = plannedSize(plans[i], file);
                return &file;
            }
        }
    }
    return nullptr;
}

const std::string& plannedBytes(const SkinPlan& plan, const PlannedFile& file)
{
    return file.kept ? plan.keptColors : skinFile(plan.bytes, file.output);
}

std::uintmax_t plannedSize(const SkinPlan& plan, const PlannedFile& file)
{
    // No output is made empty.
    const std::string& bytes = plannedBytes(plan, file);
    // Empty bytes therefore mean not made yet, and the size comes from the title; a kept file's
    // size is real even at zero.
    return file.kept || !bytes.empty() ? bytes.size() : outputSize(file.output, plan.skin.title);
}

std::string plannedLines(const SkinPlan& plan, const char* verb)
{
    std::string lines;
    size_t size = plan.colorsNote.size() + 1;
    // 40 covers the punctuation and up to 20 digits of size; longer escaped paths only cost a
    // reallocation.
    for (const PlannedFile& file : plan.files)
        size += std::strlen(verb) + file.path.size() + file.note.size() + 40;
    lines.reserve(size);
    for (const OutputFile& output : outputFiles) {
        for (const PlannedFile& file : plan.files) {
            if (!installed(file) && file.output == output.output)
                addFileLine(lines, verb, file.path, plannedSize(plan, file), std::string());
        }
    }
    for (const PlannedFile& file : plan.files) {
        if (installed(file))
            addFileLine(lines, verb, file.path, plannedSize(plan, file), file.note);
    }
    if (!plan.colorsNote.empty()) {
        lines += plan.colorsNote;
        lines += '\n';
    }
    return lines;
}
