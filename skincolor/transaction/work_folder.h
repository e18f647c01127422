// The program's own work folder inside each folder a run changes,
// ".skincolor-staging": the new files wait there, the entries they replace
// are set aside there, and the journal of the skin being published lies
// there. It sits inside its folder so that every move is a rename on one
// file system; its name begins with a dot and ends in none of the outputs'
// extensions, so no title can name it; on Windows it is hidden too.
//
// It is never followed: when its name is taken by a link, a junction, a
// file or a folder holding anything this program did not make, the run
// refuses and names it. A run that is killed leaves a journal there, and
// the next run on that folder, with any title, first undoes or finishes
// the interrupted publishing; it removes only the entries the journal
// names, one by one, never a folder with what it holds.
#pragma once

#include "utils/result.h"
#include "platform/file_system.h"

#include <ostream>
#include <string>

// Held while it lives: the folder's lock, and the work folder, removed
// when it goes (once empty). Moved, never copied.
struct WorkFolder {
    FileSystem* system = nullptr;
    std::string folder;   // as the user gave it
    std::string path;     // the work folder
    std::string absolute; // the folder, absolute, as a journal names it
    FolderLock lock;
    bool made = false; // the work folder is this run's, to be removed

    WorkFolder() = default;
    WorkFolder(WorkFolder&& other) noexcept;
    WorkFolder& operator=(WorkFolder&& other) noexcept;
    ~WorkFolder();
};

extern const char workFolderName[];

// The work folder of `folder` (as given).
std::string workFolderOf(const std::string& folder);

// The longest path a run gives a file in the work folder of `folder`.
std::string longestWorkPath(const std::string& folder);

// `path` as the system sees it: joined to the current folder unless it is
// absolute.
std::string absoluteOf(FileSystem& fs, const std::string& path);

// Takes the folder's lock (saying once on `err` when another run holds it
// and this one waits). A failed output when the lock cannot be taken, or
// when the work folder's name is taken by anything but a folder.
Outcome lockWorkFolder(FileSystem& fs, const std::string& folder, WorkFolder& work, std::ostream& err);

// With the locks of a run held: undoes or finishes what an interrupted run
// left in each work folder (taking, without waiting, the lock of another
// folder its journal covers), refuses a work folder holding anything else,
// and makes each fresh. `second` may be null.
Outcome prepareWorkFolders(FileSystem& fs, WorkFolder& first, WorkFolder* second);
