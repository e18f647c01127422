#include "cli/install.h"

#include "cli/output_checks.h"
#include "driver/skin_files.h"
#include "driver/skin_texts.h"
#include "platform/folder_path.h"
#include "transaction/work_folder.h"
#include "utils/quoted.h"

namespace {

// Why a status of the Corvane skin's color files cannot be relied on, or
// empty: only "not found" means absent.
std::string unreadStatus(const EntryFacts& facts)
{
    return facts.kind == EntryKind::missing && facts.error != FileError::notFound
               ? "cannot be looked at (" + fileErrorText(facts.error) + ")"
               : std::string();
}

// The skin's files.xml, read whole (`facts` is how it was found), and
// whether it holds colors of its own to keep: not when it is a fragment
// this program wrote, for any title.
Outcome readOwnColors(FileSystem& fs, const std::string& active, const EntryFacts& facts, std::string& colors, bool& own)
{
    std::uintmax_t size = 0;
    FileError read = fs.readStart(active, static_cast<size_t>(facts.size) + 1, colors, size);
    if (read == FileError::none && (colors.size() != facts.size || size != facts.size))
        read = FileError::other; // it changed while it was looked at
    if (read != FileError::none)
        return failure(Fault::outputFailed, quoted(active), "cannot be read (" + fileErrorText(read) + ")");
    own = !isXmlText(colors);
    return fine();
}

// The files that make the last skin the active colors: first, when the
// skin's files.xml holds colors of its own and none were kept before, the
// copy that keeps them; then the new files.xml.
Outcome planActivation(FileSystem& fs, const RunFolders& folders, const std::vector<SkinPlan>& plans, SkinPlan& plan)
{
    const std::string colors = std::string(colorsFolderName) + "/";
    PlannedFile active{Output::xmlFragment, installFolderSide, colors + activeColorsName, std::string(), EntryFacts{},
                       true, false,
                       "the skin's colors are now " + quotedValue(plan.skin.title) +
                           (folders.pack ? ", the last skin of the pack" : "")};
    PlannedFile original{Output::xmlFragment, installFolderSide, colors + originalColorsName, std::string(),
                         EntryFacts{}, true, true, "the skin's own colors, kept"};
    active.path = pathOfPlace(folders.install, active.place);
    original.path = pathOfPlace(folders.install, original.place);
    EntryFacts activeFacts = fs.entryFacts(active.path, true);
    original.standing = fs.entryFacts(original.path, false);
    for (const auto& looked : {std::make_pair(&active.path, &activeFacts), std::make_pair(&original.path, &original.standing)}) {
        const std::string problem = unreadStatus(*looked.second);
        if (!problem.empty())
            return failure(Fault::outputFailed, quoted(*looked.first), problem);
    }
    if (original.standing.kind != EntryKind::missing && original.standing.kind != EntryKind::file)
        return failure(Fault::outputFailed, quoted(original.path),
                       "is not a plain file; it keeps the skin's own colors, so files.xml is left as it is");
    const size_t before = plans.size() - 1;
    // A files.xml an earlier skin of the run writes is a fragment of ours;
    // a files-original.xml one writes already keeps something.
    const bool activeOurs = publishedBefore(plans, before, active.side, active.place);
    const bool originalKept = publishedBefore(plans, before, original.side, original.place);
    bool own = false;
    if (!activeOurs && !originalKept && activeFacts.kind == EntryKind::file &&
        original.standing.kind == EntryKind::missing) {
        const Outcome looked = readOwnColors(fs, active.path, activeFacts, plan.keptColors, own);
        if (!isFine(looked))
            return looked;
    }
    if (own)
        plan.files.push_back(original);
    else
        plan.keptColors.clear();
    active.standing = fs.entryFacts(active.path, false);
    plan.files.push_back(active);
    return fine();
}

} // namespace

Outcome checkInstallFolder(FileSystem& fs, const std::string& skinFolder, const std::string& folder)
{
    const EntryFacts facts = fs.entryFacts(folder, true);
    if (facts.kind != EntryKind::folder || !fs.folderIsReadable(folder)) {
        const bool unreadable = facts.kind == EntryKind::folder ||
                                (facts.kind == EntryKind::missing && facts.error != FileError::notFound);
        return failure(Fault::badInput, "--install",
                       quoted(folder) + (unreadable ? " cannot be read" : " is not a folder"));
    }
    if (sameFolder(fs, skinFolder, folder))
        return failure(Fault::badInput, "--install",
                       quoted(folder) +
                           " is the skin folder itself; give the Corvane skin folder to place the skins into");
    return fine();
}

Outcome planInstall(FileSystem& fs, const RunFolders& folders, std::vector<SkinPlan>& plans)
{
    const Outcome work = checkPathLength(fs, longestWorkPath(folders.install));
    if (!isFine(work))
        return work;
    std::vector<std::string> missing;
    for (const char* subfolder : {imagesFolderName, colorsFolderName}) {
        const std::string path = pathInFolder(folders.install, subfolder);
        const EntryFacts facts = fs.entryFacts(path, true);
        if (facts.kind == EntryKind::missing && facts.error == FileError::notFound)
            missing.push_back(subfolder);
        else if (facts.kind != EntryKind::missing && facts.kind != EntryKind::folder)
            return failure(Fault::outputFailed, quoted(path),
                           std::string("is not a folder; a skin keeps its ") +
                               (subfolder == imagesFolderName ? "bitmaps" : "color files") + " in a folder of that name");
    }
    if (!plans.empty())
        plans.front().folders = missing; // the first skin makes them
    for (size_t i = 0; i < plans.size(); ++i) {
        SkinPlan& plan = plans[i];
        const size_t first = plan.files.size();
        for (Output output : publishingOrder) {
            if (!outputFile(output).placed)
                continue;
            const std::string place = placedName(output, plan.skin.title);
            const std::string path = pathOfPlace(folders.install, place);
            plan.files.push_back(
                PlannedFile{output, installFolderSide, place, path, fs.entryFacts(path, false), false, false, std::string()});
        }
        if (folders.activate && i + 1 == plans.size()) {
            const Outcome activated = planActivation(fs, folders, plans, plan);
            if (!isFine(activated))
                return activated;
        }
        for (size_t f = first; f < plan.files.size(); ++f) {
            const Outcome checked = checkPlace(fs, plan.files[f]);
            if (!isFine(checked))
                return checked;
        }
    }
    return fine();
}
