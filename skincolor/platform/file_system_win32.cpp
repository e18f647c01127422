// The file system operations on Windows, through the ANSI entry points:
// paths are bytes in the ANSI code page, as the standard streams take them.
#include "platform/system_calls.h"

#include "platform/folder_path.h"
#include "platform/disk_names.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace {

FileError errorOf(DWORD code)
{
    switch (code) {
    case ERROR_SUCCESS:
        return FileError::none;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileError::noSpace;
    case ERROR_WRITE_PROTECT:
        return FileError::readOnly;
    case ERROR_ACCESS_DENIED:
        return FileError::denied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileError::busy;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return FileError::notFound;
    case ERROR_DIR_NOT_EMPTY:
        return FileError::notEmpty;
    case ERROR_TOO_MANY_OPEN_FILES:
        return FileError::tooManyOpen;
    case ERROR_NOT_SAME_DEVICE:
        return FileError::crossDevice;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return FileError::pathTooLong;
    default:
        return FileError::other;
    }
}

FileError lastError(BOOL done)
{
    return done ? FileError::none : errorOf(GetLastError());
}

// Which file an open handle is.
bool identityOf(HANDLE file, FileIdentity& identity)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file, &info))
        return false;
    identity = FileIdentity{info.dwVolumeSerialNumber,
                            (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
                            info.nNumberOfLinks,
                            (static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow};
    return true;
}

// An open file, read through its handle and closed with the source.
struct FileSource : ByteSource {
    explicit FileSource(HANDLE handle) : file(handle) {}
    ~FileSource() override { CloseHandle(file); }
    long read(char* to, std::size_t most) override
    {
        DWORD n = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(most, 1u << 20));
        return ReadFile(file, to, wanted, &n, nullptr) ? static_cast<long>(n) : -1;
    }
    const HANDLE file;
};

} // namespace

namespace systemCalls {

EntryFacts entryFacts(const std::string& path, bool followLink)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
        return EntryFacts{EntryKind::missing, false, 0, errorOf(GetLastError())};
    const DWORD attributes = data.dwFileAttributes;
    EntryKind kind = EntryKind::file;
    if (!followLink && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        kind = EntryKind::link;
    else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        kind = EntryKind::folder;
    else if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0)
        kind = EntryKind::other;
    const bool readOnly = kind == EntryKind::file && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    const std::uintmax_t size = (static_cast<std::uintmax_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return EntryFacts{kind, readOnly, size, FileError::none};
}

bool fileIdentity(const std::string& path, FileIdentity& identity)
{
    HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool known = identityOf(file, identity);
    CloseHandle(file);
    return known;
}

FileError replaceEntry(const std::string& from, const std::string& to)
{
    return lastError(MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

// A folder's entries reach the disk through MOVEFILE_WRITE_THROUGH; only a
// file is flushed here.
FileError flush(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return errorOf(GetLastError());
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return FileError::none;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return errorOf(GetLastError());
    const BOOL flushed = FlushFileBuffers(file);
    const DWORD code = GetLastError();
    CloseHandle(file);
    return flushed ? FileError::none : errorOf(code);
}

FileError removeFile(const std::string& path)
{
    return lastError(DeleteFileA(path.c_str()));
}

FileError makeHiddenFolder(const std::string& path)
{
    if (!CreateDirectoryA(path.c_str(), nullptr))
        return errorOf(GetLastError());
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN);
    return FileError::none;
}

FileError makeFolder(const std::string& path)
{
    return lastError(CreateDirectoryA(path.c_str(), nullptr));
}

FileError removeEmptyFolder(const std::string& path)
{
    return lastError(RemoveDirectoryA(path.c_str()));
}

std::string currentFolder()
{
    char path[MAX_PATH];
    const DWORD length = GetCurrentDirectoryA(MAX_PATH, path);
    return length == 0 || length >= MAX_PATH ? std::string() : std::string(path, length);
}

bool folderIsReadable(const std::string& path)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return true;
}

// A new file's permissions are its folder's: nothing to give it.
FileError keepMode(const EntryFacts&, const std::string&)
{
    return FileError::none;
}

// A junction or a link at `path` is not listed: a search would go
// through it.
FileError listFolder(const std::string& path, std::vector<std::string>& names)
{
    names.clear();
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return errorOf(GetLastError());
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return FileError::notAFile;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return errorOf(GetLastError());
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..")
            names.push_back(name);
    } while (FindNextFileA(search, &found));
    const DWORD code = GetLastError();
    FindClose(search);
    return code == ERROR_NO_MORE_FILES ? FileError::none : errorOf(code);
}

