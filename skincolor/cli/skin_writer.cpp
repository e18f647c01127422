#include "cli/skin_writer.h"

#include "cli/expected_outputs.h"
#include "cli/quoted.h"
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

struct Move {
    std::string staged;
    std::string place;
    std::string earlier; // a second name of the earlier output, inside the staging folder
    bool hadEarlier;
    bool keptEarlier;
};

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

void removeStaged(const std::vector<Move>& moves)
{
    for (const Move& move : moves)
        removeFile(move.staged);
}

// Puts the earlier outputs back after the move numbered `failed` went wrong.
void undoMoves(const std::vector<Move>& moves, size_t failed)
{
    for (size_t i = 0; i < failed; ++i) {
        if (moves[i].keptEarlier)
            replaceEntry(moves[i].earlier, moves[i].place);
        else if (!moves[i].hadEarlier)
            removeFile(moves[i].place);
    }
}

// The second names of the earlier outputs, once they are not needed (a
// name that undoMoves put back is gone already).
void forgetEarlier(const std::vector<Move>& moves)
{
    for (const Move& move : moves) {
        if (move.keptEarlier)
            removeFile(move.earlier);
    }
}

} // namespace

bool writeSkin(const Staging& staging, const SkinRequest& skin, const OutputPlaces& places, std::ostream& out,
               std::ostream& err)
{
    const std::vector<ExpectedOutput> outputs = expectedOutputs(skin.title);
    std::vector<ExpectedOutput> order;
    std::vector<Move> moves;
    for (size_t i : movingOrder) {
        Move move;
        move.staged = pathInFolder(staging.folder, outputs[i].name);
        move.place = pathInFolder(staging.skinFolder, outputs[i].name);
        move.earlier = pathInFolder(staging.folder, "earlier-" + std::to_string(moves.size()));
        move.hadEarlier = places[i].kind != EntryKind::missing;
        move.keptEarlier = false;
        moves.push_back(move);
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

    // A second name for each earlier output lets a failed move be undone.
    for (Move& move : moves)
        move.keptEarlier = move.hadEarlier && linkEntry(move.place, move.earlier) == FileError::none;
    for (size_t i = 0; i < moves.size(); ++i) {
        const FileError moved = replaceEntry(moves[i].staged, moves[i].place);
        if (moved != FileError::none) {
            report(err, quoted(moves[i].place) + ": could not be put in place (" + fileErrorText(moved) + ")");
            undoMoves(moves, i);
            removeStaged(moves);
            forgetEarlier(moves);
            return false;
        }
    }
    forgetEarlier(moves);

    for (const ExpectedOutput& output : outputs)
        out << "wrote " << quoted(pathInFolder(staging.skinFolder, output.name)) << " (" << output.size << " bytes)\n";
    return true;
}
