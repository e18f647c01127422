// The private folder where skincolor-cli puts each skin's files before any
// of them reaches the skin folder, the lock that makes runs on one skin
// folder take turns, and the templates, read once a run.
//
// The staging folder sits inside the skin folder, so that moving a file out
// of it is a rename on one file system. Its name begins with a dot and ends
// in none of the outputs' extensions, so no title can name it; on Windows
// it is hidden too. A run that is killed leaves at most this folder, which
// the next run removes.
#pragma once

#include "checks/result.h"
#include "driver/make_skin.h"
#include "platform/file_system.h"

#include <ostream>
#include <string>

// Held while it lives: when it goes, the staging folder is removed with
// all it holds and the lock is released. Moved, never copied.
struct Staging {
    FileSystem* system = nullptr;
    std::string skinFolder; // as the user gave it
    std::string folder;     // the staging folder
    FolderLock lock;
    bool made = false; // the staging folder is this run's, to be removed

    Staging() = default;
    Staging(Staging&& other) noexcept;
    Staging& operator=(Staging&& other) noexcept;
    ~Staging();
};

// Takes the skin folder's lock (saying once on `err` when another run holds
// it and this one waits), removes what a killed run left and makes a fresh
// staging folder. A failed output when the skin folder takes no new entry.
Outcome openStaging(FileSystem& fs, const std::string& skinFolder, Staging& staging, std::ostream& err);

// Reads the two templates of the skin folder once, checks them from the
// very bytes read and keeps what the painters use of them. Every problem,
// as bad input.
Outcome loadTemplates(FileSystem& fs, const std::string& skinFolder, SkinTemplates& templates);
