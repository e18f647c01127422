// A power cut, simulated from the calls of a run. RecordingFileSystem
// passes every call through to the system and records each one that
// changes the disk: a file's bytes written, an entry made, renamed or
// removed, a file or folder flushed. crashStates() then lists, for a cut
// after the first N of them, the states a disk may come back in:
//   - every call before the cut, and nothing lost;
//   - the same with one write whose file was not flushed since: its file
//     comes back empty (its bytes had not reached the disk);
//   - the same with one change to a folder's entries that was not flushed
//     since (a file made, a rename, a removal, a folder made or removed):
//     it never happened.
// That is what POSIX promises: only what was flushed, file and folder; a
// rename counts as flushed once both its folders are. replay() builds such
// a state on the disk, from the state the run started in.
#pragma once

#include "platform/file_system.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct DiskCall {
    enum Kind { writes, renames, removes, makesFolder, removesFolder, flushes } kind;
    std::string path, to; // to: a rename's new name
    std::string bytes;    // a write's
    bool makes = false;   // a write that made its file
};

struct CrashState {
    size_t cut;     // the calls before it happened
    int lost = -1;  // the call whose effect was lost, or none
    bool data = false; // its bytes (a write), rather than its entry
};

class RecordingFileSystem : public FileSystem {
public:
    std::vector<DiskCall> calls;

    EntryFacts entryFacts(const std::string& path, bool followLink) override { return real().entryFacts(path, followLink); }
    bool fileIdentity(const std::string& path, FileIdentity& identity) override { return real().fileIdentity(path, identity); }
    FileError replaceEntry(const std::string& from, const std::string& to) override
    {
        return recorded(DiskCall{DiskCall::renames, from, to, {}, false}, real().replaceEntry(from, to));
    }
    bool renamesItself(const std::string& path) override { return real().renamesItself(path); }
    FileError moveItself(const std::string& from, const std::string& to) override
    {
        return recorded(DiskCall{DiskCall::renames, from, to, {}, false}, real().moveItself(from, to));
    }
    FileError flush(const std::string& path) override
    {
        return recorded(DiskCall{DiskCall::flushes, path, {}, {}, false}, real().flush(path));
    }
    FileError removeFile(const std::string& path) override
    {
        return recorded(DiskCall{DiskCall::removes, path, {}, {}, false}, real().removeFile(path));
    }
    FileError keepMode(const EntryFacts& like, const EntryFacts& made, const std::string& to) override
    {
        return real().keepMode(like, made, to);
    }
    FileError makeHiddenFolder(const std::string& path) override
    {
        return recorded(DiskCall{DiskCall::makesFolder, path, {}, {}, false}, real().makeHiddenFolder(path));
    }
    FileError makeFolder(const std::string& path) override
    {
        return recorded(DiskCall{DiskCall::makesFolder, path, {}, {}, false}, real().makeFolder(path));
    }
    FileError removeEmptyFolder(const std::string& path) override
    {
        return recorded(DiskCall{DiskCall::removesFolder, path, {}, {}, false}, real().removeEmptyFolder(path));
    }
    std::string currentFolder() override { return real().currentFolder(); }
    bool folderIsReadable(const std::string& path) override { return real().folderIsReadable(path); }
    FileError listFolder(const std::string& path, std::vector<std::string>& entries) override
    {
        return real().listFolder(path, entries);
    }
    FileError takesNewEntries(const std::string& folder, bool& known) override
    {
        return real().takesNewEntries(folder, known);
    }
    FileError lockFolder(const std::string& folder, bool wait, std::intptr_t& handle) override
    {
        return real().lockFolder(folder, wait, handle);
    }
    void unlockFolder(std::intptr_t handle) override { real().unlockFolder(handle); }
    FileError readStart(const std::string& path, std::size_t most, std::string& bytes, std::uintmax_t& size) override
    {
        return real().readStart(path, most, bytes, size);
    }
    FileError readIdentified(const std::string& path, std::size_t most, std::string& bytes,
                             FileIdentity& file) override
    {
        return real().readIdentified(path, most, bytes, file);
    }
    FileError writeFile(const std::string& path, const std::string& bytes) override
    {
        const bool makes = real().entryFacts(path, false).kind == EntryKind::missing;
        return recorded(DiskCall{DiskCall::writes, path, {}, bytes, makes}, real().writeFile(path, bytes));
    }
    std::unique_ptr<ByteSource> openForReading(const std::string& path, FileError& error) override
    {
        return real().openForReading(path, error);
    }
    // The file made or emptied, then after each write all it holds, as a
    // whole file written: a cut that loses a write's bytes loses the file's.
    std::unique_ptr<FileSink> openForWriting(const std::string& path, FileError& error) override
    {
        const bool makes = real().entryFacts(path, false).kind == EntryKind::missing;
        std::unique_ptr<FileSink> file = real().openForWriting(path, error);
        if (file == nullptr)
            return nullptr;
        calls.push_back(DiskCall{DiskCall::writes, path, {}, {}, makes});
        return std::unique_ptr<FileSink>(new Sink(*this, path, std::move(file)));
    }

