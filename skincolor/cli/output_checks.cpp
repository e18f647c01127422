#include "cli/output_checks.h"

#include "utils/quoted.h"
#include "platform/folder_path.h"
#include "transaction/journal.h"
#include "driver/skin_files.h"
#include "platform/file_system.h"
#include "platform/platform_rules.h"
#include "transaction/work_folder.h"

#include <utility>

namespace {

// The template that `place` is another name of, or none. Only a file of a
// template's size can be one; a file whose status call said which it is
// is told at once, anything else (a link, or a file on Windows) by a look
// at what it reaches.
const TemplateFile* templateAt(FileSystem& fs, const std::string& place, const EntryFacts& facts,
                               const TemplateFiles& templates)
{
    const bool sized = facts.size == templates[0].identity.size || facts.size == templates[1].identity.size;
    if (facts.kind == EntryKind::missing || (facts.kind == EntryKind::file && !sized))
        return nullptr;
    FileIdentity identity = facts.identity;
    if ((facts.kind != EntryKind::file || !facts.identified) && !fs.fileIdentity(place, identity))
        return nullptr;
    for (const TemplateFile& t : templates) {
        if (t.known && sameFile(t.identity, identity))
            return &t;
    }
    return nullptr;
}

} // namespace

Problem outputPlaceProblem(const EntryFacts& place)
{
    switch (place.kind) {
    case EntryKind::folder:
        return refused("could not be written (a folder is in its place)");
    case EntryKind::other:
        return refused("could not be written (something other than a file is in its place)");
    case EntryKind::file:
        return place.readOnly ? refused("is read-only; it is left as it is") : Problem();
    case EntryKind::missing:
        // Only "not found" is absent: what cannot be looked at may be an
        // earlier output that a failed move could not put back.
        if (place.error == FileError::notFound)
            return Problem();
        return refused("cannot be looked at (" + fileErrorText(place.error) + ")");
    case EntryKind::link:
        break;
    }
    return Problem();
}

Outcome checkPathLength(FileSystem& fs, const std::string& path)
{
    if (longestWindowsPath == 0)
        return fine();
    const std::string absolute = absoluteOf(fs, path);
    if (absolute.size() <= longestWindowsPath)
        return fine();
    return failure(Fault::outputFailed, quotedValue(absolute),
                   "the path is too long for Windows (" + std::to_string(absolute.size()) + " characters)");
}

Outcome checkPlace(FileSystem& fs, const PlannedFile& file)
{
    const Problem problem = outputPlaceProblem(file.standing);
    if (!isFine(problem))
        return failure(Fault::outputFailed, quoted(file.path), problem.text);
    return checkPathLength(fs, file.path);
}

Outcome checkWorkPaths(FileSystem& fs, const std::string& folder, const std::vector<SkinPlan>& plans)
{
    if (longestWindowsPath == 0)
        return fine();
    std::string longest;
    for (const SkinPlan& plan : plans)
        if (plan.skin.title.size() > longest.size())
            longest = plan.skin.title;
    return checkPathLength(fs, longestWorkPath(folder, longest));
}

Outcome checkTemplatesApart(const TemplateFiles& templates)
{
    if (templates[0].known && templates[1].known && sameFile(templates[0].identity, templates[1].identity)) {
        return failure(Fault::badInput, std::string(),
                       quoted(templates[0].path) + " and " + quoted(templates[1].path) +
                           " are one file; each template must be a file of its own");
    }
    return fine();
}

Outcome planSkinFolder(FileSystem& fs, const std::string& skinFolder, const TemplateFiles& templates,
                       std::vector<SkinPlan>& plans)
{
    const Outcome apart = checkTemplatesApart(templates);
    if (!isFine(apart))
        return apart;

    const Outcome work = checkWorkPaths(fs, skinFolder, plans);
    if (!isFine(work))
        return work;
    for (SkinPlan& plan : plans) {
        // Looked at in the order of the outputs table, which is the order
        // of the problems; planned in the order they are published.
        PlannedFile looked[outputCount];
        for (const OutputFile& output : outputFiles) {
            std::string place = outputName(output.output, plan.skin.title);
            std::string path = pathInFolder(skinFolder, place);
            const EntryFacts standing = fs.entryFacts(path, false);
            PlannedFile& file = looked[static_cast<int>(output.output)];
            file = PlannedFile{output.output, placeKind(output.output, false), plan.skin.title, std::move(place),
                               std::move(path), standing, false, standing, std::string()};
            const TemplateFile* overwritten = templateAt(fs, file.path, file.standing, templates);
            if (overwritten != nullptr) {
                return failure(Fault::badInput, std::string(),
                               quoted(overwritten->path) + " is also the output " + quoted(file.path) +
                                   " of this run; a template cannot be written over");
            }
            const Outcome checked = checkPlace(fs, file);
            if (!isFine(checked))
                return checked;
        }
        plan.files.reserve(outputCount);
        for (Output output : publishingOrder)
            plan.files.push_back(std::move(looked[static_cast<int>(output)]));
    }
    return fine();
}
