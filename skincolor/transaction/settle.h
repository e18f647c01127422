// What the next run does with a work folder an interrupted run left: it
// reads the journal as untrusted input and acts only on one that is whole,
// of this version, and names only places the outputs table allows with no
// link on the way. Then it undoes the publishing ("journal") or finishes
// it ("committed"), one entry at a time, each step one that a second try
// finds done:
//   - a file at a place is moved away or removed only once it is known to
//     be the run's new file (its size and hash, or empty as a power cut
//     leaves a file whose bytes never reached the disk), and an entry set
//     aside only once its size (and hash, where the run held its bytes) is
//     the journal's;
//   - nothing is inferred from an absence alone: a staged file that is
//     missing says nothing, and every entry that may be the user's stays.
// A journal cut short (by a power cut before it reached the disk) is no
// journal: the staged files, which are only ever the run's new bytes, go,
// and each entry set aside goes back to its place, which its name holds.
#pragma once

#include "utils/result.h"
#include "platform/file_system.h"
#include "transaction/journal.h"

#include <string>
#include <vector>

// What a settling acts on: the folder as given and its work folder.
struct Side {
    std::string folder;
    std::string work;
};

// The place's path in the folder.
std::string placeIn(const Side& side, const JournalMove& move);

// Settles the work folder's content, the entries `names` as it was just
// listed, leaving it empty; a failed output, naming the journal or the
// entry, when it refuses or cannot.
Outcome settleWorkFolder(FileSystem& fs, const Side& side, const std::vector<std::string>& names);

// Undoes the publishing `journal` describes in `side` (the run's own
// undo, after a step failed, and the next run's after a kill): every place
// holds its earlier entry again, or none; the staged files go. The journal
// file is left for the caller.
Outcome undoJournal(FileSystem& fs, const Side& side, const Journal& journal);
