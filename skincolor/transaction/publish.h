// Publishing one skin's files into the one folder a run changes, as one
// step: the skin all old or all new, whatever fails, and after a kill the
// next run undoes or finishes it (settle.h). Its steps, in order:
//   1. journal:   the journal is written into the work folder;
//   2. stage:     every new file is written there, and the folders to make
//                 (Imagez, Color) are made;
//   3. set aside and move in, place by place: the earlier entry is renamed
//      into the work folder (or, where a rename would move what a link
//      leads to, its bytes are copied there), and the new file renamed
//      into its place;
//   4. commit:    the journal becomes "committed" with one rename, or, when
//                 nothing was set aside, is removed: the skin is published;
//   5. clean up:  the entries set aside are removed, then the journal.
// Every step before the commit can be undone by renames and removals of
// the run's own files: a refused one undoes those before it, a kill leaves
// the journal for the next run. No hard link is made, so a file system
// without them (FAT32, exFAT) is as safe as any.
//
// A durable publishing (--activate) flushes so that after a power cut at
// any point files.xml is the old or the new file, whole, and every file
// the new one names is whole: the journal and the work folder before the
// first move, each new file once written, every folder a file was moved
// into before the file that activates the skin moves in, and that file's
// earlier entry, once set aside, before it is replaced; the folders again
// before the commit, and the work folder after it. A plain one flushes
// nothing: after a power cut its files may be old, new or empty, and the
// next run settles the work folder.
#pragma once

#include "utils/result.h"
#include "transaction/journal.h"
#include "transaction/work_folder.h"

#include <cstdint>
#include <string>
#include <vector>

// One file to publish. What it points at is the caller's, held until the
// skin is published: the place's paths, worked out once when the run
// planned it, and the new bytes.
struct PublishedFile {
    char kind;                // the place, by kind and title (journal.h)
    std::string title;
    const std::string* place; // its path in the folder, as placePath gives it for the kind and title
    const std::string* path;  // the place in the folder being published, as pathOfPlace joins them
    const std::string* bytes;
    // Whether an entry stood at the place when the run looked, under its
    // lock (only then is one set aside), and its size then.
    bool replaces = true;
    std::uintmax_t earlierSize = 0;
    const std::string* earlierBytes = nullptr; // that entry's bytes, when the run read them
    // The file whose permissions (and owner) the new file keeps: the one
    // it replaces, or for the copy that keeps the skin's colors, files.xml;
    // none (missing) when there is none.
    EntryFacts like{EntryKind::missing, false, 0, FileError::notFound};
};

struct Publication {
    std::vector<std::string> folders; // Imagez or Color, to make before the moves
    std::vector<PublishedFile> files; // in the order they are moved
    bool durable = false;             // see above
};

// Fine when all is published. Otherwise the folder is as it was (or,
// should undoing fail too, the journal is left for the next run), and the
// outcome says why.
Outcome publish(FileSystem& fs, const WorkFolder& work, const Publication& publication);
