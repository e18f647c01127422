// The one door to the system for the command line and the dialog's driver:
// every file system operation they make, each one system call or close to it, behind one
// interface, so that a test can put a fake in its place and fail any call.
// Paths are byte strings as the user gave them (the ANSI code page on
// Windows). The system's own implementation is systemFileSystem(), over
// the calls of system_calls.h (one file for POSIX systems, one for
// Windows); the logic that uses them is portable.
#pragma once

#include "utils/byte_source.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Why an operation failed, in the few kinds a user can act on.
enum class FileError {
    none,
    noSpace,
    readOnly,
    denied,
    busy,
    notFound,
    notAFile,
    notEmpty,     // a folder that still holds entries
    tooManyOpen,  // the process has no file handle left
    crossDevice,  // a rename between two devices
    pathTooLong,  // longer than the system takes
    other
};

// The words for a failure, as a message gives its reason: "no space left on
// the device" and the like.
std::string fileErrorText(FileError error);

enum class EntryKind { missing, file, folder, link, other };

// Which file a path reaches, following links: device and index are equal
// for two names of one file. `links` counts the file's names (hard links).
struct FileIdentity {
    std::uint64_t device;
    std::uint64_t index;
    std::uint64_t links;
    std::uintmax_t size;
};

struct EntryFacts {
    EntryKind kind;
    bool readOnly;       // a file with every write permission off (the read-only attribute)
    std::uintmax_t size; // of a file
    FileError error;     // for missing: notFound, or why the entry cannot be looked at
    // The permission bits and owner, where the system keeps them (not on
    // Windows).
    bool hasMode = false;
    unsigned mode = 0;
    std::uint32_t owner = 0, group = 0;
    // Which file (or link) the entry is, where the status call tells (not
    // on Windows).
    bool identified = false;
    FileIdentity identity = {};
};

// Whether two identities are of one file (or folder).
inline bool sameFile(const FileIdentity& a, const FileIdentity& b)
{
    return a.device == b.device && a.index == b.index;
}

// A file being written a piece at a time, from openForWriting: each
// write's bytes go to the file as it is made, none are held back; the file
// closes at close(), or as the sink goes.
struct FileSink {
    virtual ~FileSink() = default;
    // Writes all of the bytes; false when they could not all be written.
    virtual bool write(const char* bytes, std::size_t size) = 0;
    // False when the system reports a failure; nothing is written after.
    virtual bool close() = 0;
};

struct FileSystem {
    virtual ~FileSystem() = default;

