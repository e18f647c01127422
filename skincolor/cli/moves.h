// Staged files moved into their places as one step that can be undone: a
// file of a staging folder replaces the entry at its place with a rename,
// and a second name of what stood there (or, where the file system makes
// none, a copy), kept in the same staging folder before the first move,
// lets a later failure put it back.
#pragma once

#include "platform/file_system.h"

#include <ostream>
#include <string>
#include <vector>

struct Move {
    std::string staged;
    std::string place;
    std::string earlier; // a second name or a copy of the earlier entry, inside the staging folder
    bool hadEarlier;
    bool keptEarlier;
};

// A move of `staged` to `place`; its earlier entry's second name is
// "earlier-N" in `stagingFolder`, N being `number`.
Move plannedMove(const std::string& staged, const std::string& place, const std::string& stagingFolder,
                 size_t number, bool hadEarlier);

// Every earlier entry kept, then every move in order. When an earlier
// entry cannot be kept nothing is moved; when a move fails, the moves
// before it are undone. Either way the reason is on `err` and the result
// is false. The staged files are gone in every case.
bool makeMoves(FileSystem& fs, std::vector<Move>& moves, std::ostream& err);

void removeStaged(FileSystem& fs, const std::vector<Move>& moves);
