#include "transaction/publish.h"

#include "utils/quoted.h"
#include "utils/report.h"
#include "platform/folder_path.h"
#include "platform/platform_rules.h"

const char pointerName[] = "journal-elsewhere";

namespace {

bool gone(FileError error)
{
    return error == FileError::none || error == FileError::notFound;
}

// Whether an entry stands at `path`; false in `known` when that cannot be
// told.
bool present(FileSystem& fs, const std::string& path, bool& known)
{
    const EntryFacts facts = fs.entryFacts(path, false);
    known = facts.kind != EntryKind::missing || facts.error == FileError::notFound;
    return facts.kind != EntryKind::missing;
}

struct Paths {
    std::string staged, aside, place;
};

Paths pathsOf(const std::string (&folders)[2], const std::string (&works)[2], const JournalMove& move)
{
    const size_t side = static_cast<size_t>(move.side);
    return Paths{pathInFolder(works[side], move.staged), pathInFolder(works[side], move.aside),
                 pathOfPlace(folders[side], move.place)};
}

// Puts one move back, a step at a time, each a rename that a second try
// finds done: the new file back into the work folder, then the earlier
// entry (or its copy) back into its place.
bool undoMove(FileSystem& fs, const Paths& paths)
{
    bool known = true;
    const bool staged = present(fs, paths.staged, known);
    if (!known)
        return false;
    // A copy set aside leaves the earlier entry in its place until the new
    // file replaces it: while the new file is still staged, the place
    // holds the earlier entry, and the copy is only dropped.
    if (staged && setAsideByCopy)
        return gone(fs.removeFile(paths.aside));
    if (!staged && !gone(fs.replaceEntry(paths.place, paths.staged)))
        return false;
    const bool aside = present(fs, paths.aside, known);
    if (!known)
        return false;
    return !aside || fs.replaceEntry(paths.aside, paths.place) == FileError::none;
}

// Sets the entry at `place` aside as `aside`: a rename, or where the
// platform says so a copy of its bytes (none is needed of an entry that is
// not there). Either way the new file then replaces the entry at `place`.
FileError setAside(FileSystem& fs, const std::string& place, const std::string& aside)
{
    if (!setAsideByCopy)
        return fs.replaceEntry(place, aside);
    const EntryFacts facts = fs.entryFacts(place, true);
    if (facts.kind == EntryKind::missing)
        return facts.error;
    if (facts.kind != EntryKind::file)
        return FileError::notAFile;
    std::string bytes;
    std::uintmax_t size = 0;
    FileError read = fs.readStart(place, static_cast<size_t>(facts.size) + 1, bytes, size);
    if (read == FileError::none && bytes.size() != size)
        read = FileError::other; // it changed while it was read
    return read != FileError::none ? read : fs.writeFile(aside, bytes);
}

} // namespace

std::string journalFile(const std::string& work, JournalState state)
{
    switch (state) {
    case JournalState::planned:
        return pathInFolder(work, "plan");
    case JournalState::moving:
        return pathInFolder(work, "journal");
    case JournalState::committed:
        break;
    }
    return pathInFolder(work, "committed");
}

bool settleJournal(FileSystem& fs, const std::string (&folders)[2], const std::string (&works)[2],
                   const Journal& journal, JournalState state)
{
    bool settled = true;
    if (state == JournalState::moving) {
        for (size_t i = journal.moves.size(); settled && i-- > 0;)
            settled = undoMove(fs, pathsOf(folders, works, journal.moves[i]));
        if (!settled)
            return false; // the journal stays for the next run
    }
    for (const JournalMove& move : journal.moves) {
        const Paths paths = pathsOf(folders, works, move);
        settled = gone(fs.removeFile(paths.staged)) && settled;
        if (state == JournalState::committed)
            settled = gone(fs.removeFile(paths.aside)) && settled;
    }
    if (state != JournalState::committed) {
        for (size_t i = journal.folders.size(); i-- > 0;) {
            const JournalFolder& folder = journal.folders[i];
            fs.removeEmptyFolder(pathOfPlace(folders[folder.side], folder.path)); // kept when something else is in it
        }
    }
    // The note goes only once all of its side is settled: a run that finds
    // it knows that side still needs this journal.
    if (settled && !journal.second.empty())
        settled = gone(fs.removeFile(pathInFolder(works[1], pointerName)));
    return settled && gone(fs.removeFile(journalFile(works[0], state)));
}