    // Every state a power cut after each call may leave.
    std::vector<CrashState> crashStates() const
    {
        std::vector<CrashState> states;
        for (size_t cut = 0; cut <= calls.size(); ++cut) {
            states.push_back(CrashState{cut});
            for (size_t i = 0; i < cut; ++i) {
                const DiskCall& call = calls[i];
                if (call.kind == DiskCall::flushes)
                    continue;
                if (call.kind == DiskCall::writes && !dataFlushed(i, cut))
                    states.push_back(CrashState{cut, static_cast<int>(i), true});
                if ((call.kind != DiskCall::writes || call.makes) && !entryFlushed(i, cut))
                    states.push_back(CrashState{cut, static_cast<int>(i), false});
            }
        }
        return states;
    }

    // Makes `state` on the disk, which holds what the run started from.
    void replay(const CrashState& state) const
    {
        FileSystem& fs = real();
        for (size_t i = 0; i < state.cut; ++i) {
            const DiskCall& call = calls[i];
            const bool lost = static_cast<int>(i) == state.lost;
            if (lost && !state.data)
                continue;
            switch (call.kind) {
            case DiskCall::writes:
                fs.writeFile(call.path, lost ? std::string() : call.bytes);
                break;
            case DiskCall::renames:
                fs.replaceEntry(call.path, call.to);
                break;
            case DiskCall::removes:
                fs.removeFile(call.path);
                break;
            case DiskCall::makesFolder:
                fs.makeFolder(call.path);
                break;
            case DiskCall::removesFolder:
                fs.removeEmptyFolder(call.path);
                break;
            case DiskCall::flushes:
                break;
            }
        }
    }

    std::string describe(const CrashState& state) const
    {
        std::string text = "cut after " + std::to_string(state.cut) + " calls";
        if (state.lost < 0)
            return text;
        const DiskCall& call = calls[static_cast<size_t>(state.lost)];
        static const char* const kinds[] = {"write", "rename", "remove", "mkdir", "rmdir", "flush"};
        return text + ", losing " + (state.data ? "the bytes of " : "") + kinds[call.kind] + " " + call.path +
               (call.to.empty() ? "" : " -> " + call.to) + " (call " + std::to_string(state.lost + 1) + ")";
    }

private:
    struct Sink : FileSink {
        Sink(RecordingFileSystem& recorder, const std::string& name, std::unique_ptr<FileSink> opened)
            : owner(recorder), path(name), file(std::move(opened)) {}
        bool write(const char* bytes, std::size_t size) override
        {
            const bool written = file->write(bytes, size);
            if (written) {
                held.append(bytes, size);
                owner.calls.push_back(DiskCall{DiskCall::writes, path, {}, held, false});
            }
            return written;
        }
        bool close() override { return file->close(); }
        RecordingFileSystem& owner;
        std::string path, held;
        std::unique_ptr<FileSink> file;
    };

    static FileSystem& real() { return systemFileSystem(); }
    FileError recorded(const DiskCall& call, FileError result)
    {
        if (result == FileError::none)
            calls.push_back(call);
        return result;
    }
    static std::string parentOf(const std::string& path)
    {
        const size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    }
    bool flushedAfter(const std::string& path, size_t from, size_t cut) const
    {
        for (size_t f = from + 1; f < cut; ++f)
            if (calls[f].kind == DiskCall::flushes && calls[f].path == path)
                return true;
        return false;
    }
    // The written file, followed through its renames, flushed before the cut.
    bool dataFlushed(size_t i, size_t cut) const
    {
        std::string path = calls[i].path;
        for (size_t f = i + 1; f < cut; ++f) {
            const DiskCall& call = calls[f];
            if (call.kind == DiskCall::flushes && call.path == path)
                return true;
            if (call.kind == DiskCall::renames && call.path == path)
                path = call.to;
            else if ((call.kind == DiskCall::writes || call.kind == DiskCall::removes) && call.path == path)
                return true; // another file's now: what this one held no longer matters
        }
        return false;
    }
    bool entryFlushed(size_t i, size_t cut) const
    {
        const DiskCall& call = calls[i];
        const bool first = flushedAfter(parentOf(call.path), i, cut);
        return call.kind == DiskCall::renames ? first && flushedAfter(parentOf(call.to), i, cut) : first;
    }
};