    // One status call. A final symlink is followed only when `followLink`;
    // otherwise the entry is a link.
    virtual EntryFacts entryFacts(const std::string& path, bool followLink) = 0;
    // Which file a path reaches, following links. False when it cannot be
    // told (no such file, or no access).
    virtual bool fileIdentity(const std::string& path, FileIdentity& identity) = 0;
    // Replaces the entry `to` with `from` in one step (a file or a link at
    // `to` is replaced, never written through).
    virtual FileError replaceEntry(const std::string& from, const std::string& to) = 0;
    // Whether a rename of the entry at `path` moves that entry itself:
    // false where it would move what a link there leads to (Wine opens,
    // renames and removes a link of the file system beneath as the file it
    // points to), and where it cannot be told.
    virtual bool renamesItself(const std::string& path) = 0;
    // Renames the entry at `from` to `to` in one step, as replaceEntry does,
    // once the entry it opened is found to be the one renamesItself tells
    // of: notAFile when it is not. For an entry the program did not make
    // this run (one set aside, or one found on the disk).
    virtual FileError moveItself(const std::string& from, const std::string& to) = 0;
    // Makes what was written to the file or folder at `path` reach the
    // disk: the file's bytes, or a folder's entries (on Windows, where a
    // folder cannot be flushed so, replaceEntry writes through instead).
    virtual FileError flush(const std::string& path) = 0;
    // Removes the file itself, never what a link there leads to (notAFile
    // where Wine would remove that instead).
    virtual FileError removeFile(const std::string& path) = 0;
    // Gives the new file `to` the permissions (and, run as root, the owner)
    // that `like`, a plain file's facts, says, so that a file replacing
    // another keeps them: no call where the new file has them anyway, as
    // `made` says (the facts of `to`, or of another file this process made
    // in its folder), and nothing where `like` holds none (on Windows).
    virtual FileError keepMode(const EntryFacts& like, const EntryFacts& made, const std::string& to) = 0;
    // A new folder for the program's own use: hidden where the system has
    // the attribute.
    virtual FileError makeHiddenFolder(const std::string& path) = 0;
    // A new folder for the user's own files (Imagez and Color of a skin),
    // and its removal while it is still empty.
    virtual FileError makeFolder(const std::string& path) = 0;
    virtual FileError removeEmptyFolder(const std::string& path) = 0;
    // The working directory, as a message names it; empty when it cannot be
    // told.
    virtual std::string currentFolder() = 0;
    // Whether `path` is a folder (or a link to one) whose entries can be
    // listed: false for anything else.
    virtual bool folderIsReadable(const std::string& path) = 0;
    // The names of the folder's entries, but "." and ".."; never through a
    // link: a link, a junction or a file at `path` gives notAFile.
    virtual FileError listFolder(const std::string& path, std::vector<std::string>& names) = 0;
    // Whether a new entry can be made in the folder: none when it can, the
    // reason when it cannot; `known` is false when the system cannot tell
    // without writing there for good.
    virtual FileError takesNewEntries(const std::string& folder, bool& known) = 0;
    // An exclusive lock on a folder (see FolderLock); without `wait`, a lock
    // that another process holds gives busy. `handle` is the system's.
    virtual FileError lockFolder(const std::string& folder, bool wait, std::intptr_t& handle) = 0;
    virtual void unlockFolder(std::intptr_t handle) = 0;
    // The first `most` bytes of a file (all of a shorter one) and its whole
    // size, from one open; notAFile for a folder, a device or a pipe, which
    // is never waited on.
    virtual FileError readStart(const std::string& path, std::size_t most, std::string& bytes,
                                std::uintmax_t& size) = 0;
    // The same, and which file was read (the one a link at `path` leads
    // to), from the same open: its identity, its whole size.
    virtual FileError readIdentified(const std::string& path, std::size_t most, std::string& bytes,
                                     FileIdentity& file) = 0;
    // Creates the file, or empties it, and writes `bytes`: done only when
    // every byte was written and the file closed.
    virtual FileError writeFile(const std::string& path, const std::string& bytes) = 0;
    // A file to read a piece at a time, or null, with the reason in
    // `error`; it is closed when the source goes.
    virtual std::unique_ptr<ByteSource> openForReading(const std::string& path, FileError& error) = 0;
    // Creates the file, or empties it, to be written a piece at a time; or
    // null, with the reason in `error`. Shared with readers and writers
    // while it is open, as a C runtime's file is.
    virtual std::unique_ptr<FileSink> openForWriting(const std::string& path, FileError& error) = 0;
};

// The system's own.
FileSystem& systemFileSystem();

// An exclusive lock on a folder, held until unlockFolder or until the lock
// goes (it is moved, never copied); without `wait`, a lock that another
// process holds gives busy. Both builds lock byte 0 of an empty
// ".skincolor-lock" in the folder, made when missing and left there
// (hidden on Windows): LockFileEx on Windows, a POSIX record lock natively,
// which is what Wine's LockFileEx takes too, so a native run and a Windows
// run under Wine take turns. Natively, where that file cannot be made or
// its file system keeps no record locks, the folder itself is locked; a
// link or a folder at its name gives notAFile.
struct FolderLock {
    FileSystem* system = nullptr; // the one that holds it; none while no lock is held
    std::intptr_t handle = -1;

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    FolderLock(FolderLock&& other) noexcept : system(other.system), handle(other.handle) { other.system = nullptr; }
    FolderLock& operator=(FolderLock&& other) noexcept
    {
        if (this != &other) {
            release();
            system = other.system;
            handle = other.handle;
            other.system = nullptr;
        }
        return *this;
    }
    ~FolderLock() { release(); }
    void release()
    {
        if (system != nullptr)
            system->unlockFolder(handle);
        system = nullptr;
    }
};
FileError lockFolder(FileSystem& system, const std::string& folder, bool wait, FolderLock& lock);

// Whether two folders are one, by their identities (an empty name is the
// working directory); false when either cannot be told.
bool sameFolder(FileSystem& fs, const std::string& a, const std::string& b);
