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

#include "platform/file_system.h"

#include <ostream>
#include <string>

struct Staging {
    std::string skinFolder;  // as the user gave it
    std::string folder;      // the staging folder
    FolderLock lock;
    std::string messageHead; // the bytes of the message window template that the generator copies
    std::string iconsHead;   // the 54 header bytes of the icons template
};

// Takes the skin folder's lock (saying once on `err` when another run holds
// it and this one waits), removes what a killed run left and makes a fresh
// staging folder. False, with the reason on `err`, when the skin folder
// takes no new entry.
bool openStaging(const std::string& skinFolder, Staging& staging, std::ostream& err);

// Copies the two templates into the staging folder and checks the copies,
// so that what the checks passed is what the generator reads. False, with
// every problem on `err`; `bad` then tells a template that is unusable
// (rather than a copy that could not be written).
bool stageTemplates(Staging& staging, bool& bad, std::ostream& err);

// The same checks of the two templates, reading them and writing nothing
// (for a dry run). False, with every problem on `err`.
bool checkTemplates(const std::string& skinFolder, std::ostream& err);

// Removes the staging folder with all it holds and releases the lock.
void closeStaging(Staging& staging);
