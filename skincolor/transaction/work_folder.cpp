/*
 * Takes the lock on a folder and gets its work folder ready, so that publishing starts from an
 * empty one. The steps share one WorkFolder: lockWorkFolder fills in its paths and lock,
 * prepareWorkFolder lists the work folder and hands leftovers to settleWorkFolder, and
 * makeWorkFolder creates it where it was missing. The stands flag carries the answer from the
 * second step to the third. Where another kind of entry has taken a name, the outcome says what
 * stands there.
 */
#include "transaction/work_folder.h"

#include "utils/quoted.h"
#include "utils/report.h"
#include "platform/folder_path.h"
#include "platform/platform_rules.h"
#include "platform/disk_names.h"
#include "transaction/journal.h"
#include "transaction/settle.h"

#include <vector>

namespace {

// On Windows a drive letter needs its separator, so C:\skins passes on its first three characters;
// a leading slash of either kind also passes, which covers network paths.
bool isAbsolute(const std::string& path)
{
    if (windowsSystem)
        return (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) ||
               (!path.empty() && (path[0] == '\\' || path[0] == '/'));
    return !path.empty() && path[0] == '/';
}

// The folder as a message names it.
std::string shownFolder(const std::string& folder)
{
    return quoted(folderOrCurrent(folder));
}

Outcome refused(const std::string& path, const std::string& text)
{
    return failure(Fault::outputFailed, quoted(path), text);
}

// What stands at a name the program makes for itself, when it is not what
// the program would make: "a link", "a folder", ... or null.
const char* takenBy(EntryKind kind, EntryKind own)
{
    if (kind == own || kind == EntryKind::missing)
        return nullptr;
    switch (kind) {
    case EntryKind::link:
        return "a link";
    case EntryKind::file:
        return "a file";
    case EntryKind::folder:
        return "a folder";
    case EntryKind::missing:
    case EntryKind::other:
        break;
    }
    return "something other than a file or a folder";
}

Outcome takenName(const std::string& path, const char* taken, const char* what)
{
    return refused(path, std::string("is ") + taken + ", not the " + what +
                             " skincolor-cli makes; it is left as it is, and no skin is written there until it is "
                             "moved away");
}

// The lock file's name holds the lock file or nothing: a link there is
// never followed (on Windows opening it would reach its target, so it is
// looked at first; natively the lock refuses it), a folder or a device
// never taken for it.
Outcome checkLockName(FileSystem& fs, const std::string& folder)
{
    const std::string path = pathInFolder(folder, lockFileName);
    const EntryFacts facts = fs.entryFacts(path, false);
    // A missing kind alone does not prove the name free: a failed look reports it too, and only
    // notFound says nothing is there.
    if (facts.kind == EntryKind::missing && facts.error != FileError::notFound)
        return refused(path, "the lock file cannot be looked at (" + fileErrorText(facts.error) + ")");
    const char* taken = takenBy(facts.kind, EntryKind::file);
    return taken == nullptr ? fine() : takenName(path, taken, "lock file");
}

} // namespace

std::string absoluteOf(FileSystem& fs, const std::string& folder)
{
    if (isAbsolute(folder))
        return folder;
    const std::string current = fs.currentFolder();
    return folder.empty() ? current : pathInFolder(current, folder);
}

std::string longestWorkPath(const std::string& folder, const std::string& title)
{
    return pathInFolder(workFolderOf(folder), longestAsideName(title));
}

std::string workFolderOf(const std::string& folder)
{
    return pathInFolder(folder, workFolderName);
}

Outcome lockWorkFolder(FileSystem& fs, const std::string& folder, WorkFolder& work, TextOutput& err)
{
    work.system = &fs;
    work.folder = folder;
    work.path = workFolderOf(folder);
    if (windowsSystem) {
        const Outcome name = checkLockName(fs, folder);
        if (!isFine(name))
            return name;
    }
    // The first try does not wait, so that the message below can appear before the second call,
    // which does.
    FileError locked = lockFolder(fs, folder, false, work.lock);
    if (locked == FileError::busy) {
        report(err, shownFolder(folder) + ": another run is writing skins there; waiting for it to finish");
        locked = lockFolder(fs, folder, true, work.lock);
    }
    // An error other than busy may come from what stands at the lock file's name, so the name is
    // looked at for a more exact message; busy only means another run holds the lock.
    if (locked != FileError::none && locked != FileError::busy) {
        const Outcome name = checkLockName(fs, folder);
        if (!isFine(name))
            return name;
        // When the lock file itself is there and denied, its own path is reported; a denial
        // without such a file falls to the general message below.
        if (locked == FileError::denied && fs.entryFacts(pathInFolder(folder, lockFileName), false).kind == EntryKind::file)
            return refused(pathInFolder(folder, lockFileName),
                           "the lock file cannot be opened (permission denied); no skin can be written there");
    }
    if (locked != FileError::none)
        return failure(Fault::outputFailed, shownFolder(folder),
                       "no skin can be written there (" + fileErrorText(locked) + ")");
    return fine();
}

Outcome prepareWorkFolder(FileSystem& fs, WorkFolder& work)
{
    std::vector<std::string> names;
    const FileError listed = fs.listFolder(work.path, names);
    // Nothing to settle: stands stays false, which tells makeWorkFolder to create the folder.
    if (listed == FileError::notFound)
        return fine();
    if (listed == FileError::notAFile) {
        const EntryFacts facts = fs.entryFacts(work.path, false);
        const char* taken = takenBy(facts.kind, EntryKind::folder);
        // Null when the name has meanwhile become a folder or free; the listing error still holds,
        // so the check below refuses.
        if (taken != nullptr)
            return takenName(work.path, taken, "work folder");
    }
    if (listed != FileError::none)
        return refused(work.path, "the work folder cannot be read (" + fileErrorText(listed) + ")");
    // Set before settling, as the folder exists whatever settling finds in it.
    work.stands = true;
    return names.empty() ? fine() : settleWorkFolder(fs, Side{work.folder, work.path}, names);
}

Outcome makeWorkFolder(FileSystem& fs, WorkFolder& work)
{
    if (work.stands)
        return fine();
    const FileError made = fs.makeHiddenFolder(work.path);
    // After a failure stands remains false, so a later call tries again.
    if (made != FileError::none)
        return refused(folderOrCurrent(work.folder), "no skin can be written there (" + fileErrorText(made) +
                                                         "; the work folder " + quoted(work.path) + " cannot be made)");
    work.stands = true;
    return fine();
}
