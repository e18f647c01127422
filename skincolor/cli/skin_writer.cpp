#include "cli/skin_writer.h"

#include "cli/expected_outputs.h"
#include "cli/quoted.h"
#include "cli/report.h"
#include "driver/folder_path.h"
#include "driver/generate_skin.h"

#include <fstream>
#include <vector>

namespace {

// Outputs in the order they are moved: what the XML fragment names before
// the fragment, and the fragment before the batch file that installs it.
std::vector<ExpectedOutput> inMovingOrder(const std::vector<ExpectedOutput>& outputs)
{
    return {outputs[0], outputs[4], outputs[1], outputs[3], outputs[2]};
}

struct Move {
    std::string staged;
    std::string place;
    std::string earlier; // a second name of the earlier output, inside the staging folder
    bool hadEarlier;
    bool keptEarlier;
};

std::string placeProblem(const EntryFacts& place)
{
    switch (place.kind) {
    case EntryKind::folder:
        return "could not be written (a folder is in its place)";
    case EntryKind::other:
        return "could not be written (something other than a file is in its place)";
    case EntryKind::file:
        return place.readOnly ? "is read-only; it is left as it is" : std::string();
    case EntryKind::missing:
    case EntryKind::link:
        break;
    }
    return std::string();
}

std::string headOf(const std::string& path, size_t count)
{
    std::string bytes(count, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(&bytes[0], static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(file.gcount()));
    return bytes;
}

// Empty when the staged output is whole, otherwise why not.
std::string stagedProblem(const Staging& staging, const ExpectedOutput& output, const std::string& staged)
{
    const EntryFacts facts = entryFacts(staged, false);
    const bool sizeRight = facts.kind == EntryKind::file && facts.size == output.size;
    if (!sizeRight) {
        if (availableBytes(staging.folder) < output.size)
            return "could not be written (" + fileErrorText(FileError::noSpace) + ")";
        if (facts.kind != EntryKind::file)
            return "could not be written";
        return "could not be written (it came out " + std::to_string(facts.size) + " bytes; expected " +
               std::to_string(output.size) + ")";
    }
    const std::string* head = nullptr;
    if (output.header == CopiedHeader::messageBase)
        head = &staging.messageHead;
    else if (output.header == CopiedHeader::icons)
        head = &staging.iconsHead;
    if (head != nullptr && headOf(staged, head->size()) != *head)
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

} // namespace

bool writeSkin(const Staging& staging, const SkinRequest& skin, std::ostream& out, std::ostream& err)
{
    const std::vector<ExpectedOutput> outputs = expectedOutputs(skin.title);
    const std::vector<ExpectedOutput> order = inMovingOrder(outputs);
    std::vector<Move> moves;
    for (size_t i = 0; i < order.size(); ++i) {
        Move move;
        move.staged = pathInFolder(staging.folder, order[i].name);
        move.place = pathInFolder(staging.skinFolder, order[i].name);
        move.earlier = pathInFolder(staging.folder, "earlier-" + std::to_string(i));
        const EntryFacts place = entryFacts(move.place, false);
        const std::string problem = placeProblem(place);
        if (!problem.empty()) {
            report(err, quoted(move.place) + ": " + problem);
            return false;
        }
        move.hadEarlier = place.kind != EntryKind::missing;
        move.keptEarlier = false;
        moves.push_back(move);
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
            for (const Move& move : moves)
                removeFile(move.earlier);
            return false;
        }
    }
    for (const Move& move : moves) {
        if (move.keptEarlier)
            removeFile(move.earlier);
    }

    for (const ExpectedOutput& output : outputs)
        out << "wrote " << quoted(pathInFolder(staging.skinFolder, output.name)) << " (" << output.size << " bytes)\n";
    return true;
}
