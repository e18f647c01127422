#include "cli/moves.h"

#include "checks/quoted.h"
#include "cli/report.h"
#include "driver/folder_path.h"
#include "platform/file_system.h"

namespace {

// Puts the earlier entries back after the move numbered `failed` went wrong.
void undoMoves(FileSystem& fs, const std::vector<Move>& moves, size_t failed)
{
    for (size_t i = 0; i < failed; ++i) {
        if (moves[i].keptEarlier)
            fs.replaceEntry(moves[i].earlier, moves[i].place);
        else if (!moves[i].hadEarlier)
            fs.removeFile(moves[i].place);
    }
}

// The second names of the earlier entries, once they are not needed (a
// name that undoMoves put back is gone already).
void forgetEarlier(FileSystem& fs, const std::vector<Move>& moves)
{
    for (const Move& move : moves) {
        if (move.keptEarlier)
            fs.removeFile(move.earlier);
    }
}

// A copy of the earlier entry's bytes, where the file system makes no
// second names (FAT, exFAT).
FileError copyEarlier(FileSystem& fs, const Move& move)
{
    const EntryFacts facts = fs.entryFacts(move.place, true);
    if (facts.kind != EntryKind::file)
        return facts.kind == EntryKind::missing ? facts.error : FileError::notAFile;
    std::string bytes;
    std::uintmax_t size = 0;
    FileError read = fs.readStart(move.place, static_cast<size_t>(facts.size) + 1, bytes, size);
    if (read == FileError::none && bytes.size() != size)
        read = FileError::other; // it changed while it was read
    return read != FileError::none ? read : fs.writeFile(move.earlier, bytes);
}

} // namespace

Move plannedMove(const std::string& staged, const std::string& place, const std::string& stagingFolder,
                 size_t number, bool hadEarlier)
{
    return Move{staged, place, pathInFolder(stagingFolder, "earlier-" + std::to_string(number)), hadEarlier, false};
}

bool makeMoves(FileSystem& fs, std::vector<Move>& moves, std::ostream& err)
{
    // Every earlier entry is kept before the first move, so that any move
    // can be undone: a second name, or else a copy.
    for (Move& move : moves) {
        if (!move.hadEarlier)
            continue;
        FileError kept = fs.linkEntry(move.place, move.earlier);
        if (kept != FileError::none)
            kept = copyEarlier(fs, move);
        if (kept != FileError::none) {
            report(err, quoted(move.place) + ": its earlier file could not be kept to put back should a move fail (" +
                            fileErrorText(kept) + ")");
            removeStaged(fs, moves);
            forgetEarlier(fs, moves);
            return false;
        }
        move.keptEarlier = true;
    }
    for (size_t i = 0; i < moves.size(); ++i) {
        const FileError moved = fs.replaceEntry(moves[i].staged, moves[i].place);
        if (moved != FileError::none) {
            report(err, quoted(moves[i].place) + ": could not be put in place (" + fileErrorText(moved) + ")");
            undoMoves(fs, moves, i);
            removeStaged(fs, moves);
            forgetEarlier(fs, moves);
            return false;
        }
    }
    forgetEarlier(fs, moves);
    return true;
}

void removeStaged(FileSystem& fs, const std::vector<Move>& moves)
{
    for (const Move& move : moves)
        fs.removeFile(move.staged);
}
