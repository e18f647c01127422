// The program's own work folder inside the one folder a run changes (see
// disk_names.h): the new files wait there, the entries they replace are
// set aside there, and the journal of the skin being published lies there.
// It sits inside its folder so that every move is a rename on one file
// system; its name begins with a dot and ends in none of the outputs'
// extensions, so no title can name it; on Windows it is hidden too. It
// lasts: the first run makes it and every run leaves it empty, so that a
// run neither makes nor removes a folder (either may be deleted while no
// run goes on, and the next run makes it again).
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

// Held while it lives: the folder's lock, and the work folder's path.
// Moved, never copied.
struct WorkFolder {
    FileSystem* system = nullptr;
    std::string folder; // as the user gave it
    std::string path;   // the work folder
    FolderLock lock;
    bool stands = false; // listed, empty, or made by this run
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
// and this one waits). A failed output when the lock cannot be taken.
Outcome lockWorkFolder(FileSystem& fs, const std::string& folder, WorkFolder& work, TextOutput& err);

// With the lock held (taken by lockWorkFolder): the work folder, listed
// once, settled and empty, or missing (never made, or deleted while no run
// went on). What an interrupted run left there is settled; a folder
// holding anything else, or a link, a file or anything but a folder at its
// name, is refused.
Outcome prepareWorkFolder(FileSystem& fs, WorkFolder& work);

// Before the first skin is published: makes the work folder prepareWorkFolder
// found missing, so that a run that writes no skin makes none.
Outcome makeWorkFolder(FileSystem& fs, WorkFolder& work);
