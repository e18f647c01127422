#include "transaction/work_folder.h"

#include "utils/quoted.h"
#include "utils/report.h"
#include "platform/folder_path.h"
#include "platform/platform_rules.h"
#include "transaction/journal.h"
#include "transaction/publish.h"

#include <utility>
#include <vector>

const char workFolderName[] = ".skincolor-staging";

namespace {

bool isAbsolute(const std::string& path)
{
    if (windowsSystem)
        return (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) ||
               (!path.empty() && (path[0] == '\\' || path[0] == '/'));
    return !path.empty() && path[0] == '/';
}

Outcome refused(const std::string& path, const std::string& text)
{
    return failure(Fault::outputFailed, quoted(path), text);
}

// The journal an interrupted publishing left in `work`, and its state;
// false in `found` when there is none.
Outcome findJournal(FileSystem& fs, const std::string& work, Journal& journal, JournalState& state, bool& found)
{
    found = false;
    for (JournalState each : {JournalState::committed, JournalState::moving, JournalState::planned}) {
        const std::string path = journalFile(work, each);
        std::string text;
        std::uintmax_t size = 0;
        const FileError read = fs.readStart(path, 1u << 20, text, size);
        if (read == FileError::notFound)
            continue;
        if (read != FileError::none)
            return refused(path, "an interrupted run's journal cannot be read (" + fileErrorText(read) + ")");
        // A plan cut short by a kill while it was written: nothing after it
        // was made yet.
        if (each == JournalState::planned && !parseJournal(text, journal) && journalCutShort(text))
            return fs.removeFile(path) == FileError::none ? fine() : refused(path, "cannot be removed");
        if (!parseJournal(text, journal))
            return refused(path, "is not a journal skincolor-cli wrote; the work folder is left as it is");
        state = each;
        found = true;
        return fine();
    }
    return fine();
}

// Takes, without waiting, the lock of a folder that an interrupted run's
// journal covers, unless this run holds it already.
Outcome lockOther(FileSystem& fs, const std::string& folder, const WorkFolder& held, FolderLock& lock)
{
    if (sameFolder(fs, folder, held.folder))
        return fine();
    const FileError locked = lockFolder(fs, folder, false, lock);
    if (locked == FileError::none)
        return fine();
    return refused(folder, locked == FileError::busy
                               ? "an interrupted run's journal covers this folder too, and another run is using it; "
                                 "try again when it has finished"
                               : "an interrupted run's journal covers this folder too, which cannot be locked (" +
                                     fileErrorText(locked) + ")");
}

Outcome settled(bool done, const std::string& work)
{
    return done ? fine()
                : refused(work, "an interrupted run could not be undone or finished; its journal is kept there");
}

// The second folder a journal names is touched only when its work folder
// holds the note that names this folder back. The run writes that note
// before anything else on that side and removes it only once that side is
// settled, so without it there is nothing to do there, and the journal is
// settled on this side alone: a journal that came with a folder from
// elsewhere (an archive) reaches no other folder, not even to lock it. A
// note that names another folder is refused.
Outcome confirmSecond(FileSystem& fs, const WorkFolder& work, Journal& journal, JournalState state)
{
    if (journal.second.empty())
        return fine();
    const std::string note = pathInFolder(workFolderOf(journal.second), pointerName);
    std::string text, named;
    std::uintmax_t size = 0;
    const FileError read = fs.readStart(note, 4096, text, size);
    if (read == FileError::none && parsePointer(text, named) && sameFolder(fs, named, work.folder))
        return fine();
    // The note cut short by a kill while it was written: what this run's
    // journal would have written there, as far as it goes.
    const std::string expected = pointerText(work.absolute);
    if (read == FileError::none && text.size() < expected.size() && expected.compare(0, text.size(), text) == 0)
        return fine();
    if (read == FileError::none)
        return refused(journalFile(work.path, state),
                       "names the folder " + quoted(journal.second) +
                           " as the other one it changed, whose note names another; the work folder is left as it is");
    if (read != FileError::notFound)
        return refused(note, "an interrupted run's note cannot be read (" + fileErrorText(read) + ")");
    journal.second.clear();
    std::vector<JournalFolder> folders;
    for (const JournalFolder& folder : journal.folders)
        if (folder.side == 0)
            folders.push_back(folder);
    std::vector<JournalMove> moves;
    for (const JournalMove& move : journal.moves)
        if (move.side == 0)
            moves.push_back(move);
    journal.folders = folders;
    journal.moves = moves;
    return fine();
}

// Undoes or finishes what an interrupted run left in `work`'s folder,
// reached from its own journal or from the note naming the folder whose
// journal covers it. `other` is the run's other folder, or `work` itself.
Outcome recover(FileSystem& fs, const WorkFolder& work, const WorkFolder& other)
{
    Journal journal;
    JournalState state = JournalState::planned;
    bool found = false;
    Outcome outcome = findJournal(fs, work.path, journal, state, found);
    if (!isFine(outcome))
        return outcome;
    if (found) {
        outcome = confirmSecond(fs, work, journal, state);
        if (!isFine(outcome))
            return outcome;
        FolderLock lock;
        if (!journal.second.empty()) {
            outcome = lockOther(fs, journal.second, other, lock);
            if (!isFine(outcome))
                return outcome;
        }
        const std::string folders[2] = {work.folder, journal.second};
        const std::string works[2] = {work.path, workFolderOf(journal.second)};
        return settled(settleJournal(fs, folders, works, journal, state), work.path);
    }

    const std::string pointer = pathInFolder(work.path, pointerName);
    std::string text, first;
    std::uintmax_t size = 0;
    const FileError read = fs.readStart(pointer, 4096, text, size);
    if (read == FileError::notFound)
        return fine();
    if (read != FileError::none)
        return refused(pointer, "an interrupted run's note cannot be read (" + fileErrorText(read) + ")");
    if (!parsePointer(text, first))
        return refused(pointer, "is not a note skincolor-cli wrote; the work folder is left as it is");
    FolderLock lock;
    outcome = lockOther(fs, first, other, lock);
    if (!isFine(outcome))
        return outcome;
    outcome = findJournal(fs, workFolderOf(first), journal, state, found);
    if (!isFine(outcome))
        return outcome;
    if (found && !journal.second.empty() && sameFolder(fs, journal.second, work.folder)) {
        const std::string folders[2] = {first, work.folder};
        const std::string works[2] = {workFolderOf(first), work.path};
        return settled(settleJournal(fs, folders, works, journal, state), work.path);
    }
    const FileError removed = fs.removeFile(pointer); // the journal it named is settled
    return removed == FileError::none ? fine() : settled(false, work.path);
}

// Settles what an interrupted run left and makes the work folder afresh.
Outcome prepare(FileSystem& fs, WorkFolder& work, const WorkFolder& other)
{
    const EntryFacts facts = fs.entryFacts(work.path, false);
    if (facts.kind == EntryKind::folder) {
        const Outcome recovered = recover(fs, work, other);
        if (!isFine(recovered))
            return recovered;
        const FileError removed = fs.removeEmptyFolder(work.path);
        if (removed == FileError::notEmpty)
            return refused(work.path, "holds entries skincolor-cli did not make; they are left as they are and no "
                                      "skin is written there until they are moved away");
        if (removed != FileError::none)
            return refused(work.path, "the work folder an interrupted run left cannot be removed (" +
                                          fileErrorText(removed) + ")");
    }
    const FileError made = fs.makeHiddenFolder(work.path);
    if (made != FileError::none)
        return refused(folderOrCurrent(work.folder),
                       "no skin can be written there (" + fileErrorText(made) + "; the work folder " +
                           quoted(work.path) + " cannot be made)");
    work.made = true;
    return fine();
}

} // namespace

