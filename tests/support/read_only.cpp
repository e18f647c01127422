/*
 * Makes an entry refuse writes and proves it by trying to write. Each way is first tried on a
 * scratch probe, and only the way that worked there is applied to the real path, where it is
 * tested again. Failures come back as results through error codes and flags, not as exceptions
 * from the permission calls.
 */
#include "support/read_only.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

const fs::perms writeBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

bool clearWriteBits(const fs::path& path)
{
    std::error_code error;
    fs::permissions(path, writeBits, fs::perm_options::remove, error);
    return !error;
}

bool setImmutable(const fs::path& path, bool on)
{
#ifdef __linux__
    // Reading is enough to reach the flags; O_NONBLOCK keeps the open from waiting on a pipe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    // Setting replaces the whole set of flags, so the present ones are read first and just one bit
    // is changed.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
#else
    (void)path;
    (void)on;
    return false;
#endif
}

// Writing fails for the path: a file cannot be opened for writing, a folder
// takes no new file.
bool writeFails(const fs::path& path)
{
    std::error_code error;
    const fs::path target = fs::is_directory(path, error) ? path / "probe-new-file" : path;
    bool opened = false;
    {
        // Append mode, so that an existing file that does open keeps its contents. The block
        // closes the stream before the new file is removed.
        std::ofstream out(target, std::ios::binary | std::ios::app);
        opened = out.is_open();
    }
    if (opened && target != path)
        fs::remove(target, error);
    return !opened;
}

} // namespace

std::string makeReadOnly(const std::string& path, const std::string& probeFolder)
{
    // The probe: the same kind of entry as the path, in the scratch folder.
    std::error_code error;
    const bool folder = fs::is_directory(path, error);
    const fs::path probe = fs::path(probeFolder) / "read-only-probe";
    fs::remove_all(probe, error);
    if (folder)
        fs::create_directory(probe, error);
    else
        std::ofstream(probe, std::ios::binary) << "probe";

    std::string how;
    // For root, clearing the bits succeeds but the write still works, so the second test decides
    // and the immutable flag gets its turn.
    if (clearWriteBits(probe) && writeFails(probe))
        how = "permission bits";
    else if (setImmutable(probe, true) && writeFails(probe))
        how = "immutable flag";
    // The flag goes first: while it is set, neither the permissions can change nor the probe be
    // removed.
    setImmutable(probe, false);
    fs::permissions(probe, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(probe, error);

    if (how == "permission bits" && !(clearWriteBits(path) && writeFails(path)))
        how.clear();
    if (how == "immutable flag" && !(setImmutable(path, true) && writeFails(path)))
        how.clear();
    return how;
}

void makeWritable(const std::string& path)
{
    std::error_code error;
    // Harmless where the flag was never set; where it was, the permission change below would fail
    // without this.
    setImmutable(path, false);
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
}
