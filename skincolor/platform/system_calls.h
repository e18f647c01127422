// The system calls behind systemFileSystem(): one file for POSIX systems
// (file_system_posix.cpp), one for Windows (file_system_win32.cpp). Only
// the system's FileSystem and the platform's own tests call them; see
// file_system.h for what each does.
#pragma once

#include "platform/file_system.h"

namespace systemCalls {

// One status call. A final symlink is followed only when `followLink`;
// otherwise the entry is a link.
EntryFacts entryFacts(const std::string& path, bool followLink);

// False when it cannot be told (no such file, or no access).
bool fileIdentity(const std::string& path, FileIdentity& identity);

// Replaces the entry `to` with `from` in one step (a file or a link at `to`
// is replaced, never written through).
FileError replaceEntry(const std::string& from, const std::string& to);

// Whether a rename of the entry at `path` moves that entry itself, not
// what a link there leads to; and that rename, checked on what it renames.
bool renamesItself(const std::string& path);
FileError moveItself(const std::string& from, const std::string& to);

// The file's bytes, or a folder's entries, on the disk.
FileError flush(const std::string& path);

// The file itself, never what a link there leads to.
FileError removeFile(const std::string& path);

// The permissions (and, run as root, the owner) that `like` says, given
// to the new file `to`, which has what `made` says.
FileError keepMode(const EntryFacts& like, const EntryFacts& made, const std::string& to);

// A new folder for the program's own use: hidden where the system has the
// attribute.
FileError makeHiddenFolder(const std::string& path);

// A new folder for the user's own files (Imagez and Color of a skin), and
// its removal while it is still empty.
FileError makeFolder(const std::string& path);
FileError removeEmptyFolder(const std::string& path);

// The working directory, as a message names it; empty when it cannot be told.
std::string currentFolder();

// Whether `path` is a folder (or a link to one) whose entries can be
// listed.
bool folderIsReadable(const std::string& path);

// The names of the folder's entries, but "." and ".."; notAFile for a
// link, a junction or a file at `path`.
FileError listFolder(const std::string& path, std::vector<std::string>& names);

// Whether a new entry can be made in the folder; `known` is false when it
// cannot be told.
FileError takesNewEntries(const std::string& folder, bool& known);

FileError lockFolder(const std::string& folder, bool wait, std::intptr_t& handle);
void unlockFolder(std::intptr_t handle);
FileError readStart(const std::string& path, std::size_t most, std::string& bytes, std::uintmax_t& size);
FileError readIdentified(const std::string& path, std::size_t most, std::string& bytes, FileIdentity& file);
std::unique_ptr<ByteSource> openForReading(const std::string& path, FileError& error);
std::unique_ptr<FileSink> openForWriting(const std::string& path, FileError& error);
FileError writeFile(const std::string& path, const std::string& bytes);

} // namespace systemCalls
