#include "cli/install.h"

#include "checks/expected_outputs.h"
#include "checks/quoted.h"
#include "cli/output_checks.h"
#include "cli/report.h"
#include "driver/folder_path.h"
#include "driver/skin_files.h"
#include "platform/file_system.h"


namespace {

// The folder of a Corvane skin that an output goes into.
std::string placeFolder(const std::string& folder, SkinPlace place)
{
    switch (place) {
    case SkinPlace::imagez:
        return pathInFolder(folder, imagesFolderName);
    case SkinPlace::color:
        return pathInFolder(folder, colorsFolderName);
    case SkinPlace::root:
    case SkinPlace::none:
        break;
    }
    return folder;
}

// The outputs a skin places, in the order they are moved.
std::vector<Output> placedOutputs()
{
    std::vector<Output> placed;
    for (Output output : publishingOrder) {
        if (outputFile(output).place != SkinPlace::none)
            placed.push_back(output);
    }
    return placed;
}

// A placed file and what its bytes are: an output of the skin, or the
// skin's own files.xml.
struct Item {
    PlacedFile file;
    Output output;
    std::string copiedFrom; // the skin's files.xml, for the copy that keeps it; else empty
};

// Why a status of the Corvane skin's color files cannot be relied on, or
// empty: only "not found" means absent.
std::string unreadStatus(const EntryFacts& facts)
{
    return facts.kind == EntryKind::missing && facts.error != FileError::notFound
               ? "cannot be looked at (" + fileErrorText(facts.error) + ")"
               : std::string();
}

// What installing `title` places, in the order it is moved. A failed
// output when the colors to keep cannot be looked at, or when the place
// that keeps them holds something other than a plain file.
Outcome plan(FileSystem& fs, const std::string& folder, const std::string& title, bool activate, bool lastOfPack,
             std::vector<Item>& items)
{
    items.clear();
    for (Output output : placedOutputs()) {
        const std::string name = outputName(output, title);
        items.push_back(Item{PlacedFile{pathInFolder(placeFolder(folder, outputFile(output).place), name),
                                        expectedSize(output, title), std::string()},
                             output, std::string()});
    }
    if (!activate)
        return fine();
    const std::string colors = placeFolder(folder, SkinPlace::color);
    const std::string active = pathInFolder(colors, activeColorsName);
    const std::string original = pathInFolder(colors, originalColorsName);
    const EntryFacts activeFacts = fs.entryFacts(active, true);
    const EntryFacts originalFacts = fs.entryFacts(original, false);
    for (const auto& facts : {std::make_pair(&active, &activeFacts), std::make_pair(&original, &originalFacts)}) {
        const std::string problem = unreadStatus(*facts.second);
        if (!problem.empty())
            return failure(Fault::outputFailed, quoted(*facts.first), problem);
    }
    if (originalFacts.kind != EntryKind::missing && originalFacts.kind != EntryKind::file)
        return failure(Fault::outputFailed, quoted(original),
                       "is not a plain file; it keeps the skin's own colors, so files.xml is left as it is");
    if (activeFacts.kind == EntryKind::file && originalFacts.kind == EntryKind::missing)
        items.push_back(Item{PlacedFile{original, activeFacts.size, "the skin's own colors, kept"},
                             Output::xmlFragment, active});
    items.push_back(Item{PlacedFile{active, expectedSize(Output::xmlFragment, title),
                                    "the skin's colors are now " + quotedValue(title) +
                                        (lastOfPack ? ", the last skin of the pack" : "")},
                         Output::xmlFragment, std::string()});
    return fine();
}

bool sameFolder(FileSystem& fs, const std::string& a, const std::string& b)
{
    FileIdentity first, second;
    return fs.fileIdentity(folderOrCurrent(a), first) && fs.fileIdentity(b, second) &&
           first.device == second.device && first.index == second.index;
}

} // namespace

Outcome installedFiles(FileSystem& fs, const std::string& folder, const std::string& title, bool activate,
                       bool lastOfPack, std::vector<PlacedFile>& files)
{
    std::vector<Item> items;
    const Outcome planned = plan(fs, folder, title, activate, lastOfPack, items);
    files.clear();
    for (const Item& item : items)
        files.push_back(item.file);
    return planned;
}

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

