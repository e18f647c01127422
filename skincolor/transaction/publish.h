// Publishing one skin's files into the skin folder and the Corvane skin
// folder as one step: each skin all old or all new, whatever fails, and
// after a kill the next run undoes or finishes it (see work_folder.h).
//
// The order: the journal's plan is written into the skin folder's work
// folder (and a note naming it into the other's), then every new file,
// then the folders to make; the plan becomes the journal with one rename;
// then each place in turn: its earlier entry is moved aside into the work
// folder, the new file moved into its place; the journal becomes
// "committed" with one rename, and the entries set aside are removed.
// Every step before the commit can be undone by renames alone: a refused
// one undoes those before it, a kill leaves the journal for the next run.
// No hard link is made, so a file system without them (FAT32, exFAT) is
// as safe as any. Files marked durable (the skin's active colors and the
// copy that keeps its own) are flushed to the disk with the journal and
// the work folder before the first move, and the work folder again after
// the commit.
#pragma once

#include "transaction/journal.h"
#include "transaction/work_folder.h"

#include <list>
#include <ostream>
#include <string>
#include <vector>

struct PublishedFile {
    int side;                 // 0: the first work folder's folder, 1: the second's
    std::string place;        // in that folder, '/' between its parts
    const std::string* bytes; // held by the caller until the skin is published
    bool durable; // flushed to the disk before it is published
    // Whether an entry stood at the place when the run looked, under its
    // lock: only then is one set aside.
    bool replaces = true;
};

struct Publication {
    std::vector<JournalFolder> folders; // to make before the moves, in order
    std::vector<PublishedFile> files;   // in the order they are moved
    std::list<std::string> read;        // bytes read for this skin (the colors kept), which files may point to
};

// True when all is published. Otherwise both folders are as they were
// (or, should undoing fail too, the journal is left for the next run) and
// the reason is on `err`. `second` may be null when no file is on side 1.
bool publish(FileSystem& fs, const WorkFolder& first, const WorkFolder* second, const Publication& publication,
             std::ostream& err);

// What a work folder's journal files say of an interrupted publishing.
enum class JournalState { planned, moving, committed };

// Undoes (planned, moving) or finishes (committed) a publishing from its
// journal: `folders` and `works` are each side's folder and work folder.
// True when nothing of it is left but the journal file, which it removes
// last.
bool settleJournal(FileSystem& fs, const std::string (&folders)[2], const std::string (&works)[2],
                   const Journal& journal, JournalState state);

// The journal's file in a work folder for each state.
std::string journalFile(const std::string& work, JournalState state);
extern const char pointerName[];