bool publish(FileSystem& fs, const WorkFolder& first, const WorkFolder* second, const Publication& publication,
             std::ostream& err)
{
    const std::string folders[2] = {first.folder, second != nullptr ? second->folder : std::string()};
    const std::string works[2] = {first.path, second != nullptr ? second->path : std::string()};
    Journal journal;
    journal.second = second != nullptr ? second->absolute : std::string();
    journal.folders = publication.folders;
    bool durable = false;
    for (size_t i = 0; i < publication.files.size(); ++i) {
        const PublishedFile& file = publication.files[i];
        journal.moves.push_back(
            JournalMove{file.side, "new-" + std::to_string(i), "aside-" + std::to_string(i), file.place});
        durable = durable || file.durable;
    }

    // Undoes everything so far: true when it could.
    auto undo = [&](JournalState state) { return settleJournal(fs, folders, works, journal, state); };
    auto refused = [&](JournalState state, const std::string& path, const char* what, FileError error) {
        report(err, quoted(path) + ": " + what + " (" + fileErrorText(error) + ")");
        if (!undo(state))
            report(err, quoted(first.path) + ": the earlier files could not all be put back; the next run puts them back");
        return false;
    };

    const std::string plan = journalFile(first.path, JournalState::planned);
    FileError done = fs.writeFile(plan, journalText(journal));
    if (done != FileError::none) {
        fs.removeFile(plan);
        report(err, quoted(first.path) + ": the work folder's journal could not be written (" + fileErrorText(done) + ")");
        return false;
    }
    if (second != nullptr) {
        done = fs.writeFile(pathInFolder(second->path, pointerName), pointerText(first.absolute));
        if (done != FileError::none)
            return refused(JournalState::planned, second->path, "the work folder's note could not be written", done);
    }
    for (size_t i = 0; i < publication.files.size(); ++i) {
        const PublishedFile& file = publication.files[i];
        const Paths paths = pathsOf(folders, works, journal.moves[i]);
        done = fs.writeFile(paths.staged, *file.bytes);
        if (done == FileError::none && file.durable)
            done = fs.flush(paths.staged);
        if (done != FileError::none)
            return refused(JournalState::planned, paths.place, "could not be written", done);
    }
    for (const JournalFolder& folder : publication.folders) {
        const std::string path = pathOfPlace(folders[folder.side], folder.path);
        done = fs.makeFolder(path);
        if (done != FileError::none)
            return refused(JournalState::planned, path, "could not be made", done);
    }
    if (durable)
        done = fs.flush(plan);
    if (done == FileError::none)
        done = fs.replaceEntry(plan, journalFile(first.path, JournalState::moving));
    if (done != FileError::none)
        return refused(JournalState::planned, first.path, "the work folder's journal could not be written", done);
    // From here the journal is the one of a publishing under way: undoing
    // reads it as such, whatever step fails.
    if (durable)
        done = fs.flush(first.path);
    if (done != FileError::none)
        return refused(JournalState::moving, first.path, "the work folder's journal could not be written", done);

    std::vector<std::string> setAsides; // what the commit leaves to remove
    for (size_t i = 0; i < journal.moves.size(); ++i) {
        const Paths paths = pathsOf(folders, works, journal.moves[i]);
        done = FileError::notFound;
        if (publication.files[i].replaces)
            done = setAside(fs, paths.place, paths.aside);
        if (done == FileError::none)
            setAsides.push_back(paths.aside);
        if (gone(done))
            done = fs.replaceEntry(paths.staged, paths.place);
        if (done != FileError::none)
            return refused(JournalState::moving, paths.place, "could not be put in place", done);
    }
    const std::string committed = journalFile(first.path, JournalState::committed);
    done = fs.replaceEntry(journalFile(first.path, JournalState::moving), committed);
    if (done != FileError::none)
        return refused(JournalState::moving, first.path, "the work folder's journal could not be marked done", done);
    // The mark is on the disk before the entries set aside go; should the
    // flush fail, the skin is published all the same, and what is left the
    // next run removes, as after a kill. Every new file was moved in: only
    // the entries set aside, the note and the journal are left.
    if (durable && fs.flush(first.path) != FileError::none)
        return true;
    bool removed = true;
    for (const std::string& aside : setAsides)
        removed = gone(fs.removeFile(aside)) && removed;
    if (removed && second != nullptr)
        removed = gone(fs.removeFile(pathInFolder(second->path, pointerName)));
    if (removed)
        fs.removeFile(committed);
    return true;
}
