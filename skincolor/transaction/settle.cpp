#include "transaction/settle.h"

#include "utils/quoted.h"
#include "platform/folder_path.h"
#include "platform/disk_names.h"

#include <set>
#include <vector>

namespace {

Outcome refused(const std::string& path, const std::string& text)
{
    return failure(Fault::outputFailed, quoted(path), text);
}

Outcome failed(const std::string& path, const char* what, FileError error)
{
    return refused(path, std::string(what) + " (" + fileErrorText(error) + ")");
}

bool gone(FileError error)
{
    return error == FileError::none || error == FileError::notFound;
}

// The entry at `path`, not followed; false when it cannot be told.
bool look(FileSystem& fs, const std::string& path, EntryFacts& facts)
{
    facts = fs.entryFacts(path, false);
    return facts.kind != EntryKind::missing || facts.error == FileError::notFound;
}

bool hashIs(FileSystem& fs, const std::string& path, const FileMark& mark)
{
    std::string bytes;
    std::uintmax_t size = 0;
    return fs.readStart(path, static_cast<size_t>(mark.size) + 1, bytes, size) == FileError::none &&
           size == mark.size && bytes.size() == mark.size && bytesHash(bytes) == mark.hash;
}

// The run's new file at `path`: its bytes, or empty, as a power cut leaves
// a file whose bytes had not reached the disk.
bool isMade(FileSystem& fs, const std::string& path, const EntryFacts& facts, const FileMark& made)
{
    return facts.kind == EntryKind::file &&
           (facts.size == 0 || (facts.size == made.size && hashIs(fs, path, made)));
}

// The entry the journal set aside.
bool isEarlier(FileSystem& fs, const std::string& path, const EntryFacts& facts, const FileMark& earlier)
{
    return facts.size == earlier.size && (!earlier.hashed || (facts.kind == EntryKind::file && hashIs(fs, path, earlier)));
}

// The folder between the skin folder and a place (Imagez or Color), when
// there is one: it must be a folder, or missing, never a link or a
// junction, which could lead anywhere.
Outcome checkWay(FileSystem& fs, const Side& side, const std::string& relative)
{
    const size_t slash = relative.find('/');
    if (slash == std::string::npos)
        return fine();
    const std::string way = pathInFolder(side.folder, relative.substr(0, slash));
    EntryFacts facts;
    if (!look(fs, way, facts))
        return failed(way, "cannot be looked at", facts.error);
    if (facts.kind != EntryKind::folder && facts.kind != EntryKind::missing)
        return refused(way, "is not a folder (a link or something else); the interrupted run's journal in " +
                                quoted(side.work) + " is left as it is");
    return fine();
}

struct MovePaths {
    std::string place, staged, aside;
};

MovePaths pathsOf(const Side& side, const Journal& journal, size_t i)
{
    const JournalMove& move = journal.moves[i];
    return MovePaths{placeIn(side, move), pathInFolder(side.work, stagedName(journal, i)),
                     pathInFolder(side.work, asideName(journal, move))};
}

struct Looked {
    EntryFacts place, staged, aside;
};

Outcome lookAt(FileSystem& fs, const MovePaths& paths, Looked& looked)
{
    if (!look(fs, paths.place, looked.place))
        return failed(paths.place, "cannot be looked at", looked.place.error);
    if (!look(fs, paths.staged, looked.staged))
        return failed(paths.staged, "cannot be looked at", looked.staged.error);
    if (!look(fs, paths.aside, looked.aside))
        return failed(paths.aside, "cannot be looked at", looked.aside.error);
    return fine();
}

bool present(const EntryFacts& facts)
{
    return facts.kind != EntryKind::missing;
}

Outcome notTheEarlier(const std::string& aside)
{
    return refused(aside, "is not the entry the interrupted run set aside; it and the journal are left as they are");
}

Outcome notMade(const std::string& place, const std::string& aside)
{
    return refused(place, "holds a file the interrupted run did not make; it is left as it is, and the earlier one "
                          "waits in " + quoted(aside));
}

// Puts one move back: the place holds its earlier entry again, or none.
Outcome undoMove(FileSystem& fs, const JournalMove& move, const MovePaths& paths, const Looked& is)
{
    // Moved in: the staged file is gone and the place holds the new one.
    const bool movedIn = !present(is.staged) && isMade(fs, paths.place, is.place, move.made);
    FileError done = FileError::none;
    switch (move.how) {
    case SetAside::none:
        if (movedIn)
            done = fs.removeFile(paths.place);
        break;
    case SetAside::rename:
    case SetAside::copy:
        if (!present(is.aside))
            break; // never set aside: the earlier entry is in its place
        if (!isEarlier(fs, paths.aside, is.aside, move.earlier))
            return notTheEarlier(paths.aside);
        if (move.how == SetAside::copy && present(is.staged)) {
            done = fs.removeFile(paths.aside); // a copy, the earlier entry still in its place
            break;
        }
        if (present(is.place) && !movedIn)
            return notMade(paths.place, paths.aside);
        done = fs.moveItself(paths.aside, paths.place);
        break;
    }
    if (!gone(done))
        return failed(paths.place, "could not be put back", done);
    done = present(is.staged) ? fs.removeFile(paths.staged) : FileError::none;
    return gone(done) ? fine() : failed(paths.staged, "could not be removed", done);
}

// Finishes one move of a committed publishing: the new file in its place,
// the entry set aside removed.
Outcome finishMove(FileSystem& fs, const JournalMove& move, const MovePaths& paths, const Looked& is)
{
    if (present(is.staged)) {
        const FileError moved = fs.moveItself(paths.staged, paths.place);
        if (moved != FileError::none)
            return failed(paths.place, "could not be put in place", moved);
    }
    if (!present(is.aside))
        return fine();
    if (!isEarlier(fs, paths.aside, is.aside, move.earlier))
        return notTheEarlier(paths.aside);
    const FileError removed = fs.removeFile(paths.aside);
    return gone(removed) ? fine() : failed(paths.aside, "could not be removed", removed);
}

// Settles move i of a journal: looks at its place, its staged file and its
// entry set aside, then takes the step (undoMove or finishMove) on what it
// found.
typedef Outcome SettleStep(FileSystem& fs, const JournalMove& move, const MovePaths& paths, const Looked& is);

Outcome settleMove(FileSystem& fs, const Side& side, const Journal& journal, size_t i, SettleStep* step)
{
    const MovePaths paths = pathsOf(side, journal, i);
    Looked is{};
    const Outcome outcome = lookAt(fs, paths, is);
    return isFine(outcome) ? step(fs, journal.moves[i], paths, is) : outcome;
}

// What a journal cut short leaves: staged files, which go, and entries
// set aside, each of which goes back to the place its name holds (over
// what the cut-off run had moved there, a file).
Outcome settleWithoutJournal(FileSystem& fs, const Side& side, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        const std::string path = pathInFolder(side.work, name);
        char kind = 0;
        std::string title, relative;
        if (isStagedName(name)) {
            const FileError removed = fs.removeFile(path);
            if (!gone(removed))
                return failed(path, "could not be removed", removed);
            continue;
        }
        if (!parseAsideName(name, kind, title) || !placePath(kind, title, relative))
            continue; // not a name of ours: refused before
        Outcome outcome = checkWay(fs, side, relative);
        if (!isFine(outcome))
            return outcome;
        const std::string place = pathOfPlace(side.folder, relative);
        EntryFacts facts;
        if (!look(fs, place, facts))
            return failed(place, "cannot be looked at", facts.error);
        if (present(facts) && facts.kind != EntryKind::file)
            return notMade(place, path);
        const FileError back = fs.moveItself(path, place);
        if (back != FileError::none)
            return failed(place, "could not be put back", back);
    }
    return fine();
}