std::string absoluteOf(FileSystem& fs, const std::string& folder)
{
    if (isAbsolute(folder))
        return folder;
    const std::string current = fs.currentFolder();
    return folder.empty() ? current : pathInFolder(current, folder);
}

std::string longestWorkPath(const std::string& folder)
{
    // "new-N" and "aside-N" are shorter while N has fewer than 11 digits.
    return pathInFolder(workFolderOf(folder), pointerName);
}

std::string workFolderOf(const std::string& folder)
{
    return pathInFolder(folder, workFolderName);
}

WorkFolder::WorkFolder(WorkFolder&& other) noexcept
    : system(other.system), folder(std::move(other.folder)), path(std::move(other.path)),
      absolute(std::move(other.absolute)), lock(std::move(other.lock)), made(std::exchange(other.made, false))
{
}

WorkFolder& WorkFolder::operator=(WorkFolder&& other) noexcept
{
    if (this != &other) {
        if (made)
            system->removeEmptyFolder(path);
        system = other.system;
        folder = std::move(other.folder);
        path = std::move(other.path);
        absolute = std::move(other.absolute);
        lock = std::move(other.lock);
        made = std::exchange(other.made, false);
    }
    return *this;
}

// The folder goes first, while the lock (released after this) still keeps
// other runs out; what a failed cleanup left keeps it, for the next run.
WorkFolder::~WorkFolder()
{
    if (made)
        system->removeEmptyFolder(path);
}

Outcome lockWorkFolder(FileSystem& fs, const std::string& folder, WorkFolder& work, std::ostream& err)
{
    work.system = &fs;
    work.folder = folder;
    work.path = workFolderOf(folder);
    work.absolute = absoluteOf(fs, folder);
    const std::string shownFolder = quoted(folderOrCurrent(folder));
    FileError locked = lockFolder(fs, folder, false, work.lock);
    if (locked == FileError::busy) {
        report(err, shownFolder + ": another run is writing skins there; waiting for it to finish");
        locked = lockFolder(fs, folder, true, work.lock);
    }
    if (locked != FileError::none)
        return failure(Fault::outputFailed, shownFolder, "no skin can be written there (" + fileErrorText(locked) + ")");
    const EntryFacts facts = fs.entryFacts(work.path, false);
    const char* taken = nullptr;
    switch (facts.kind) {
    case EntryKind::missing:
        if (facts.error != FileError::notFound)
            return refused(work.path, "the work folder cannot be looked at (" + fileErrorText(facts.error) + ")");
        break;
    case EntryKind::folder:
        break;
    case EntryKind::link:
        taken = "a link";
        break;
    case EntryKind::file:
        taken = "a file";
        break;
    case EntryKind::other:
        taken = "something other than a folder";
        break;
    }
    if (taken != nullptr)
        return refused(work.path, std::string("is ") + taken +
                                      ", not the work folder skincolor-cli makes; it is left as it is, and no skin "
                                      "is written there until it is moved away");
    return fine();
}

Outcome prepareWorkFolders(FileSystem& fs, WorkFolder& first, WorkFolder* second)
{
    const Outcome prepared = prepare(fs, first, second != nullptr ? *second : first);
    if (!isFine(prepared) || second == nullptr)
        return prepared;
    return prepare(fs, *second, first);
}
