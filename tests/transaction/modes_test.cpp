// A file that replaces another keeps its permissions and, run as root, its
// owner; files-original.xml takes files.xml's.
#include "platform/platform_rules.h"
#include "transaction/skin_folders.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

class Modes : public SkinFolders {};

#ifndef _WIN32
struct Kept {
    mode_t mode;
    uid_t owner;
    gid_t group;
};

Kept keptOf(const std::string& path)
{
    struct stat facts;
    EXPECT_EQ(0, ::lstat(path.c_str(), &facts)) << path;
    return Kept{facts.st_mode & 07777, facts.st_uid, facts.st_gid};
}

TEST_F(Modes, AReplacedFileKeepsItsPermissionsAndOwner)
{
    const bool asRoot = ::geteuid() == 0;
    struct Row {
        const char* place; // in the folder the run writes
        bool install;
        mode_t mode;
    };
    const Row rows[] = {
        {"Alpha.bat", false, 0755},
        {"message-window-Alpha.bmp", false, 0600},
        {"Alpha.xml", false, 0640},
        {"Imagez/icons-Alpha.bmp", true, 0604},
        {"Alpha.bat", true, 0750},
        {"Color/files.xml", true, 0640},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.place);
        freshFolders();
        ASSERT_EQ(exitDone, run(alphaRun(0, row.install, row.install))) << err;
        const std::string path = pathInFolder(row.install ? corvane : skin, row.place);
        ASSERT_EQ(0, ::chmod(path.c_str(), row.mode));
        if (asRoot) {
            ASSERT_EQ(0, ::chown(path.c_str(), 65534, 65534));
        }
        const Kept before = keptOf(path);
        ASSERT_EQ(exitDone, run(alphaRun(3, row.install, row.install))) << err;
        const Kept after = keptOf(path);
        EXPECT_EQ(before.mode, after.mode);
        EXPECT_EQ(before.owner, after.owner);
        EXPECT_EQ(before.group, after.group);
    }

    // The copy that keeps the skin's own colors has files.xml's permissions.
    freshFolders();
    const std::string active = pathInFolder(corvane, "Color/files.xml");
    ASSERT_EQ(0, ::chmod(active.c_str(), 0640));
    if (asRoot) {
        ASSERT_EQ(0, ::chown(active.c_str(), 65534, 65534));
    }
    const Kept own = keptOf(active);
    ASSERT_EQ(exitDone, run(alphaRun(0, true, true))) << err;
    const Kept kept = keptOf(pathInFolder(corvane, "Color/files-original.xml"));
    EXPECT_EQ(own.mode, kept.mode);
    EXPECT_EQ(own.owner, kept.owner);
    EXPECT_EQ(own.group, kept.group);
    if (!asRoot)
        std::cout << "owners not changed: run as root to check them too\n";
}
#else
TEST_F(Modes, AReplacedFileKeepsItsPermissionsAndOwner)
{
    GTEST_SKIP() << "Windows gives a new file its folder's permissions";
}
#endif

} // namespace
