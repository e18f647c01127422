// The few file system operations the command line needs beyond standard
// streams, each one system call or close to it. Paths are byte strings as
// the user gave them (the ANSI code page on Windows). One implementation
// for POSIX systems (file_system_posix.cpp), one for Windows
// (file_system_win32.cpp); the logic that uses them is portable.
#pragma once

#include <cstdint>
#include <string>

// Why an operation failed, in the few kinds a user can act on.
enum class FileError { none, noSpace, readOnly, denied, busy, notFound, other };

// The words for a failure, as a message gives its reason: "no space left on
// the device" and the like.
std::string fileErrorText(FileError error);

enum class EntryKind { missing, file, folder, link, other };

struct EntryFacts {
    EntryKind kind;
    bool readOnly;       // a file with every write permission off (the read-only attribute)
    std::uintmax_t size; // of a file
    FileError error;     // for missing: notFound, or why the entry cannot be looked at
};

// One status call. A final symlink is followed only when `followLink`;
// otherwise the entry is a link.
EntryFacts entryFacts(const std::string& path, bool followLink);

// Which file a path reaches, following links: device and index are equal
// for two names of one file. `links` counts the file's names (hard links).
struct FileIdentity {
    std::uint64_t device;
    std::uint64_t index;
    std::uint64_t links;
    std::uintmax_t size;
};

// False when it cannot be told (no such file, or no access).
bool fileIdentity(const std::string& path, FileIdentity& identity);

// False only when no other name can reach the file at `path`: it is no
// link and has one name. (Windows, and Wine, which shows the links of the
// file system beneath as plain files, cannot rule it out cheaply.)
bool mayHaveOtherNames(const std::string& path);

// Replaces the entry `to` with `from` in one step (a file or a link at `to`
// is replaced, never written through).
FileError replaceEntry(const std::string& from, const std::string& to);

// A second name for the file or link at `from`.
FileError linkEntry(const std::string& from, const std::string& to);

FileError removeFile(const std::string& path);

// A new folder for the program's own use: hidden where the system has the
// attribute.
FileError makeHiddenFolder(const std::string& path);

// Removes a folder that holds only files, with the files.
FileError removeFlatFolder(const std::string& path);

// A new folder for the user's own files (Imagez and Color of a skin), and
// its removal while it is still empty.
FileError makeFolder(const std::string& path);
FileError removeEmptyFolder(const std::string& path);

// The working directory, as a message names it; empty when it cannot be told.
std::string currentFolder();

// The bytes this process may still write on the folder's device; the
// largest value when the system does not say.
std::uintmax_t availableBytes(const std::string& folder);

// Whether the folder's entries can be listed.
bool folderIsReadable(const std::string& path);

// An exclusive lock on a folder, held until unlockFolder or until the lock
// goes (it is moved, never copied); without `wait`, a lock that another
// process holds gives busy. Natively the folder itself is locked (where the
// file system cannot, an empty ".skincolor-lock" in it); on Windows, which
// locks only files, a hidden, empty ".skincolor-lock" in it, made when
// missing and left there.
struct FolderLock;
FileError lockFolder(const std::string& folder, bool wait, FolderLock& lock);
void unlockFolder(FolderLock& lock); // nothing when none is held

struct FolderLock {
    std::intptr_t handle; // -1: none held

    explicit FolderLock(std::intptr_t held = -1) : handle(held) {}
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    FolderLock(FolderLock&& other) noexcept : handle(other.handle) { other.handle = -1; }
    FolderLock& operator=(FolderLock&& other) noexcept
    {
        if (this != &other) {
            unlockFolder(*this);
            handle = other.handle;
            other.handle = -1;
        }
        return *this;
    }
    ~FolderLock() { unlockFolder(*this); }
};

// True when `name` in `folder` reaches an existing entry whose own name is
// another one: Windows' 8.3 short name of a longer name. Never natively.
bool isAliasOfAnotherName(const std::string& folder, const std::string& name);

