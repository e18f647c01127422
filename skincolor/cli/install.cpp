#include "cli/install.h"

#include "checks/expected_outputs.h"
#include "utils/quoted.h"
#include "cli/output_checks.h"
#include "cli/report.h"
#include "platform/folder_path.h"
#include "driver/skin_files.h"
#include "driver/skin_texts.h"
#include "platform/file_system.h"
#include "transaction/work_folder.h"


namespace {

// The outputs a skin places, in the order they are moved.
std::vector<Output> placedOutputs()
{
    std::vector<Output> placed;
    for (Output output : publishingOrder) {
        if (outputFile(output).placed)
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
    std::string relative;   // the place in the Corvane skin folder
    bool durable;           // the skin's colors: flushed before they are published
};

// Why a status of the Corvane skin's color files cannot be relied on, or
// empty: only "not found" means absent.
std::string unreadStatus(const EntryFacts& facts)
{
    return facts.kind == EntryKind::missing && facts.error != FileError::notFound
               ? "cannot be looked at (" + fileErrorText(facts.error) + ")"
               : std::string();
}

// Whether the skin's files.xml holds colors of its own to keep: not when
// it is a fragment this program wrote, for any title.
Outcome holdsOwnColors(FileSystem& fs, const std::string& active, const EntryFacts& facts, bool& own)
{
    own = true;
    const std::size_t most = 4096; // far more than any fragment
    if (facts.size > most)
        return fine();
    std::string text;
    std::uintmax_t size = 0;
    const FileError read = fs.readStart(active, most, text, size);
    if (read != FileError::none)
        return failure(Fault::outputFailed, quoted(active), "cannot be read (" + fileErrorText(read) + ")");
    own = size != text.size() || !isXmlText(text);
    return fine();
}

// What installing `title` places, in the order it is moved. A failed
// output when the colors to keep cannot be looked at, or when the place
// that keeps them holds something other than a plain file.
Outcome plan(FileSystem& fs, const std::string& folder, const std::string& title, bool activate, bool lastOfPack,
             std::vector<Item>& items)
{
    items.clear();
    for (Output output : placedOutputs()) {
        const std::string place = placedName(output, title);
        items.push_back(Item{PlacedFile{sidePath(folder, place), expectedSize(output, title), std::string()}, output,
                             std::string(), place, false});
    }
    if (!activate)
        return fine();
    const std::string colors = pathInFolder(folder, colorsFolderName);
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
    bool own = false;
    if (activeFacts.kind == EntryKind::file && originalFacts.kind == EntryKind::missing) {
        const Outcome looked = holdsOwnColors(fs, active, activeFacts, own);
        if (!isFine(looked))
            return looked;
    }
    if (own)
        items.push_back(Item{PlacedFile{original, activeFacts.size, "the skin's own colors, kept"},
                             Output::xmlFragment, active, std::string(colorsFolderName) + "/" + originalColorsName, true});
    items.push_back(Item{PlacedFile{active, expectedSize(Output::xmlFragment, title),
                                    "the skin's colors are now " + quotedValue(title) +
                                        (lastOfPack ? ", the last skin of the pack" : "")},
                         Output::xmlFragment, std::string(), std::string(colorsFolderName) + "/" + activeColorsName, true});
    return fine();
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
    const Outcome work = checkPathLength(fs, longestWorkPath(folder));
    if (!isFine(work))
        return work;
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
            const Outcome length = checkPathLength(fs, file.path);
            if (!isFine(length))
                return length;
        }
    }
    return fine();
}

bool stageInstall(FileSystem& fs, const SkinFiles& files, const InstallRun& run, const std::string& title,
                  Publication& publication, std::vector<PlacedFile>& placed, std::ostream& err)
{
    const std::string& folder = run.work->folder;
    std::vector<Item> items;
    const Outcome planned = plan(fs, folder, title, run.activate, run.lastOfPack, items);
    if (!isFine(planned)) {
        for (const Problem& problem : planned.problems)
            report(err, problemLine(problem));
        return false;
    }
    for (const Item& item : items) {
        const PlacedFile& file = item.file;
        const EntryFacts place = fs.entryFacts(file.path, false);
        if (!unreadStatus(place).empty()) {
            report(err, quoted(file.path) + ": " + unreadStatus(place));
            return false;
        }
        const std::string* bytes = &skinFile(files, item.output);
        if (!item.copiedFrom.empty()) {
            publication.read.emplace_back();
            std::string& kept = publication.read.back();
            bytes = &kept;
            std::uintmax_t size = 0;
            FileError problem = fs.readStart(item.copiedFrom, static_cast<size_t>(file.size) + 1, kept, size);
            if (problem == FileError::none && (kept.size() != file.size || size != file.size))
                problem = FileError::other; // changed since it was looked at
            if (problem != FileError::none) {
                report(err, quoted(file.path) + ": could not be written (" + fileErrorText(problem) + ")");
                return false;
            }
        }
        publication.files.push_back(PublishedFile{1, item.relative, bytes, item.durable, place.kind != EntryKind::missing});
    }
    for (const char* subfolder : {imagesFolderName, colorsFolderName}) {
        const EntryFacts facts = fs.entryFacts(pathInFolder(folder, subfolder), true);
        if (facts.kind == EntryKind::missing && facts.error == FileError::notFound)
            publication.folders.push_back(JournalFolder{1, subfolder});
    }
    for (const Item& item : items)
        placed.push_back(item.file);
    return true;
}
