#include "transaction/publish.h"

#include "utils/quoted.h"
#include "platform/folder_path.h"
#include "platform/disk_names.h"
#include "transaction/settle.h"

#include <list>
#include <set>

namespace {

Outcome failed(const std::string& path, const char* what, FileError error)
{
    return failure(Fault::outputFailed, quoted(path), std::string(what) + " (" + fileErrorText(error) + ")");
}

bool gone(FileError error)
{
    return error == FileError::none || error == FileError::notFound;
}

// One publishing under way.
struct Run {
    FileSystem& fs;
    const Publication& publication;
    Side side;
    Journal journal;
    std::string journalPath;
    std::list<std::string> copies;           // the earlier entries' bytes, where they are set aside by a copy
    std::vector<const std::string*> copyOf; // each move's, or null
    std::vector<std::string> places;  // each move's place, worked out once
    std::vector<std::string> folders; // ... and the folder it is in
    std::set<std::string> movedInto;  // the folders a new file was moved into
    bool setAny = false;              // an earlier entry was set aside
};

// Each move's place and the folder it is in.
void placeAll(Run& run)
{
    for (const JournalMove& move : run.journal.moves) {
        std::string relative;
        placePath(move.kind, move.title, relative);
        const size_t slash = relative.rfind('/');
        run.places.push_back(pathOfPlace(run.side.folder, relative));
        run.folders.push_back(slash == std::string::npos ? folderOrCurrent(run.side.folder)
                                                         : pathOfPlace(run.side.folder, relative.substr(0, slash)));
    }
}

FileError flushed(Run& run, const std::string& path)
{
    return run.publication.durable ? run.fs.flush(path) : FileError::none;
}

// The journal as it will be written: each move with how its earlier entry
// is set aside and what it and the new file are. An earlier entry is
// renamed into the work folder where that moves the entry itself. Where it
// would move what a link leads to (a link of the file system beneath, under
// Wine, which would then remove that file once the skin is published), its
// bytes are copied there instead, read now to be hashed, and the new file
// is renamed over the entry itself.
Outcome planJournal(Run& run)
{
    run.journal.id = newJournalId();
    run.journal.folders = run.publication.folders;
    for (const PublishedFile& file : run.publication.files) {
        JournalMove move{file.kind, file.title, SetAside::none, FileMark(), markOf(*file.bytes)};
        run.journal.moves.push_back(move);
    }
    placeAll(run);
    for (size_t i = 0; i < run.journal.moves.size(); ++i) {
        const PublishedFile& file = run.publication.files[i];
        JournalMove& move = run.journal.moves[i];
        run.copyOf.push_back(nullptr);
        if (file.replaces) {
            const std::string& place = run.places[i];
            const bool byCopy = !run.fs.renamesItself(place);
            move.how = byCopy ? SetAside::copy : SetAside::rename;
            move.earlier.size = file.earlierSize;
            const std::string* earlier = file.earlierBytes;
            if (byCopy) {
                const EntryFacts facts = run.fs.entryFacts(place, true);
                if (facts.kind != EntryKind::file)
                    return failed(place, "could not be set aside", facts.kind == EntryKind::missing ? facts.error
                                                                                                   : FileError::notAFile);
                run.copies.emplace_back();
                std::uintmax_t size = 0;
                FileError read = run.fs.readStart(place, static_cast<size_t>(facts.size) + 1, run.copies.back(), size);
                if (read == FileError::none && run.copies.back().size() != size)
                    read = FileError::other; // it changed while it was read
                if (read != FileError::none)
                    return failed(place, "could not be set aside", read);
                earlier = &run.copies.back();
                run.copyOf.back() = earlier;
            }
            if (earlier != nullptr)
                move.earlier = markOf(*earlier);
        }
    }
    return fine();
}

// 1. The journal, on the disk before anything it covers when durable.
Outcome writeJournal(Run& run)
{
    FileError done = run.fs.writeFile(run.journalPath, journalText(run.journal));
    if (done == FileError::none)
        done = flushed(run, run.journalPath);
    if (done == FileError::none)
        done = flushed(run, run.side.work);
    return done == FileError::none ? fine() : failed(run.side.work, "the work folder's journal could not be written", done);
}

// The permissions and owner the new file keeps. A file system that keeps
// none (FAT) refuses to change them: the new file then has what every new
// file has there.
FileError keptMode(Run& run, const PublishedFile& file, const std::string& staged)
{
    const FileError kept = run.fs.keepMode(file.like, staged);
    return kept == FileError::readOnly || kept == FileError::denied || kept == FileError::other ? FileError::none
                                                                                                : kept;
}

// 2. Every new file in the work folder, then the folders to make.
Outcome stage(Run& run)
{
    for (size_t i = 0; i < run.journal.moves.size(); ++i) {
        const std::string staged = pathInFolder(run.side.work, stagedName(run.journal, i));
        const PublishedFile& file = run.publication.files[i];
        FileError done = run.fs.writeFile(staged, *file.bytes);
        if (done == FileError::none)
            done = keptMode(run, file, staged);
        if (done == FileError::none)
            done = flushed(run, staged);
        if (done != FileError::none)
            return failed(run.places[i], "could not be written", done);
    }
    for (const std::string& folder : run.journal.folders) {
        const std::string path = pathInFolder(run.side.folder, folder);
        const FileError done = run.fs.makeFolder(path);
        if (done != FileError::none)
            return failed(path, "could not be made", done);
    }
    return fine();
}

// Every folder a new file was moved into (and the folder itself, which
// holds the folders made), flushed when durable.
FileError flushMovedInto(Run& run)
{
    FileError done = run.journal.folders.empty() ? FileError::none : flushed(run, folderOrCurrent(run.side.folder));
    for (const std::string& folder : run.movedInto)
        if (done == FileError::none)
            done = flushed(run, folder);
    return done;
}

// 3a. Every earlier entry set aside. When durable, they are on the disk
// before any new file takes a place, so that the next run can always put
// them back.
Outcome setAside(Run& run)
{
    std::set<std::string> folders{run.side.work};
    for (size_t i = 0; i < run.journal.moves.size(); ++i) {
        const JournalMove& move = run.journal.moves[i];
        if (move.how == SetAside::none)
            continue;
        const std::string& place = run.places[i];
        const std::string aside = pathInFolder(run.side.work, asideName(run.journal, move));
        const FileError done = move.how == SetAside::rename ? run.fs.moveItself(place, aside)
                                                            : run.fs.writeFile(aside, *run.copyOf[i]);
        if (done != FileError::none)
            return failed(place, "could not be put in place", done);
        run.setAny = true;
        folders.insert(run.folders[i]);
    }
    for (const std::string& folder : folders) {
        const FileError done = run.setAny ? flushed(run, folder) : FileError::none;
        if (done != FileError::none)
            return failed(folder, "could not be flushed to the disk", done);
    }
    return fine();
}

// 3b. Each new file moved into its place. Before the file that activates
// the skin moves in, every file it names is on the disk.
Outcome moveIn(Run& run)
{
    for (size_t i = 0; i < run.journal.moves.size(); ++i) {
        const JournalMove& move = run.journal.moves[i];
        const std::string& place = run.places[i];
        FileError done = move.kind == activeColorsKind() ? flushMovedInto(run) : FileError::none;
        if (done == FileError::none)
            done = run.fs.replaceEntry(pathInFolder(run.side.work, stagedName(run.journal, i)), place);
        if (done != FileError::none)
            return failed(place, "could not be put in place", done);
        run.movedInto.insert(run.folders[i]);
    }
    return fine();
}

// 4. The commit: the journal marked done, or, with nothing set aside,
// removed, which leaves nothing to do.
Outcome commit(Run& run)
{
    FileError done = flushMovedInto(run);
    if (done == FileError::none && run.setAny) {
        const std::string committed = pathInFolder(run.side.work, committedName);
        done = run.fs.replaceEntry(run.journalPath, committed);
        if (done == FileError::none)
            run.journalPath = committed;
    } else if (done == FileError::none) {
        done = run.fs.removeFile(run.journalPath);
        if (done == FileError::none)
            run.journalPath.clear();
    }
    return done == FileError::none ? fine()
                                   : failed(run.side.work, "the work folder's journal could not be marked done", done);
}

// 5. What the commit leaves: the entries set aside, then the journal. The
// mark is on the disk first when durable; should that or a removal fail,
// the skin is published all the same and the next run removes the rest.
void cleanUp(Run& run)
{
    if (run.journalPath.empty() || flushed(run, run.side.work) != FileError::none)
        return;
    bool removed = true;
    for (const JournalMove& move : run.journal.moves)
        if (move.how != SetAside::none)
            removed = gone(run.fs.removeFile(pathInFolder(run.side.work, asideName(run.journal, move)))) && removed;
    // The entries set aside are gone for good before the journal that
    // names them goes: without it, an entry set aside is put back.
    if (removed && flushed(run, run.side.work) == FileError::none)
        run.fs.removeFile(run.journalPath);
}

} // namespace

Outcome publish(FileSystem& fs, const WorkFolder& work, const Publication& publication)
{
    Run run{fs, publication, Side{work.folder, work.path}, Journal(), pathInFolder(work.path, journalName), {}, {}, {}, {}, {}, false};
    Outcome outcome = planJournal(run);
    if (!isFine(outcome))
        return outcome;
    outcome = writeJournal(run);
    if (!isFine(outcome)) {
        fs.removeFile(run.journalPath);
        return outcome;
    }
    outcome = stage(run);
    if (isFine(outcome))
        outcome = setAside(run);
    if (isFine(outcome))
        outcome = moveIn(run);
    if (isFine(outcome))
        outcome = commit(run);
    if (isFine(outcome)) {
        cleanUp(run);
        return fine();
    }
    // Undone from what the journal says, as the next run would.
    const Outcome undone = undoJournal(fs, run.side, run.journal);
    if (isFine(undone) && gone(fs.removeFile(run.journalPath)))
        return outcome;
    addOutcome(outcome, failure(Fault::outputFailed, quoted(work.path),
                                "the earlier files could not all be put back; the next run puts them back"));
    return outcome;
}
