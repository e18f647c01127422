// The program's own work folder inside the one folder a run changes (see
// disk_names.h): the new files wait there, the entries they replace are
// set aside there, and the journal of the skin being published lies there.
// It sits inside its folder so that every move is a rename on one file
// system; its name begins with a dot and ends in none of the outputs'
// extensions, so no title can name it; on Windows it is hidden too.
//
// It is never followed: when its name is taken by a link, a junction, a
// file or a folder holding anything this program did not make, the run
// refuses and names it. A run that is killed leaves a journal there, and
// the next run on that folder, of either build, by any path, with any
// title, first undoes or finishes the interrupted publishing (settle.h);
// it removes only the entries the journal names, one by one, never a
// folder with what it holds.
#pragma once

#include "utils/result.h"
#include "platform/file_system.h"
#include "utils/text_output.h"

#include <string>

// Held while it lives: the folder's lock, and the work folder, removed
// when it goes (once empty). Moved, never copied.
struct WorkFolder {
    FileSystem* system = nullptr;
    std::string folder; // as the user gave it
    std::string path;   // the work folder
    FolderLock lock;
    bool found = false; // an interrupted run left the work folder, when the lock was taken
    bool made = false;  // the work folder is this run's, to be removed

    WorkFolder() = default;
    WorkFolder(WorkFolder&& other) noexcept;
    WorkFolder& operator=(WorkFolder&& other) noexcept;
    ~WorkFolder();
};

// The work folder of `folder` (as given).
std::string workFolderOf(const std::string& folder);

// The longest path a run of the title `title` gives a file in the work
// folder of `folder`.
std::string longestWorkPath(const std::string& folder, const std::string& title);

// `path` as the system sees it: joined to the current folder unless it is
// absolute.
std::string absoluteOf(FileSystem& fs, const std::string& path);

// Takes the folder's lock (saying once on `err` when another run holds it
// and this one waits). A failed output when the lock cannot be taken, or
// when the work folder's name is taken by anything but a folder.
Outcome lockWorkFolder(FileSystem& fs, const std::string& folder, WorkFolder& work, TextOutput& err);

// With the lock held (taken by lockWorkFolder, which looked at the work
// folder): settles what an interrupted run left in the work folder,
// refuses one holding anything else, and makes it fresh.
Outcome prepareWorkFolder(FileSystem& fs, WorkFolder& work);
