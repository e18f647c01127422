#include "cli/install.h"

#include "checks/expected_outputs.h"
#include "checks/quoted.h"
#include "cli/output_checks.h"
#include "cli/report.h"
#include "driver/folder_path.h"
#include "driver/skin_files.h"
#include "platform/file_system.h"

#include <fstream>

namespace {

const char imagesFolder[] = "Imagez";
const char colorsFolder[] = "Color";
const char activeColors[] = "files.xml";
const char originalColors[] = "files-original.xml";

// Where each installed output goes, by its index in expectedOutputs.
struct Placement {
    size_t output;
    const char* subfolder; // empty: the skin folder itself
};
const Placement placements[] = {{0, imagesFolder}, {4, imagesFolder}, {3, colorsFolder}, {2, ""}};

std::string inSubfolder(const std::string& folder, const std::string& subfolder, const std::string& name)
{
    return pathInFolder(subfolder.empty() ? folder : pathInFolder(folder, subfolder), name);
}

// A placed file and what its bytes are copied from: a staged output, or
// the skin's own files.xml.
struct Item {
    PlacedFile file;
    std::string source;
};

std::vector<Item> plan(const std::string& folder, const std::string& stagingFolder, const std::string& title,
                       bool activate, bool lastOfPack)
{
    const std::vector<ExpectedOutput> outputs = expectedOutputs(title);
    std::vector<Item> items;
    for (const Placement& placement : placements) {
        const ExpectedOutput& output = outputs[placement.output];
        items.push_back(Item{PlacedFile{inSubfolder(folder, placement.subfolder, output.name), output.size,
                                        std::string()},
                             pathInFolder(stagingFolder, output.name)});
    }
    if (!activate)
        return items;
    const std::string active = inSubfolder(folder, colorsFolder, activeColors);
    const std::string original = inSubfolder(folder, colorsFolder, originalColors);
    const EntryFacts activeFacts = entryFacts(active, true);
    if (activeFacts.kind == EntryKind::file && entryFacts(original, false).kind == EntryKind::missing)
        items.push_back(Item{PlacedFile{original, activeFacts.size, "the skin's own colors, kept"}, active});
    const ExpectedOutput& xml = outputs[placements[2].output];
    items.push_back(Item{PlacedFile{active, xml.size,
                                    "the skin's colors are now " + quotedValue(title) +
                                        (lastOfPack ? ", the last skin of the pack" : "")},
                         pathInFolder(stagingFolder, xml.name)});
    return items;
}

// Copies a file byte for byte; true when the copy holds `size` bytes.
bool copyFile(const std::string& from, const std::string& to, std::uintmax_t size)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    if (!in || !out)
        return false;
    if (in.peek() != std::char_traits<char>::eof())
        out << in.rdbuf();
    out.close();
    const EntryFacts copied = entryFacts(to, false);
    return !out.fail() && copied.kind == EntryKind::file && copied.size == size;
}

bool sameFolder(const std::string& a, const std::string& b)
{
    FileIdentity first, second;
    return fileIdentity(folderOrCurrent(a), first) && fileIdentity(b, second) &&
           first.device == second.device && first.index == second.index;
}

} // namespace

std::vector<PlacedFile> installedFiles(const std::string& folder, const std::string& title, bool activate,
                                       bool lastOfPack)
{
    std::vector<PlacedFile> files;
    for (const Item& item : plan(folder, std::string(), title, activate, lastOfPack))
        files.push_back(item.file);
    return files;
}

Outcome checkInstallFolder(const std::string& skinFolder, const std::string& folder)
{
    const EntryFacts facts = entryFacts(folder, true);
    if (facts.kind != EntryKind::folder || !folderIsReadable(folder)) {
        const bool unreadable = facts.kind == EntryKind::folder ||
                                (facts.kind == EntryKind::missing && facts.error != FileError::notFound);
        return failure(Fault::badInput, "--install",
                       quoted(folder) + (unreadable ? " cannot be read" : " is not a folder"));
    }
    if (sameFolder(skinFolder, folder))
        return failure(Fault::badInput, "--install",
                       quoted(folder) +
                           " is the skin folder itself; give the Corvane skin folder to place the skins into");
    return fine();
}

Outcome checkInstallPlaces(const std::string& folder, const std::vector<SkinRequest>& skins, bool activate)
{
    for (const char* subfolder : {imagesFolder, colorsFolder}) {
        const std::string path = pathInFolder(folder, subfolder);
        const EntryKind kind = entryFacts(path, true).kind;
        if (kind != EntryKind::missing && kind != EntryKind::folder) {
            return failure(Fault::outputFailed, quoted(path),
                           std::string("is not a folder; a skin keeps its ") +
                               (subfolder == imagesFolder ? "bitmaps" : "color files") + " in a folder of that name");
        }
    }
    for (size_t i = 0; i < skins.size(); ++i) {
        const std::string& title = skins[i].title;
        const bool activated = activate && i + 1 == skins.size();
        for (const PlacedFile& file : installedFiles(folder, title, activated, false)) {
            const std::string problem = outputPlaceProblem(entryFacts(file.path, false));
            if (!problem.empty())
                return failure(Fault::outputFailed, quoted(file.path), problem);
        }
    }
    return fine();
}

bool stageInstall(const Staging& skinStaging, const InstallRun& run, const std::string& title,
                  std::vector<Move>& moves, std::vector<std::string>& madeFolders, std::ostream& err)
{
    const Staging& staging = *run.staging;
    const std::vector<Item> items = plan(staging.skinFolder, skinStaging.folder, title, run.activate, run.lastOfPack);
    std::vector<Move> added;
    for (size_t i = 0; i < items.size(); ++i) {
        const PlacedFile& file = items[i].file;
        const std::string staged = pathInFolder(staging.folder, "placed-" + std::to_string(i));
        added.push_back(plannedMove(staged, file.path, staging.folder, i,
                                    entryFacts(file.path, false).kind != EntryKind::missing));
        if (!copyFile(items[i].source, staged, file.size)) {
            report(err, quoted(file.path) + ": could not be written (" +
                            fileErrorText(availableBytes(staging.folder) < file.size ? FileError::noSpace
                                                                                     : FileError::other) +
                            ")");
            removeStaged(added);
            return false;
        }
    }
    for (const char* subfolder : {imagesFolder, colorsFolder}) {
        const std::string path = pathInFolder(staging.skinFolder, subfolder);
        if (entryFacts(path, true).kind != EntryKind::missing)
            continue;
        const FileError made = makeFolder(path);
        if (made != FileError::none) {
            report(err, quoted(path) + ": could not be made (" + fileErrorText(made) + ")");
            removeStaged(added);
            removeMadeFolders(madeFolders);
            return false;
        }
        madeFolders.push_back(path);
    }
    moves.insert(moves.end(), added.begin(), added.end());
    return true;
}

void removeMadeFolders(const std::vector<std::string>& madeFolders)
{
    for (const std::string& folder : madeFolders)
        removeEmptyFolder(folder);
}
