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
    const WorkFolder& work;
    const Publication& publication;
    Journal journal;
    std::string journalPath;
    std::vector<std::string> staged;         // each move's staged file, named once
    std::vector<std::string> asides;         // each move's entry set aside, named once it is set aside
    std::list<std::string> copies;           // the earlier entries' bytes, where they are set aside by a copy
    std::vector<const std::string*> copyOf; // each move's, or null
    std::set<std::string> movedInto;         // the folders a new file was moved into, when durable
    bool setAny = false;                     // an earlier entry was set aside
};

// The path of move i's place.
const std::string& placeOf(const Run& run, size_t i)
{
    return *run.publication.files[i].path;
}

// The folder move i's place is in, which a durable publishing flushes.
std::string folderOf(const Run& run, size_t i)
{
    const std::string& place = *run.publication.files[i].place;
    const size_t slash = place.rfind('/');
    return slash == std::string::npos ? folderOrCurrent(run.work.folder)
                                      : pathOfPlace(run.work.folder, place.substr(0, slash));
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
    const std::vector<PublishedFile>& files = run.publication.files;
    run.journal.id = newJournalId();
    run.journal.folders = run.publication.folders;
    run.journal.moves.reserve(files.size());
    run.staged.reserve(files.size());
    run.copyOf.assign(files.size(), nullptr);
    std::vector<const std::string*> bytes;
    bytes.reserve(files.size());
    for (const PublishedFile& file : files)
        bytes.push_back(file.bytes);
    const std::vector<FileMark> made = marksOf(bytes);
    for (size_t i = 0; i < files.size(); ++i) {
        const PublishedFile& file = files[i];
        run.journal.moves.push_back(JournalMove{file.kind, file.title, SetAside::none, FileMark(), made[i]});
        run.staged.push_back(pathInFolder(run.work.path, stagedName(run.journal, i)));
        JournalMove& move = run.journal.moves.back();
        if (file.replaces) {
            const std::string& place = placeOf(run, i);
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
                run.copyOf[i] = earlier;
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
        done = flushed(run, run.work.path);
    return done == FileError::none ? fine() : failed(run.work.path, "the work folder's journal could not be written", done);
}

// The permissions and owner the new file keeps. What a new file gets in
// the work folder is looked at once, on the first one that is to keep
// another's, and holds for the others. A file system that keeps none (FAT)
// refuses to change them: the new file then has what every new file has
// there.
FileError keptMode(Run& run, const PublishedFile& file, const std::string& staged, EntryFacts& made)
{
    if (!file.like.hasMode || file.like.kind != EntryKind::file)
        return FileError::none; // nothing to keep
    if (made.kind == EntryKind::missing) {
        made = run.fs.entryFacts(staged, false);
        if (made.kind != EntryKind::file)
            return made.kind == EntryKind::missing ? made.error : FileError::notAFile;
    }
    const FileError kept = run.fs.keepMode(file.like, made, staged);
    return kept == FileError::readOnly || kept == FileError::denied || kept == FileError::other ? FileError::none
                                                                                                : kept;
}

// 2. Every new file in the work folder, then the folders to make.
Outcome stage(Run& run)
{
    EntryFacts made{EntryKind::missing, false, 0, FileError::notFound}; // a new file's, once looked at
    for (size_t i = 0; i < run.journal.moves.size(); ++i) {
        const std::string& staged = run.staged[i];
        const PublishedFile& file = run.publication.files[i];
        FileError done = run.fs.writeFile(staged, *file.bytes);
        if (done == FileError::none)
            done = keptMode(run, file, staged, made);
        if (done == FileError::none)
            done = flushed(run, staged);
        if (done != FileError::none)
            return failed(placeOf(run, i), "could not be written", done);
    }
    for (const std::string& folder : run.journal.folders) {
        const std::string path = pathInFolder(run.work.folder, folder);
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
    FileError done = run.journal.folders.empty() ? FileError::none : flushed(run, folderOrCurrent(run.work.folder));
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
    std::set<std::string> folders; // to flush, when durable
    if (run.publication.durable)
        folders.insert(run.work.path);
    run.asides.assign(run.journal.moves.size(), std::string());
    for (size_t i = 0; i < run.journal.moves.size(); ++i) {
        const JournalMove& move = run.journal.moves[i];
        if (move.how == SetAside::none)
            continue;
        const std::string& place = placeOf(run, i);
        run.asides[i] = pathInFolder(run.work.path, asideName(run.journal, move));
        const std::string& aside = run.asides[i];
        const FileError done = move.how == SetAside::rename ? run.fs.moveItself(place, aside)
                                                            : run.fs.writeFile(aside, *run.copyOf[i]);
        if (done != FileError::none)
            return failed(place, "could not be put in place", done);
        run.setAny = true;
        if (run.publication.durable)
            folders.insert(folderOf(run, i));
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
        const std::string& place = placeOf(run, i);
        FileError done = move.kind == activeColorsKind() ? flushMovedInto(run) : FileError::none;
        if (done == FileError::none)
            done = run.fs.replaceEntry(run.staged[i], place);
        if (done != FileError::none)
            return failed(place, "could not be put in place", done);
        if (run.publication.durable)
            run.movedInto.insert(folderOf(run, i));
    }
    return fine();
}

// 4. The commit: the journal marked done, or, with nothing set aside,
// removed, which leaves nothing to do.
Outcome commit(Run& run)
{
    FileError done = flushMovedInto(run);
    if (done == FileError::none && run.setAny) {
        const std::string committed = pathInFolder(run.work.path, committedName);
        done = run.fs.replaceEntry(run.journalPath, committed);
        if (done == FileError::none)
            run.journalPath = committed;
    } else if (done == FileError::none) {
        done = run.fs.removeFile(run.journalPath);
        if (done == FileError::none)
            run.journalPath.clear();
    }
    return done == FileError::none ? fine()
                                   : failed(run.work.path, "the work folder's journal could not be marked done", done);
}

// 5. What the commit leaves: the entries set aside, then the journal. The
// mark is on the disk first when durable; should that or a removal fail,
// the skin is published all the same and the next run removes the rest.
void cleanUp(Run& run)
{
    if (run.journalPath.empty() || flushed(run, run.work.path) != FileError::none)
        return;
    bool removed = true;
    for (const std::string& aside : run.asides)
        if (!aside.empty())
            removed = gone(run.fs.removeFile(aside)) && removed;
    // The entries set aside are gone for good before the journal that
    // names them goes: without it, an entry set aside is put back.
    if (removed && flushed(run, run.work.path) == FileError::none)
        run.fs.removeFile(run.journalPath);
}

} // namespace

Outcome publish(FileSystem& fs, const WorkFolder& work, const Publication& publication)
{
    Run run{fs, work, publication, Journal(), pathInFolder(work.path, journalName), {}, {}, {}, {}, {}, false};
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
    const Outcome undone = undoJournal(fs, Side{work.folder, work.path}, run.journal);
    if (isFine(undone) && gone(fs.removeFile(run.journalPath)))
        return outcome;
    addOutcome(outcome, failure(Fault::outputFailed, quoted(work.path),
                                "the earlier files could not all be put back; the next run puts them back"));
    return outcome;
}
