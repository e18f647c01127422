#include "cli/skin_writer.h"

#include "checks/expected_outputs.h"
#include "checks/quoted.h"
#include "cli/report.h"
#include "driver/folder_path.h"
#include "driver/generate_skin.h"

#include <fstream>
#include <vector>

namespace {

// Outputs, by their index in expectedOutputs, in the order they are moved:
// what the XML fragment names before the fragment, and the fragment before
// the batch file that installs it.
const size_t movingOrder[] = {0, 4, 1, 3, 2};

// The bytes a staged bitmap must begin with; none to read for a text file
// and for the strip (see CopiedHeader).
const std::string* copiedHeader(const Staging& staging, CopiedHeader header)
{
    if (header == CopiedHeader::messageBase)
        return &staging.messageHead;
    if (header == CopiedHeader::icons)
        return &staging.iconsHead;
    return nullptr;
}

// The size of a staged output and the start of a bitmap: one open for a
// bitmap, which gives both, one status call for a text file. False when
// there is no such file.
bool readStaged(const std::string& path, size_t headBytes, std::uintmax_t& size, std::string& head)
{
    if (headBytes == 0) {
        const EntryFacts facts = entryFacts(path, false);
        size = facts.size;
        return facts.kind == EntryKind::file;
    }
    std::ifstream file(path, std::ios::binary);
    head.assign(headBytes, '\0');
    file.read(&head[0], static_cast<std::streamsize>(headBytes));
    head.resize(static_cast<size_t>(file.gcount()));
    file.clear();
    file.seekg(0, std::ios::end);
    const std::streamoff end = file.tellg();
    size = end < 0 ? 0 : static_cast<std::uintmax_t>(end);
    return static_cast<bool>(file);
}

// Empty when the staged output is whole, otherwise why not.
std::string stagedProblem(const Staging& staging, const ExpectedOutput& output, const std::string& staged)
{
    const std::string* header = copiedHeader(staging, output.header);
    std::uintmax_t size = 0;
    std::string head;
    const bool found = readStaged(staged, header == nullptr ? 0 : header->size(), size, head);
    if (!found || size != output.size) {
        if (availableBytes(staging.folder) < output.size)
            return "could not be written (" + fileErrorText(FileError::noSpace) + ")";
        if (!found)
            return "could not be written";
        return "could not be written (it came out " + std::to_string(size) + " bytes; expected " +
               std::to_string(output.size) + ")";
    }
    if (header != nullptr && head != *header)
        return "could not be written (its header came out other than the template's)";
    return std::string();
}

} // namespace

bool writeSkin(const Staging& staging, const SkinRequest& skin, const OutputPlaces& places,
               const InstallRun* install, std::ostream& out, std::ostream& err)
{
    const std::vector<ExpectedOutput> outputs = expectedOutputs(skin.title);
    std::vector<ExpectedOutput> order;
    std::vector<Move> moves;
    for (size_t i : movingOrder) {
        moves.push_back(plannedMove(pathInFolder(staging.folder, outputs[i].name),
                                    pathInFolder(staging.skinFolder, outputs[i].name), staging.folder, moves.size(),
                                    places[i].kind != EntryKind::missing));
        order.push_back(outputs[i]);
    }

    generateSkinIn(staging.folder, skin.fore.red, skin.fore.green, skin.fore.blue,
                   skin.back.red, skin.back.green, skin.back.blue, skin.title);

    for (size_t i = 0; i < order.size(); ++i) {
        const std::string problem = stagedProblem(staging, order[i], moves[i].staged);
        if (!problem.empty()) {
            report(err, quoted(moves[i].place) + ": " + problem);
            removeStaged(moves);
            return false;
        }
    }

    const std::vector<PlacedFile> placed =
        install == nullptr ? std::vector<PlacedFile>()
                           : installedFiles(install->staging->skinFolder, skin.title, install->activate,
                                            install->lastOfPack);
    std::vector<std::string> madeFolders;
    if (install != nullptr && !stageInstall(staging, *install, skin.title, moves, madeFolders, err)) {
        removeStaged(moves);
        return false;
    }
    if (!makeMoves(moves, err)) {
        removeMadeFolders(madeFolders);
        return false;
    }

    for (const ExpectedOutput& output : outputs)
        out << fileLine("wrote", pathInFolder(staging.skinFolder, output.name), output.size, std::string());
    for (const PlacedFile& file : placed)
        out << fileLine("wrote", file.path, file.size, file.note);
    return true;
}
