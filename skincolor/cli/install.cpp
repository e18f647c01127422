#include "cli/install.h"

#include "checks/expected_outputs.h"
#include "checks/quoted.h"
#include "cli/output_checks.h"
#include "driver/folder_path.h"
#include "driver/skin_files.h"
#include "driver/skin_texts.h"
#include "platform/file_system.h"
#include "transaction/journal.h"
#include "transaction/settle.h"
#include "transaction/work_folder.h"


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
    char kind;              // the place (see transaction/journal.h)
    std::string title;
};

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

// What installing `title` places, in the order it is moved, and what is
// said of the skin's own colors. A failed output when the colors to keep
// cannot be looked at, or when the place that keeps them holds something
// other than a plain file.
Outcome plan(FileSystem& fs, const InstallRun& run, const std::string& title, std::vector<Item>& items,
             std::string& colorsNote)
{
    items.clear();
    colorsNote.clear();
    for (Output output : placedOutputs()) {
        Item item{PlacedFile{std::string(), expectedSize(output, title), std::string()}, output, std::string(),
                  placeKind(output, true), title};
        std::string relative;
        placePath(item.kind, title, relative);
        item.file.path = sidePathOf(run.folder, relative);
        items.push_back(item);
    }
    const std::string colors = placeFolder(run.folder, SkinPlace::color);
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
    // Activating replaces files.xml, and so does the batch file installed.
    if (activeFacts.kind == EntryKind::file && originalFacts.kind == EntryKind::missing) {
        std::string copy;
        const Outcome looked = identicalCopy(fs, colors, active, activeFacts, copy);
        if (!isFine(looked))
            return looked;
        if (copy.empty())
            items.push_back(Item{PlacedFile{original, activeFacts.size, "the skin's own colors, kept"},
                                 Output::xmlFragment, active, originalColorsKind(), std::string()});
        else if (run.activate)
            colorsNote = quoted(active) + " is not kept as " + quoted(originalColorsName) + ": " + quoted(copy) +
                         " holds the same colors";
    } else if (run.activate && originalFacts.kind == EntryKind::file) {
        colorsNote = quoted(original) + " keeps the skin's own colors already";
    }
    if (run.activate)
        items.push_back(Item{PlacedFile{active, expectedSize(Output::xmlFragment, title),
                                        "the skin's colors are now " + quotedValue(title) +
                                            (run.lastOfPack ? ", the last skin of the pack" : "")},
                             Output::xmlFragment, std::string(), activeColorsKind(), std::string()});
    return fine();
}

bool sameFolder(FileSystem& fs, const std::string& a, const std::string& b)
{
    FileIdentity first, second;
    return fs.fileIdentity(folderOrCurrent(a), first) && fs.fileIdentity(b, second) &&
           first.device == second.device && first.index == second.index;
}

} // namespace

Outcome installedFiles(FileSystem& fs, const InstallRun& run, const std::string& title, PlacedSkin& placed)
{
    std::vector<Item> items;
    const Outcome planned = plan(fs, run, title, items, placed.colorsNote);
    placed.files.clear();
    for (const Item& item : items)
        placed.files.push_back(item.file);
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
    const Outcome work = checkPathLength(fs, longestWorkPath(folder, longestTitle(skins)));
    if (!isFine(work))
        return work;
    // Never through a link or a junction: the journal of a run cut short
    // there would name a place with a link on the way, which no run acts on.
    for (const char* subfolder : {imagesFolderName, colorsFolderName}) {
        const std::string path = pathInFolder(folder, subfolder);
        const EntryKind kind = fs.entryFacts(path, false).kind;
        if (kind != EntryKind::missing && kind != EntryKind::folder) {
            return failure(Fault::outputFailed, quoted(path),
                           std::string(kind == EntryKind::link ? "is a link, not a folder" : "is not a folder") +
                               "; a skin keeps its " + (subfolder == imagesFolderName ? "bitmaps" : "color files") +
                               " in a folder of that name");
        }
    }
    for (size_t i = 0; i < skins.size(); ++i) {
        const std::string& title = skins[i].title;
        const bool activated = activate && i + 1 == skins.size();
        PlacedSkin placed;
        const Outcome planned = installedFiles(fs, InstallRun{folder, activated, false}, title, placed);
        if (!isFine(planned))
            return planned;
        for (const PlacedFile& file : placed.files) {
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

Outcome stageInstall(FileSystem& fs, const SkinFiles& files, const InstallRun& run, const std::string& title,
                     Publication& publication, PlacedSkin& placed)
{
    std::vector<Item> items;
    const Outcome planned = plan(fs, run, title, items, placed.colorsNote);
    if (!isFine(planned))
        return planned;
    const std::string* keptColors = nullptr; // files.xml's bytes, read to keep them
    for (const Item& item : items) {
        const PlacedFile& file = item.file;
        const EntryFacts place = fs.entryFacts(file.path, false);
        if (!unreadStatus(place).empty())
            return failure(Fault::outputFailed, quoted(file.path), unreadStatus(place));
        PublishedFile published{item.kind, item.title, &skinFile(files, item.output), place.kind != EntryKind::missing,
                                place.size, nullptr, place};
        if (!item.copiedFrom.empty())
            published.like = fs.entryFacts(item.copiedFrom, false); // the copy keeps files.xml's permissions
        if (!item.copiedFrom.empty()) {
            publication.read.emplace_back();
            std::string& kept = publication.read.back();
            published.bytes = &kept;
            std::uintmax_t size = 0;
            FileError problem = fs.readStart(item.copiedFrom, static_cast<size_t>(file.size) + 1, kept, size);
            if (problem == FileError::none && (kept.size() != file.size || size != file.size))
                problem = FileError::other; // changed since it was looked at
            if (problem != FileError::none)
                return failure(Fault::outputFailed, quoted(file.path), "could not be written (" + fileErrorText(problem) + ")");
            keptColors = &kept;
        }
        if (item.kind == activeColorsKind() && place.kind == EntryKind::file)
            published.earlierBytes = keptColors;
        publication.files.push_back(published);
    }
    for (const char* subfolder : {imagesFolderName, colorsFolderName}) {
        const EntryFacts facts = fs.entryFacts(pathInFolder(run.folder, subfolder), true);
        if (facts.kind == EntryKind::missing && facts.error == FileError::notFound)
            publication.folders.push_back(subfolder);
    }
    publication.durable = run.activate;
    for (const Item& item : items)
        placed.files.push_back(item.file);
    return fine();
}
