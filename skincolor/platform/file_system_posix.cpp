// The file system operations on POSIX systems.
#include "platform/system_calls.h"

#include "platform/folder_path.h"
#include "platform/disk_names.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileError errorOf(int code)
{
    switch (code) {
    case 0:
        return FileError::none;
    case ENOSPC:
    case EDQUOT:
        return FileError::noSpace;
    case EROFS:
    case EPERM: // an immutable file or folder
        return FileError::readOnly;
    case EACCES:
        return FileError::denied;
    case EBUSY:
    case ETXTBSY:
        return FileError::busy;
    case ENOENT:
    case ENOTDIR:
        return FileError::notFound;
    case ENOTEMPTY:
        return FileError::notEmpty;
    case EMFILE:
    case ENFILE:
        return FileError::tooManyOpen;
    case EXDEV:
        return FileError::crossDevice;
    case ENAMETOOLONG:
        return FileError::pathTooLong;
    default:
        return FileError::other;
    }
}

FileError lastError(int result)
{
    return result == 0 ? FileError::none : errorOf(errno);
}

FileIdentity identityOf(const struct stat& facts)
{
    return FileIdentity{static_cast<std::uint64_t>(facts.st_dev), static_cast<std::uint64_t>(facts.st_ino),
                        static_cast<std::uint64_t>(facts.st_nlink), static_cast<std::uintmax_t>(facts.st_size)};
}

// An open file, read through its descriptor and closed with the source.
struct FileSource : ByteSource {
    explicit FileSource(int descriptor) : fd(descriptor) {}
    ~FileSource() override { ::close(fd); }
    long read(char* to, std::size_t most) override
    {
        for (;;) {
            const ssize_t n = ::read(fd, to, most);
            if (n >= 0 || errno != EINTR)
                return n < 0 ? -1 : static_cast<long>(n);
        }
    }
    const int fd;
};

} // namespace

