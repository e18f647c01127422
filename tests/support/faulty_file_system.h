// The system's file system with one call made to fail: every call is
// counted, and call number `failAt` (from 1) does nothing and reports
// `fault`, as a failing disk, a full one or a refused permission would.
// The rest pass through to the system. With failAt 0 nothing fails, and
// `calls` tells how many a run makes. With `killed`, every call from
// `failAt` on does nothing and fails, the cleanup too: what a run killed
// there leaves (its locks go, as a killed process's do). With `torn`, a
// write that fails first writes the first half of its bytes, as a write
// cut short by a full disk or a kill does. With `copiesAside`, no rename
// is taken to move an entry itself, as where each is a link Wine follows:
// every earlier entry is set aside by a copy. A file opened for writing
// counts each write and its close as calls too (a close that fails still
// closes); with `reads`, so does each read of a file opened for reading.
#pragma once

#include "platform/file_system.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class FaultyFileSystem : public FileSystem {
public:
    int failAt = 0;
    FileError fault = FileError::other;
    bool killed = false;
    bool torn = false;
    bool copiesAside = false;
    bool reads = false;
    int calls = 0;
    std::vector<std::string> names; // each call's operation, for a failure's message

    EntryFacts entryFacts(const std::string& path, bool followLink) override
    {
        if (fails("entryFacts"))
            return EntryFacts{EntryKind::missing, false, 0, fault};
        return real().entryFacts(path, followLink);
    }
    bool fileIdentity(const std::string& path, FileIdentity& identity) override
    {
        return !fails("fileIdentity") && real().fileIdentity(path, identity);
    }
    FileError replaceEntry(const std::string& from, const std::string& to) override
    {
        return fails("replaceEntry") ? fault : real().replaceEntry(from, to);
    }
    bool renamesItself(const std::string& path) override
    {
        return !fails("renamesItself") && !copiesAside && real().renamesItself(path); // failing, it cannot tell
    }
    FileError moveItself(const std::string& from, const std::string& to) override
    {
        return fails("moveItself") ? fault : real().moveItself(from, to);
    }
    FileError flush(const std::string& path) override { return fails("flush") ? fault : real().flush(path); }
    FileError removeFile(const std::string& path) override
    {
        return fails("removeFile") ? fault : real().removeFile(path);
    }
    FileError keepMode(const EntryFacts& like, const EntryFacts& made, const std::string& to) override
    {
        return fails("keepMode") ? fault : real().keepMode(like, made, to);
    }
    FileError makeHiddenFolder(const std::string& path) override
    {
        return fails("makeHiddenFolder") ? fault : real().makeHiddenFolder(path);
    }
    FileError makeFolder(const std::string& path) override
    {
        return fails("makeFolder") ? fault : real().makeFolder(path);
    }
    FileError removeEmptyFolder(const std::string& path) override
    {
        return fails("removeEmptyFolder") ? fault : real().removeEmptyFolder(path);
    }
    std::string currentFolder() override { return fails("currentFolder") ? std::string() : real().currentFolder(); }
    bool folderIsReadable(const std::string& path) override
    {
        return !fails("folderIsReadable") && real().folderIsReadable(path);
    }
    FileError listFolder(const std::string& path, std::vector<std::string>& entries) override
    {
        return fails("listFolder") ? fault : real().listFolder(path, entries);
    }
    FileError takesNewEntries(const std::string& folder, bool& known) override
    {
        known = true;
        return fails("takesNewEntries") ? fault : real().takesNewEntries(folder, known);
    }
    FileError lockFolder(const std::string& folder, bool wait, std::intptr_t& handle) override
    {
        return fails("lockFolder") ? fault : real().lockFolder(folder, wait, handle);
    }
    void unlockFolder(std::intptr_t handle) override
    {
        // Closing a handle cannot be refused; counted, and always done.
        fails("unlockFolder");
        real().unlockFolder(handle);
    }
    FileError readStart(const std::string& path, std::size_t most, std::string& bytes, std::uintmax_t& size) override
    {
        return fails("readStart") ? fault : real().readStart(path, most, bytes, size);
    }
    FileError readIdentified(const std::string& path, std::size_t most, std::string& bytes,
                             FileIdentity& file) override
    {
        return fails("readIdentified") ? fault : real().readIdentified(path, most, bytes, file);
    }
    FileError writeFile(const std::string& path, const std::string& bytes) override
    {
        if (!fails("writeFile"))
            return real().writeFile(path, bytes);
        if (torn && calls == failAt)
            real().writeFile(path, bytes.substr(0, bytes.size() / 2));
        return fault;
    }
    std::unique_ptr<ByteSource> openForReading(const std::string& path, FileError& error) override
    {
        if (fails("openForReading")) {
            error = fault;
            return nullptr;
        }
        std::unique_ptr<ByteSource> file = real().openForReading(path, error);
        if (file == nullptr || !reads)
            return file;
        return std::unique_ptr<ByteSource>(new Source(*this, std::move(file)));
    }
    std::unique_ptr<FileSink> openForWriting(const std::string& path, FileError& error) override
    {
        if (fails("openForWriting")) {
            error = fault;
            return nullptr;
        }
        std::unique_ptr<FileSink> file = real().openForWriting(path, error);
        return file == nullptr ? nullptr : std::unique_ptr<FileSink>(new Sink(*this, std::move(file)));
    }

private:
    struct Source : ByteSource {
        Source(FaultyFileSystem& counter, std::unique_ptr<ByteSource> opened) : owner(counter), file(std::move(opened)) {}
        long read(char* to, std::size_t most) override { return owner.fails("read") ? -1 : file->read(to, most); }
        FaultyFileSystem& owner;
        std::unique_ptr<ByteSource> file;
    };
    struct Sink : FileSink {
        Sink(FaultyFileSystem& counter, std::unique_ptr<FileSink> opened) : owner(counter), file(std::move(opened)) {}
        bool write(const char* bytes, std::size_t size) override
        {
            if (!owner.fails("write"))
                return file->write(bytes, size);
            if (owner.torn && owner.calls == owner.failAt)
                file->write(bytes, size / 2);
            return false;
        }
        bool close() override
        {
            const bool failed = owner.fails("close");
            return file->close() && !failed;
        }
        FaultyFileSystem& owner;
        std::unique_ptr<FileSink> file;
    };

    static FileSystem& real() { return systemFileSystem(); }
    bool fails(const char* name)
    {
        names.push_back(name);
        ++calls;
        return killed ? failAt != 0 && calls >= failAt : calls == failAt;
    }
};
