// Files held in memory by their paths, with no folders: for a test or a
// fuzz target that runs the file driver many times and wants none of the
// system's time. Files are read, written whole and a piece at a time; a
// name longer than `longestName` is refused, as a folder entry's is. The
// calls that look at folders, rename, flush or lock are not held here and
// fail with `other`.
#pragma once

#include "platform/file_system.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>

// The map is the whole disk: a test can fill it before a run and look into it afterwards. Open
// sources and sinks refer to the strings inside the map instead of copying them, so a write is
// visible at once to later lookups and to sources already open. This object must outlive them, and
// an entry must not be erased while one is open on it.
class MemoryFileSystem : public FileSystem {
public:
    // Keys are compared as spelled: "a/b" and "./a/b" are two files. A std::map also keeps its
    // strings in place when others are added, which the open sources and sinks rely on.
    std::map<std::string, std::string> files; // by path
    // In bytes, and checked only by the calls that write.
    std::size_t longestName = 255;

    // The flag is ignored, since no links are held here.
    EntryFacts entryFacts(const std::string& path, bool) override
    {
        const auto found = files.find(path);
        if (found == files.end())
            return EntryFacts{EntryKind::missing, false, 0, FileError::notFound};
        return EntryFacts{EntryKind::file, false, found->second.size(), FileError::none};
    }
    bool fileIdentity(const std::string&, FileIdentity&) override { return false; }
    FileError replaceEntry(const std::string&, const std::string&) override { return FileError::other; }
    bool renamesItself(const std::string&) override { return false; }
    FileError moveItself(const std::string&, const std::string&) override { return FileError::other; }
    FileError flush(const std::string&) override { return FileError::other; }
    FileError removeFile(const std::string&) override { return FileError::other; }
    FileError keepMode(const EntryFacts&, const EntryFacts&, const std::string&) override { return FileError::other; }
    FileError makeHiddenFolder(const std::string&) override { return FileError::other; }
    FileError makeFolder(const std::string&) override { return FileError::other; }
    FileError removeEmptyFolder(const std::string&) override { return FileError::other; }
    std::string currentFolder() override { return std::string(); }
    bool folderIsReadable(const std::string&) override { return false; }
    FileError listFolder(const std::string&, std::vector<std::string>&) override { return FileError::other; }
    FileError takesNewEntries(const std::string&, bool& known) override
    {
        // Set although the call fails, so that the caller's variable has a definite value.
        known = false;
        return FileError::other;
    }
    FileError lockFolder(const std::string&, bool, std::intptr_t&) override { return FileError::other; }
    void unlockFolder(std::intptr_t) override {}
    // `size` is that of the whole file, however little is asked for: of "abcdef" with `most` 4,
    // `bytes` is "abcd" and `size` 6.
    FileError readStart(const std::string& path, std::size_t most, std::string& bytes, std::uintmax_t& size) override
    {
        const auto found = files.find(path);
        bytes = found == files.end() ? std::string() : found->second.substr(0, most);
        size = found == files.end() ? 0 : found->second.size();
        return found == files.end() ? FileError::notFound : FileError::none;
    }
    FileError readIdentified(const std::string&, std::size_t, std::string&, FileIdentity&) override
    {
        return FileError::other;
    }
    FileError writeFile(const std::string& path, const std::string& bytes) override
    {
        // Tested before the map is touched, so a refused name leaves no entry behind.
        if (!nameFits(path))
            return FileError::pathTooLong;
        files[path] = bytes;
        return FileError::none;
    }
    std::unique_ptr<ByteSource> openForReading(const std::string& path, FileError& error) override
    {
        const auto found = files.find(path);
        error = found == files.end() ? FileError::notFound : FileError::none;
        return found == files.end() ? nullptr : std::unique_ptr<ByteSource>(new Source(found->second));
    }
    std::unique_ptr<FileSink> openForWriting(const std::string& path, FileError& error) override
    {
        error = nameFits(path) ? FileError::none : FileError::pathTooLong;
        if (error != FileError::none)
            return nullptr;
        // Indexing makes the entry if it is new, so the file exists, empty, from the opening on,
        // even if nothing is ever written.
        std::string& file = files[path];
        file.clear();
        return std::unique_ptr<FileSink>(new Sink(file));
    }

private:
    // Read where the file stands: one emptied since it opened reads as ended.
    struct Source : ByteSource {
        explicit Source(const std::string& file) : bytes(file) {}
        long read(char* to, std::size_t most) override
        {
            // Not just equality: the file may have shrunk below `at`, and the subtraction below
            // would then wrap around to a huge count.
            if (at >= bytes.size())
                return 0;
            // With 10 bytes, `at` 8 and `most` 4 this gives 2; the next read returns 0, the end.
            const std::size_t n = std::min(most, bytes.size() - at);
            std::memcpy(to, bytes.data() + at, n);
            at += n;
            return static_cast<long>(n);
        }
        const std::string& bytes;
        std::size_t at = 0;
    };
    struct Sink : FileSink {
        explicit Sink(std::string& file) : bytes(file) {}
        bool write(const char* from, std::size_t size) override
        {
            bytes.append(from, size);
            return true;
        }
        // Nothing is left to do, since each write already appended to the file itself.
        bool close() override { return true; }
        std::string& bytes;
    };

    bool nameFits(const std::string& path) const
    {
        // Only the part after the last slash counts: "a/b.txt" has 7 bytes, less 2 for "a/", so
        // its name is 5 long. Without a slash the whole path is the name.
        const std::size_t separator = path.find_last_of('/');
        return path.size() - (separator == std::string::npos ? 0 : separator + 1) <= longestName;
    }
};