namespace systemCalls {

EntryFacts entryFacts(const std::string& path, bool followLink)
{
    struct stat facts;
    const int result = followLink ? ::stat(path.c_str(), &facts) : ::lstat(path.c_str(), &facts);
    if (result != 0)
        return EntryFacts{EntryKind::missing, false, 0, errorOf(errno)};
    EntryKind kind = EntryKind::other;
    if (S_ISREG(facts.st_mode))
        kind = EntryKind::file;
    else if (S_ISDIR(facts.st_mode))
        kind = EntryKind::folder;
    else if (S_ISLNK(facts.st_mode))
        kind = EntryKind::link;
    const bool readOnly = kind == EntryKind::file && (facts.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    EntryFacts found{kind, readOnly, static_cast<std::uintmax_t>(facts.st_size), FileError::none};
    found.hasMode = true;
    found.mode = static_cast<unsigned>(facts.st_mode & 07777);
    found.owner = static_cast<std::uint32_t>(facts.st_uid);
    found.group = static_cast<std::uint32_t>(facts.st_gid);
    found.identified = true;
    found.identity = identityOf(facts);
    return found;
}

bool fileIdentity(const std::string& path, FileIdentity& identity)
{
    struct stat facts;
    if (::stat(path.c_str(), &facts) != 0)
        return false;
    identity = identityOf(facts);
    return true;
}

FileError replaceEntry(const std::string& from, const std::string& to)
{
    return lastError(::rename(from.c_str(), to.c_str()));
}

// A rename moves the name, a link's too, never what it leads to.
bool renamesItself(const std::string&)
{
    return true;
}

FileError moveItself(const std::string& from, const std::string& to)
{
    return replaceEntry(from, to);
}

FileError flush(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errorOf(errno);
    const int result = ::fsync(fd);
    const int code = errno;
    ::close(fd);
    // A file system that cannot flush a folder says EINVAL: its entries are
    // as safe as it makes them.
    return result == 0 || code == EINVAL ? FileError::none : errorOf(code);
}

FileError removeFile(const std::string& path)
{
    return lastError(::unlink(path.c_str()));
}

// The owner first: chown clears the set-user-ID bits that chmod then sets.
// Only root may give a file away: a process that may not (EPERM) leaves
// the new file its own, and gives it the permissions all the same.
FileError keepMode(const EntryFacts& like, const EntryFacts& made, const std::string& to)
{
    if (!like.hasMode || like.kind != EntryKind::file)
        return FileError::none;
    if ((like.owner != made.owner || like.group != made.group) && ::chown(to.c_str(), like.owner, like.group) != 0 &&
        errno != EPERM)
        return errorOf(errno);
    return like.mode == made.mode ? FileError::none : lastError(::chmod(to.c_str(), like.mode));
}

FileError makeHiddenFolder(const std::string& path)
{
    return lastError(::mkdir(path.c_str(), 0700));
}

FileError makeFolder(const std::string& path)
{
    return lastError(::mkdir(path.c_str(), 0777));
}

FileError removeEmptyFolder(const std::string& path)
{
    return lastError(::rmdir(path.c_str()));
}

std::string currentFolder()
{
    char path[PATH_MAX];
    return ::getcwd(path, sizeof path) == nullptr ? std::string() : std::string(path);
}

// Through "." inside it, so that one call tells that it is a folder too.
bool folderIsReadable(const std::string& path)
{
    return ::access((path + "/.").c_str(), R_OK | X_OK) == 0;
}

namespace {

// The names of the entries of the open folder `fd`, but "." and "..",
// read straight from the system where it lets (no status call, no buffer
// of its own); `fd` is closed. 0, or why they could not all be read.
// Never inlined into listFolder, so that a folder that is not there (the
// work folder, before a first run makes it) touches none of the stack the
// buffer takes; and the buffer is small, so that it lies in stack a run
// has already touched: the work folder, listed on every run, holds at
// most the handful of entries a killed run leaves there.
[[gnu::noinline]] int readNames(int fd, std::vector<std::string>& names)
{
#ifdef __GLIBC__
    // Records of the system's dirent64 layout: the length of each, then
    // its name, ended by a zero byte within it.
    char buffer[2048];
    ssize_t got = 0;
    int code = 0;
    while (code == 0 && (got = ::getdents64(fd, buffer, sizeof buffer)) > 0) {
        for (size_t at = 0; at < static_cast<size_t>(got);) {
            unsigned short length = 0;
            std::memcpy(&length, buffer + at + offsetof(dirent64, d_reclen), sizeof length);
            if (length <= offsetof(dirent64, d_name) || at + length > static_cast<size_t>(got)) {
                code = EIO;
                break;
            }
            const char* name = buffer + at + offsetof(dirent64, d_name);
            const std::string entry(name, strnlen(name, length - offsetof(dirent64, d_name)));
            if (entry != "." && entry != "..")
                names.push_back(entry);
            at += length;
        }
    }
    if (code == 0 && got < 0)
        code = errno;
    ::close(fd);
    return code;
#else
    DIR* folder = ::fdopendir(fd);
    if (folder == nullptr) {
        const int code = errno;
        ::close(fd);
        return code;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
        errno = 0;
    }
    const int code = errno;
    ::closedir(folder);
    return code;
#endif
}

} // namespace

// Opened without following a link: the work folder is listed on every run.
FileError listFolder(const std::string& path, std::vector<std::string>& names)
{
    names.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP || errno == ENOTDIR ? FileError::notAFile : errorOf(errno);
    return errorOf(readNames(fd, names));
}

// The permission bits, a read-only file system and the immutable attribute
// are all that access() weighs, as the calls that make an entry do.
FileError takesNewEntries(const std::string& folder, bool& known)
{
    known = true;
    const int result = ::access(folderOrCurrent(folder).c_str(), W_OK | X_OK);
    if (result == 0)
        return FileError::none;
    const FileError error = errorOf(errno);
    known = error != FileError::other;
    return error;
}

namespace {

// Wine's LockFileEx takes a POSIX record lock on the bytes it locks, so the
// Windows build's lock, on byte 0 of the lock file, is taken here the
// same way: a native run and a Windows one under Wine take turns. An open
// file description's lock where the system has one, so that two locks in
// one process exclude each other too, as a Windows handle's do.
int lockRange(int fd, bool wait)
{
    struct flock range = {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 1;
#ifdef F_OFD_SETLKW
    const int command = wait ? F_OFD_SETLKW : F_OFD_SETLK;
#else
    const int command = wait ? F_SETLKW : F_SETLK;
#endif
    return ::fcntl(fd, command, &range);
}

int lockWhole(int fd, bool wait)
{
    return ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
}

// Takes the lock on `fd` with `take`, again when a signal cuts the wait
// short: 0, with `fd` as the handle, or the reason, with `fd` closed.
int holdLock(int fd, int (*take)(int, bool), bool wait, std::intptr_t& handle)
{
    int result;
    do {
        result = take(fd, wait);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        handle = fd;
        return 0;
    }
    const int code = errno;
    ::close(fd);
    return code;
}

bool refusedLock(int code)
{
    return code == EBADF || code == ENOLCK || code == EINVAL || code == EOPNOTSUPP;
}

// Where the lock file cannot be made or opened for writing (a read-only
// folder, a link at its name, never followed), or its file system keeps no
// record locks, the folder itself is locked: no other run can write there
// either.
FileError lockFolderItself(const std::string& path, bool wait, std::intptr_t& handle)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errorOf(errno);
    const int code = holdLock(fd, lockWhole, wait, handle);
    if (code == 0)
        return FileError::none;
    if (code == EWOULDBLOCK)
        return FileError::busy;
    return refusedLock(code) ? FileError::other : errorOf(code);
}

} // namespace

FileError lockFolder(const std::string& folder, bool wait, std::intptr_t& handle)
{
    const std::string path = folderOrCurrent(folder);
    const int fd = ::open((path + "/" + lockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        const int opened = errno;
        if (opened == EACCES || opened == EROFS || opened == EPERM)
            return lockFolderItself(path, wait, handle);
        if (opened == ELOOP || opened == EISDIR)
            return FileError::notAFile; // a link or a folder at its name, which the caller names
        return errorOf(opened);
    }
    const int code = holdLock(fd, lockRange, wait, handle);
    if (code == 0)
        return FileError::none;
    if (code == EAGAIN || code == EACCES)
        return FileError::busy;
    if (refusedLock(code))
        return lockFolderItself(path, wait, handle);
    return errorOf(code);
}

void unlockFolder(std::intptr_t handle)
{
    if (handle >= 0)
        ::close(static_cast<int>(handle)); // closing releases the lock
}

FileError readStart(const std::string& path, std::size_t most, std::string& bytes, std::uintmax_t& size)
{
    FileIdentity file = {};
    const FileError read = readIdentified(path, most, bytes, file);
    size = file.size;
    return read;
}

FileError readIdentified(const std::string& path, std::size_t most, std::string& bytes, FileIdentity& file)
{
    bytes.clear();
    file = FileIdentity{};
    // Without waiting for a writer, should a pipe stand at the name.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errorOf(errno);
    struct stat facts;
    if (::fstat(fd, &facts) != 0) {
        const int code = errno;
        ::close(fd);
        return errorOf(code);
    }
    if (!S_ISREG(facts.st_mode)) {
        ::close(fd);
        return FileError::notAFile;
    }
    file = identityOf(facts);
    const std::uintmax_t size = file.size;
    bytes.resize(most);
    // What the size says is there: one read, no second one to find the end
    // (a size of 0 may be a file that does not know its size).
    const std::size_t wanted = size > 0 && size < most ? static_cast<std::size_t>(size) : most;
    std::size_t got = 0;
    while (got < wanted) {
        const ssize_t n = ::read(fd, &bytes[got], wanted - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int code = errno;
            ::close(fd);
            bytes.clear();
            return errorOf(code);
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    ::close(fd);
    return FileError::none;
}

std::unique_ptr<ByteSource> openForReading(const std::string& path, FileError& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    error = fd < 0 ? errorOf(errno) : FileError::none;
    return fd < 0 ? nullptr : std::unique_ptr<ByteSource>(new FileSource(fd));
}

namespace {

// All of the bytes to an open file: 0, or why they could not all go.
int writeWhole(int fd, const char* bytes, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// A file opened for writing, written through its descriptor.
struct DescriptorSink : FileSink {
    explicit DescriptorSink(int descriptor) : fd(descriptor) {}
    ~DescriptorSink() override { close(); }
    bool write(const char* bytes, std::size_t size) override { return fd >= 0 && writeWhole(fd, bytes, size) == 0; }
    bool close() override
    {
        const int result = fd < 0 ? 0 : ::close(fd);
        fd = -1;
        return result == 0;
    }
    int fd;
};

} // namespace

FileError writeFile(const std::string& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return errorOf(errno);
    const int code = writeWhole(fd, bytes.data(), bytes.size());
    if (code != 0) {
        ::close(fd);
        return errorOf(code);
    }
    return lastError(::close(fd));
}

std::unique_ptr<FileSink> openForWriting(const std::string& path, FileError& error)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    error = fd < 0 ? errorOf(errno) : FileError::none;
    return fd < 0 ? nullptr : std::unique_ptr<FileSink>(new DescriptorSink(fd));
}

} // namespace systemCalls
