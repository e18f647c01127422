#include "cli/install.h"

#include "cli/output_checks.h"
#include "driver/skin_files.h"
#include "platform/folder_path.h"
#include "transaction/journal.h"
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

// The file in Color, beside files.xml, that holds the same bytes (a color
// file that was made active), or empty.
Outcome identicalCopy(FileSystem& fs, const std::string& colors, const std::string& active, const EntryFacts& facts,
                      std::string& copy)
{
    copy.clear();
    std::vector<std::string> names;
    if (fs.listFolder(colors, names) != FileError::none)
        return fine(); // nothing is known to keep them: they are kept
    std::string own;
    bool read = false;
    for (const std::string& name : names) {
        const std::string path = pathInFolder(colors, name);
        if (name == activeColorsName)
            continue;
        const EntryFacts other = fs.entryFacts(path, false);
        if (other.kind != EntryKind::file || other.size != facts.size)
            continue;
        std::uintmax_t size = 0;
        if (!read && fs.readStart(active, static_cast<size_t>(facts.size) + 1, own, size) != FileError::none)
            return failure(Fault::outputFailed, quoted(active), "cannot be read");
        read = true;
        std::string bytes;
        if (fs.readStart(path, static_cast<size_t>(facts.size) + 1, bytes, size) == FileError::none && bytes == own) {
            copy = path;
            return fine();
        }
    }
    return fine();
}

// A file of the plan at the place of `kind` (and `title`), as it stands.
PlannedFile plannedFile(FileSystem& fs, const std::string& folder, Output output, char kind, const std::string& title,
                        const std::string& note)
{
    PlannedFile file{output, kind, title, std::string(), std::string(), EntryFacts{}, false, EntryFacts{}, note};
    placePath(kind, title, file.place);
    file.path = pathOfPlace(folder, file.place);
    file.standing = fs.entryFacts(file.path, false);
    file.like = file.standing;
    return file;
}

// The skin's files.xml, read whole as it was found (`facts`), to keep it.
Outcome readColors(FileSystem& fs, const std::string& active, const EntryFacts& facts, std::string& colors)
{
    std::uintmax_t size = 0;
    FileError read = fs.readStart(active, static_cast<size_t>(facts.size) + 1, colors, size);
    if (read == FileError::none && (colors.size() != facts.size || size != facts.size))
        read = FileError::other; // it changed while it was looked at
    if (read != FileError::none)
        return failure(Fault::outputFailed, quoted(active), "cannot be read (" + fileErrorText(read) + ")");
    return fine();
}

// The color files of the skin `plans[index]`, after its outputs: the copy
// that keeps the skin's files.xml, when it is kept, and, to activate the
// skin, the new files.xml; what is said of the skin's own colors.
Outcome planColors(FileSystem& fs, const RunFolders& folders, std::vector<SkinPlan>& plans, size_t index, bool activate)
{
    SkinPlan& plan = plans[index];
    const std::string colors = pathInFolder(folders.install, colorsFolderName);
    PlannedFile original =
        plannedFile(fs, folders.install, Output::xmlFragment, originalColorsKind(), std::string(), "the skin's own colors, kept");
    PlannedFile active = plannedFile(fs, folders.install, Output::xmlFragment, activeColorsKind(), std::string(),
                                     "the skin's colors are now " + quotedValue(plan.skin.title) +
                                         (folders.pack ? ", the last skin of the pack" : ""));
    original.kept = true;
    original.like = fs.entryFacts(active.path, false); // the copy keeps files.xml's permissions
    const EntryFacts activeFacts = fs.entryFacts(active.path, true);
    for (const PlannedFile* file : {&active, &original}) {
        const EntryFacts& facts = file == &active ? activeFacts : file->standing;
        const std::string problem = unreadStatus(facts);
        if (!problem.empty())
            return failure(Fault::outputFailed, quoted(file->path), problem);
    }
    if (original.standing.kind != EntryKind::missing && original.standing.kind != EntryKind::file)
        return failure(Fault::outputFailed, quoted(original.path),
                       "is not a plain file; it keeps the skin's own colors, so files.xml is left as it is");
    // What earlier skins of the run publish: a files-original.xml already
    // keeps the colors; a files.xml (a skin titled "files") is one of ours.
    std::uintmax_t size = 0;
    const bool keptBefore = publishedBefore(plans, index, original.place, size) != nullptr;
    const bool oursBefore = publishedBefore(plans, index, active.place, size) != nullptr;
    // Activating replaces files.xml, and so does the batch file installed.
    if (activeFacts.kind == EntryKind::file && original.standing.kind == EntryKind::missing && !keptBefore) {
        std::string copy;
        Outcome looked = oursBefore ? fine() : identicalCopy(fs, colors, active.path, activeFacts, copy);
        if (isFine(looked) && copy.empty() && !oursBefore)
            looked = readColors(fs, active.path, activeFacts, plan.keptColors);
        if (!isFine(looked))
            return looked;
        if (!copy.empty() && activate)
            plan.colorsNote = quoted(active.path) + " is not kept as " + quoted(originalColorsName) + ": " +
                              quoted(copy) + " holds the same colors";
        else if (copy.empty() && !oursBefore)
            plan.files.push_back(original);
    } else if (activate && (original.standing.kind == EntryKind::file || keptBefore)) {
        plan.colorsNote = quoted(original.path) + " keeps the skin's own colors already";
    }
    if (activate)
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
    const Outcome work = checkWorkPaths(fs, folders.install, plans);
    if (!isFine(work))
        return work;
    // Never through a link or a junction: the journal of a run cut short
    // there would name a place with a link on the way, which no run acts on.
    std::vector<std::string> missing;
    for (const char* subfolder : {imagesFolderName, colorsFolderName}) {
        const std::string path = pathInFolder(folders.install, subfolder);
        const EntryFacts facts = fs.entryFacts(path, false);
        if (facts.kind == EntryKind::missing && facts.error == FileError::notFound)
            missing.push_back(subfolder);
        else if (facts.kind != EntryKind::missing && facts.kind != EntryKind::folder)
            return failure(Fault::outputFailed, quoted(path),
                           std::string(facts.kind == EntryKind::link ? "is a link, not a folder" : "is not a folder") +
                               "; a skin keeps its " + (subfolder == imagesFolderName ? "bitmaps" : "color files") +
                               " in a folder of that name");
    }
    if (!plans.empty())
        plans.front().folders = missing; // the first skin makes them
    for (size_t i = 0; i < plans.size(); ++i) {
        SkinPlan& plan = plans[i];
        plan.durable = folders.activate && i + 1 == plans.size();
        for (Output output : publishingOrder) {
            if (outputFile(output).placed)
                plan.files.push_back(plannedFile(fs, folders.install, output, placeKind(output, true), plan.skin.title,
                                                 std::string()));
        }
        const Outcome colors = planColors(fs, folders, plans, i, plan.durable);
        if (!isFine(colors))
            return colors;
        for (const PlannedFile& file : plan.files) {
            const Outcome checked = checkPlace(fs, file);
            if (!isFine(checked))
                return checked;
        }
    }
    return fine();
}