// Windows weighs access rights, attributes and the file system beneath
// (under Wine, the POSIX permissions) only when an entry is made: a probe
// folder is made and removed at once. Where the probe's name is taken, it
// cannot be told.
FileError takesNewEntries(const std::string& folder, bool& known)
{
    known = true;
    const std::string probe = folderOrCurrent(folder) + "\\" + probeFolderName;
    if (CreateDirectoryA(probe.c_str(), nullptr)) {
        RemoveDirectoryA(probe.c_str());
        return FileError::none;
    }
    const DWORD code = GetLastError();
    known = code != ERROR_ALREADY_EXISTS;
    return errorOf(code);
}

FileError lockFolder(const std::string& folder, bool wait, std::intptr_t& handle)
{
    const std::string path = folderOrCurrent(folder) + "\\" + lockFileName;
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE) { // a folder made read-only after a run made the file
        const DWORD first = GetLastError();
        file = CreateFileA(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);
        // No file to open: the first failure is why the lock cannot be had.
        const DWORD second = GetLastError();
        if (file == INVALID_HANDLE_VALUE)
            return errorOf(second == ERROR_FILE_NOT_FOUND ? first : second);
    }
    OVERLAPPED start = {};
    const DWORD flags = LOCKFILE_EXCLUSIVE_LOCK | (wait ? 0 : LOCKFILE_FAIL_IMMEDIATELY);
    if (!LockFileEx(file, flags, 0, 1, 0, &start)) {
        const DWORD code = GetLastError();
        CloseHandle(file);
        return code == ERROR_LOCK_VIOLATION ? FileError::busy : errorOf(code);
    }
    handle = reinterpret_cast<std::intptr_t>(file);
    return FileError::none;
}

void unlockFolder(std::intptr_t handle)
{
    if (handle != -1)
        CloseHandle(reinterpret_cast<HANDLE>(handle)); // closing releases the lock
}

FileError readStart(const std::string& path, std::size_t most, std::string& bytes, std::uintmax_t& size)
{
    FileIdentity identity = {};
    const FileError read = readIdentified(path, most, bytes, identity);
    size = identity.size;
    return read;
}

FileError readIdentified(const std::string& path, std::size_t most, std::string& bytes, FileIdentity& identity)
{
    bytes.clear();
    identity = FileIdentity{};
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return errorOf(GetLastError());
    if (!identityOf(file, identity)) {
        const DWORD code = GetLastError();
        CloseHandle(file);
        return errorOf(code);
    }
    const std::uintmax_t size = identity.size;
    bytes.resize(most);
    // What the size says is there: one read, no second one to find the end.
    const std::size_t whole = size > 0 && size < most ? static_cast<std::size_t>(size) : most;
    std::size_t got = 0;
    while (got < whole) {
        DWORD n = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(whole - got, 1u << 20));
        if (!ReadFile(file, &bytes[got], wanted, &n, nullptr)) {
            const DWORD code = GetLastError();
            CloseHandle(file);
            bytes.clear();
            return errorOf(code);
        }
        if (n == 0)
            break;
        got += n;
    }
    bytes.resize(got);
    CloseHandle(file);
    return FileError::none;
}

std::unique_ptr<ByteSource> openForReading(const std::string& path, FileError& error)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    error = file == INVALID_HANDLE_VALUE ? errorOf(GetLastError()) : FileError::none;
    return file == INVALID_HANDLE_VALUE ? nullptr : std::unique_ptr<ByteSource>(new FileSource(file));
}

FileError writeFile(const std::string& path, const std::string& bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return errorOf(GetLastError());
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD n = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        if (!WriteFile(file, bytes.data() + done, wanted, &n, nullptr) || n == 0) {
            const DWORD code = GetLastError();
            CloseHandle(file);
            return code == ERROR_SUCCESS ? FileError::noSpace : errorOf(code);
        }
        done += n;
    }
    return lastError(CloseHandle(file));
}

} // namespace systemCalls
