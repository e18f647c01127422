// The file system operations on Windows, through the ANSI entry points:
// paths are bytes in the ANSI code page, as the standard streams take them.
#include "platform/system_calls.h"

#include "platform/folder_path.h"
#include "platform/disk_names.h"
#include "platform/wide_text_win32.h"

#include <windows.h>
#include <winternl.h>

#include <algorithm>
#include <cstdint>
#include <vector>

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

// The system's own name of a full path, as a handle reports it: the full
// path behind the prefix of the system's names (a backslash, two question
// marks, a backslash), and "UNC" before a share's server.
std::wstring systemPath(const std::string& full)
{
    static const std::wstring prefix{L'\\', L'?', L'?', L'\\'};
    if (full.size() >= 4 && full[0] == '\\' && full[1] == '\\' && full[2] == '?' && full[3] == '\\')
        return prefix + wideOf(full.substr(4));
    if (full.compare(0, 2, "\\\\") == 0)
        return prefix + L"UNC\\" + wideOf(full.substr(2));
    return prefix + wideOf(full);
}

// The full path of `path`, and where its last name starts in it.
bool fullPathOf(const std::string& path, std::string& full, size_t& leaf)
{
    char buffer[MAX_PATH];
    char* last = nullptr;
    const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, buffer, &last);
    if (length == 0 || length >= MAX_PATH || last == nullptr)
        return false;
    full.assign(buffer, length);
    leaf = static_cast<size_t>(last - buffer);
    return true;
}

// The name of what an open handle reaches, as the system keeps it: under
// Wine the system's name of the path of the file it opened, links
// resolved; on Windows its device's path ("\Device\HarddiskVolume2\...").
// One call.
bool reachedName(HANDLE handle, std::wstring& name)
{
    alignas(8) char buffer[sizeof(UNICODE_STRING) + 2 * 1024];
    ULONG length = 0;
    if (NtQueryObject(handle, ObjectNameInformation, buffer, sizeof buffer, &length) < 0)
        return false;
    const UNICODE_STRING* text = reinterpret_cast<const UNICODE_STRING*>(buffer);
    name.assign(text->Buffer, text->Length / sizeof(wchar_t));
    return true;
}