Outcome checkInstallPlaces(FileSystem& fs, const std::string& folder, const std::vector<SkinRequest>& skins, bool activate)
{
    for (const char* subfolder : {imagesFolderName, colorsFolderName}) {
        const std::string path = pathInFolder(folder, subfolder);
        const EntryKind kind = fs.entryFacts(path, true).kind;
        if (kind != EntryKind::missing && kind != EntryKind::folder) {
            return failure(Fault::outputFailed, quoted(path),
                           std::string("is not a folder; a skin keeps its ") +
                               (subfolder == imagesFolderName ? "bitmaps" : "color files") + " in a folder of that name");
        }
    }
    for (size_t i = 0; i < skins.size(); ++i) {
        const std::string& title = skins[i].title;
        const bool activated = activate && i + 1 == skins.size();
        std::vector<PlacedFile> files;
        const Outcome planned = installedFiles(fs, folder, title, activated, false, files);
        if (!isFine(planned))
            return planned;
        for (const PlacedFile& file : files) {
            const std::string problem = outputPlaceProblem(fs.entryFacts(file.path, false));
            if (!problem.empty())
                return failure(Fault::outputFailed, quoted(file.path), problem);
        }
    }
    return fine();
}

bool stageInstall(FileSystem& fs, const SkinFiles& files, const InstallRun& run, const std::string& title,
                  std::vector<Move>& moves, std::vector<PlacedFile>& placed, std::vector<std::string>& madeFolders,
                  std::ostream& err)
{
    const Staging& staging = *run.staging;
    std::vector<Item> items;
    const Outcome planned = plan(fs, staging.skinFolder, title, run.activate, run.lastOfPack, items);
    if (!isFine(planned)) {
        for (const Problem& problem : planned.problems)
            report(err, problemLine(problem));
        return false;
    }
    std::vector<Move> added;
    for (size_t i = 0; i < items.size(); ++i) {
        const PlacedFile& file = items[i].file;
        const std::string staged = pathInFolder(staging.folder, "placed-" + std::to_string(i));
        const EntryFacts place = fs.entryFacts(file.path, false);
        if (!unreadStatus(place).empty()) {
            report(err, quoted(file.path) + ": " + unreadStatus(place));
            removeStaged(fs, added);
            return false;
        }
        added.push_back(plannedMove(staged, file.path, staging.folder, i, place.kind != EntryKind::missing));
        const bool keepsOriginal = !items[i].copiedFrom.empty();
        std::string original;
        std::uintmax_t size = 0;
        FileError problem = FileError::none;
        if (keepsOriginal) {
            problem = fs.readStart(items[i].copiedFrom, static_cast<size_t>(file.size) + 1, original, size);
            if (problem == FileError::none && (original.size() != file.size || size != file.size))
                problem = FileError::other; // changed since it was looked at
        }
        if (problem == FileError::none)
            problem = fs.writeFile(staged, keepsOriginal ? original : skinFile(files, items[i].output));
        if (problem != FileError::none) {
            report(err, quoted(file.path) + ": could not be written (" + fileErrorText(problem) + ")");
            removeStaged(fs, added);
            return false;
        }
    }
    for (const char* subfolder : {imagesFolderName, colorsFolderName}) {
        const std::string path = pathInFolder(staging.skinFolder, subfolder);
        if (fs.entryFacts(path, true).kind != EntryKind::missing)
            continue;
        const FileError made = fs.makeFolder(path);
        if (made != FileError::none) {
            report(err, quoted(path) + ": could not be made (" + fileErrorText(made) + ")");
            removeStaged(fs, added);
            removeMadeFolders(fs, madeFolders);
            return false;
        }
        madeFolders.push_back(path);
    }
    moves.insert(moves.end(), added.begin(), added.end());
    for (const Item& item : items)
        placed.push_back(item.file);
    return true;
}

void removeMadeFolders(FileSystem& fs, const std::vector<std::string>& madeFolders)
{
    for (const std::string& folder : madeFolders)
        fs.removeEmptyFolder(folder);
}
