// The private folder where skincolor-cli makes each skin before any of it
// reaches the skin folder, and the lock that makes runs on one skin folder
// take turns.
//
// The staging folder sits inside the skin folder, so that moving a file out
// of it is a rename on one file system. Its name begins with a dot and ends
// in none of the outputs' extensions, so no title can name it; on Windows
// it is hidden too. A run that is killed leaves at most this folder, which
// the next run removes.
#pragma once

#include "checks/result.h"
#include "platform/file_system.h"

#include <ostream>
#include <string>

// Held while it lives: when it goes, the staging folder is removed with
// all it holds and the lock is released. Moved, never copied.
struct Staging {
    std::string skinFolder;  // as the user gave it
    std::string folder;      // the staging folder
    FolderLock lock;
    std::string messageHead; // the bytes of the message window template that the generator copies
    std::string iconsHead;   // the 54 header bytes of the icons template
    bool made = false;       // the staging folder is this run's, to be removed

    Staging() = default;
    Staging(Staging&& other) noexcept;
    Staging& operator=(Staging&& other) noexcept;
    ~Staging();
};

// Takes the skin folder's lock (saying once on `err` when another run holds
// it and this one waits), removes what a killed run left and makes a fresh
// staging folder. A failed output when the skin folder takes no new entry.
Outcome openStaging(const std::string& skinFolder, Staging& staging, std::ostream& err);

// Copies the two templates into the staging folder and checks the copies,
// so that what the checks passed is what the generator reads. Every
// problem: bad input for a template that is unusable, a failed output for
// a copy that could not be written.
Outcome stageTemplates(Staging& staging);

// The same checks of the two templates, reading them and writing nothing
// (for a dry run): every problem, as bad input.
Outcome checkTemplates(const std::string& skinFolder);