// The entry at `path`, opened to be renamed or removed. Windows opens a
// link there as the link; Wine opens a link of the file system beneath as
// the file it points to, and renames or removes that file (whatever the
// flags say).
HANDLE openToChange(const std::string& path)
{
    return CreateFileA(path.c_str(), DELETE | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// Whether the entry `opened` is the one `path` names itself, not one a link
// there leads to: what the handle reaches is the path itself, or (on
// Windows, or where a folder on the way is a link) the path's last name in
// what its folder reaches. Either name is matched exactly, letter case
// too: anything else is taken for a link.
bool isItself(HANDLE opened, const std::string& path)
{
    std::wstring reached, folder;
    std::string full;
    size_t leaf = 0;
    if (!reachedName(opened, reached) || !fullPathOf(path, full, leaf))
        return false;
    if (reached == systemPath(full))
        return true;
    HANDLE parent = CreateFileA(full.substr(0, leaf).c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (parent == INVALID_HANDLE_VALUE)
        return false;
    const bool known = reachedName(parent, folder);
    CloseHandle(parent);
    if (!known)
        return false;
    if (folder.empty() || folder.back() != L'\\')
        folder += L'\\';
    return reached == folder + wideOf(full.substr(leaf));
}

// The entry at `path` renamed or removed (`what` and `request`, as
// SetFileInformationByHandle takes them) through a handle checked to reach
// the entry itself: notAFile when it does not.
FileError changedItself(const std::string& path, FILE_INFO_BY_HANDLE_CLASS what, void* request, DWORD size)
{
    HANDLE opened = openToChange(path);
    if (opened == INVALID_HANDLE_VALUE)
        return errorOf(GetLastError());
    if (!isItself(opened, path)) {
        CloseHandle(opened);
        return FileError::notAFile;
    }
    const BOOL done = SetFileInformationByHandle(opened, what, request, size);
    const DWORD code = GetLastError();
    CloseHandle(opened);
    return done ? FileError::none : errorOf(code);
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

bool renamesItself(const std::string& path)
{
    HANDLE opened = openToChange(path);
    if (opened == INVALID_HANDLE_VALUE)
        return false;
    const bool itself = isItself(opened, path);
    CloseHandle(opened);
    return itself;
}

// Renamed through the handle checked, so that what is renamed is what was
// checked. Between a place and the work folder beside it, on one volume, a
// rename needs no write-through (which only a move by a copy heeds).
FileError moveItself(const std::string& from, const std::string& to)
{
    std::string full;
    size_t leaf = 0;
    if (!fullPathOf(to, full, leaf))
        return FileError::pathTooLong;
    const std::wstring name = systemPath(full);
    const size_t bytes = name.size() * sizeof(wchar_t);
    std::vector<std::uint64_t> buffer((sizeof(FILE_RENAME_INFO) + bytes) / sizeof(std::uint64_t) + 1);
    FILE_RENAME_INFO* request = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    request->ReplaceIfExists = TRUE;
    request->RootDirectory = nullptr;
    request->FileNameLength = static_cast<DWORD>(bytes);
    std::copy(name.begin(), name.end(), request->FileName);
    return changedItself(from, FileRenameInfo, request, static_cast<DWORD>(buffer.size() * sizeof(std::uint64_t)));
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

// Removed through a handle checked to reach the entry itself, as a rename
// is: Wine would remove what a link of the file system beneath points to.
FileError removeFile(const std::string& path)
{
    FILE_DISPOSITION_INFO removal{TRUE};
    return changedItself(path, FileDispositionInfo, &removal, sizeof removal);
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
FileError keepMode(const EntryFacts&, const EntryFacts&, const std::string&)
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

namespace {

// All of the bytes to an open file: ERROR_SUCCESS, or why they could not
// all go (a write that takes nothing counts as a full disk).
DWORD writeWhole(HANDLE file, const char* bytes, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        DWORD n = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 20));
        if (!WriteFile(file, bytes + done, wanted, &n, nullptr) || n == 0) {
            const DWORD code = GetLastError();
            return code == ERROR_SUCCESS ? ERROR_DISK_FULL : code;
        }
        done += n;
    }
    return ERROR_SUCCESS;
}

// A file opened for writing, written through its handle.
struct HandleSink : FileSink {
    explicit HandleSink(HANDLE handle) : file(handle) {}
    ~HandleSink() override { close(); }
    bool write(const char* bytes, std::size_t size) override
    {
        return file != INVALID_HANDLE_VALUE && writeWhole(file, bytes, size) == ERROR_SUCCESS;
    }
    bool close() override
    {
        const BOOL closed = file == INVALID_HANDLE_VALUE || CloseHandle(file);
        file = INVALID_HANDLE_VALUE;
        return closed != FALSE;
    }
    HANDLE file;
};

} // namespace

FileError writeFile(const std::string& path, const std::string& bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return errorOf(GetLastError());
    const DWORD code = writeWhole(file, bytes.data(), bytes.size());
    if (code != ERROR_SUCCESS) {
        CloseHandle(file);
        return errorOf(code);
    }
    return lastError(CloseHandle(file));
}

// Shared for reading and writing, and made or emptied, as the C runtime
// opens a file for "wb".
std::unique_ptr<FileSink> openForWriting(const std::string& path, FileError& error)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    error = file == INVALID_HANDLE_VALUE ? errorOf(GetLastError()) : FileError::none;
    return file == INVALID_HANDLE_VALUE ? nullptr : std::unique_ptr<FileSink>(new HandleSink(file));
}

} // namespace systemCalls