Outcome earlierVersion(const std::string& path)
{
    return refused(path, "was left by an earlier version of skincolor-cli, cut off while it wrote a skin; run that "
                         "version once more on this folder to settle it, or move the work folder away and put "
                         "back by hand what it set aside there");
}

} // namespace

std::string placeIn(const Side& side, const JournalMove& move)
{
    std::string relative;
    placePath(move.kind, move.title, relative);
    return pathOfPlace(side.folder, relative);
}

Outcome undoJournal(FileSystem& fs, const Side& side, const Journal& journal)
{
    for (size_t i = journal.moves.size(); i-- > 0;) {
        const Outcome outcome = settleMove(fs, side, journal, i, undoMove);
        if (!isFine(outcome))
            return outcome;
    }
    for (size_t i = journal.folders.size(); i-- > 0;) {
        const std::string path = pathInFolder(side.folder, journal.folders[i]);
        if (fs.entryFacts(path, false).kind == EntryKind::folder)
            fs.removeEmptyFolder(path); // kept when something else is in it
    }
    return fine();
}

Outcome settleWorkFolder(FileSystem& fs, const Side& side, const std::vector<std::string>& names)
{
    std::vector<std::string> journals, ours;
    bool foreign = false;
    for (const std::string& name : names) {
        char kind = 0;
        std::string title;
        if (name == earlierPlanName || name == earlierNoteName)
            return earlierVersion(pathInFolder(side.work, name));
        if (name == journalName || name == committedName)
            journals.push_back(name);
        else if (isStagedName(name) || parseAsideName(name, kind, title))
            ours.push_back(name);
        else
            foreign = true;
    }
    if (foreign)
        return refused(side.work, "holds entries skincolor-cli did not make; they are left as they are and no "
                                  "skin is written there until they are moved away");
    if (journals.size() > 1)
        return refused(side.work, "holds two journals; neither is acted on, and the work folder is left as it is");
    if (journals.empty())
        return settleWithoutJournal(fs, side, ours);

    const std::string path = pathInFolder(side.work, journals[0]);
    std::string text;
    std::uintmax_t size = 0;
    const FileError read = fs.readStart(path, 1u << 16, text, size);
    if (read != FileError::none)
        return failed(path, "an interrupted run's journal cannot be read", read);
    Journal journal;
    Outcome outcome = fine();
    switch (size == text.size() ? parseJournal(text, journal) : JournalRead::damaged) {
    case JournalRead::earlier:
        return earlierVersion(path);
    case JournalRead::damaged:
        return refused(path, "is not a journal skincolor-cli wrote, or it was changed; the work folder is left as it is");
    case JournalRead::cutShort:
        outcome = settleWithoutJournal(fs, side, ours);
        break;
    case JournalRead::whole: {
        // Only its own names, and only places with no link on the way.
        std::set<std::string> own;
        for (size_t i = 0; i < journal.moves.size(); ++i) {
            own.insert(stagedName(journal, i));
            own.insert(asideName(journal, journal.moves[i]));
            std::string relative;
            placePath(journal.moves[i].kind, journal.moves[i].title, relative);
            outcome = checkWay(fs, side, relative);
            if (!isFine(outcome))
                return outcome;
        }
        for (const std::string& name : ours)
            if (own.count(name) == 0)
                return refused(path, "does not name " + quoted(pathInFolder(side.work, name)) +
                                         ", which lies beside it; the work folder is left as it is");
        for (const std::string& folder : journal.folders) {
            outcome = checkWay(fs, side, folder + "/");
            if (!isFine(outcome))
                return outcome;
        }
        if (journals[0] == committedName) {
            for (size_t i = 0; i < journal.moves.size() && isFine(outcome); ++i)
                outcome = settleMove(fs, side, journal, i, finishMove);
        } else {
            outcome = undoJournal(fs, side, journal);
        }
        break;
    }
    }
    if (!isFine(outcome))
        return outcome;
    const FileError removed = fs.removeFile(path);
    return gone(removed) ? fine() : failed(path, "could not be removed", removed);
}
