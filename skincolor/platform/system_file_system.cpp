/*
 * Joins the FileSystem interface to the platform's free functions in systemCalls, and takes a
 * folder's lock on behalf of a FolderLock. Code handed a FileSystem reference reaches the real
 * disk through the one object systemFileSystem() returns. The free lockFolder works with whichever
 * FileSystem it is given, and records that object beside the handle.
 */
#include "platform/file_system.h"

#include "platform/system_calls.h"

namespace {

// Holds no state: arguments, results and errors pass through unchanged. The systemCalls::
// qualifier is needed, since the bare name would find the member itself and recurse without end.
struct SystemFileSystem : FileSystem {
    EntryFacts entryFacts(const std::string& path, bool followLink) override
    {
        return systemCalls::entryFacts(path, followLink);
    }
    bool fileIdentity(const std::string& path, FileIdentity& identity) override
    {
        return systemCalls::fileIdentity(path, identity);
    }
    FileError replaceEntry(const std::string& from, const std::string& to) override
    {
        return systemCalls::replaceEntry(from, to);
    }
    bool renamesItself(const std::string& path) override { return systemCalls::renamesItself(path); }
    FileError moveItself(const std::string& from, const std::string& to) override
    {
        return systemCalls::moveItself(from, to);
    }
    FileError flush(const std::string& path) override { return systemCalls::flush(path); }
    FileError removeFile(const std::string& path) override { return systemCalls::removeFile(path); }
    FileError keepMode(const EntryFacts& like, const EntryFacts& made, const std::string& to) override
    {
        return systemCalls::keepMode(like, made, to);
    }
    FileError makeHiddenFolder(const std::string& path) override { return systemCalls::makeHiddenFolder(path); }
    FileError makeFolder(const std::string& path) override { return systemCalls::makeFolder(path); }
    FileError removeEmptyFolder(const std::string& path) override { return systemCalls::removeEmptyFolder(path); }
    std::string currentFolder() override { return systemCalls::currentFolder(); }
    bool folderIsReadable(const std::string& path) override { return systemCalls::folderIsReadable(path); }
    FileError listFolder(const std::string& path, std::vector<std::string>& names) override
    {
        return systemCalls::listFolder(path, names);
    }
    FileError takesNewEntries(const std::string& folder, bool& known) override
    {
        return systemCalls::takesNewEntries(folder, known);
    }
    FileError lockFolder(const std::string& folder, bool wait, std::intptr_t& handle) override
    {
        return systemCalls::lockFolder(folder, wait, handle);
    }
    void unlockFolder(std::intptr_t handle) override { systemCalls::unlockFolder(handle); }
    FileError readStart(const std::string& path, std::size_t most, std::string& bytes, std::uintmax_t& size) override
    {
        return systemCalls::readStart(path, most, bytes, size);
    }
    FileError readIdentified(const std::string& path, std::size_t most, std::string& bytes,
                             FileIdentity& file) override
    {
        return systemCalls::readIdentified(path, most, bytes, file);
    }
    FileError writeFile(const std::string& path, const std::string& bytes) override
    {
        return systemCalls::writeFile(path, bytes);
    }
    std::unique_ptr<ByteSource> openForReading(const std::string& path, FileError& error) override
    {
        return systemCalls::openForReading(path, error);
    }
    std::unique_ptr<FileSink> openForWriting(const std::string& path, FileError& error) override
    {
        return systemCalls::openForWriting(path, error);
    }
};

} // namespace

// The object is built on the first call and shared by later ones; callers borrow it and must not
// delete it.
FileSystem& systemFileSystem()
{
    static SystemFileSystem system;
    return system;
}

FileError lockFolder(FileSystem& system, const std::string& folder, bool wait, FolderLock& lock)
{
    // Released before the new attempt: on Windows a lock still held through another handle, even
    // by this process, would make a waiting call on the same folder block.
    lock.release();
    // -1 stands for no lock; the Windows unlockFolder ignores it.
    std::intptr_t handle = -1;
    const FileError locked = system.lockFolder(folder, wait, handle);
    // Stored only on success, so after a failure, such as busy when `wait` is false, the lock
    // stays as release() left it.
    if (locked == FileError::none) {
        // A borrowed pointer: `system` must outlive the lock, because the handle has meaning only
        // to the FileSystem that gave it.
        lock.system = &system;
        lock.handle = handle;
    }
    return locked;
}
