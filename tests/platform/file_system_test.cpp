// The file system calls beyond standard streams, on the system at hand
// (natively, and the Windows ones under Wine).
#include "platform/file_system.h"
#include "platform/platform_rules.h"

#include "support/temp_folder.h"
#include "support/templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

FileSystem& fs = systemFileSystem();

TEST(FileSystem, EntryFactsTellTheKindsApart)
{
    TempFolder folder;
    writeFile(folder.file("a.bmp"), "abc");
    EXPECT_EQ(EntryKind::missing, fs.entryFacts(folder.file("none"), false).kind);
    EXPECT_EQ(FileError::notFound, fs.entryFacts(folder.file("none"), false).error);
    EXPECT_EQ(EntryKind::folder, fs.entryFacts(folder.path(), false).kind);
    const EntryFacts file = fs.entryFacts(folder.file("a.bmp"), false);
    EXPECT_EQ(EntryKind::file, file.kind);
    EXPECT_EQ(3u, file.size);
    EXPECT_FALSE(file.readOnly);
    // A folder whose entries can be listed, and nothing else.
    EXPECT_TRUE(fs.folderIsReadable(folder.path()));
    EXPECT_FALSE(fs.folderIsReadable(folder.file("a.bmp")));
    EXPECT_FALSE(fs.folderIsReadable(folder.file("none")));
}

TEST(FileSystem, ReplacingAnEntryTakesTheNewFileAndAFlushKeepsIt)
{
    TempFolder folder;
    writeFile(folder.file("old"), "earlier");
    writeFile(folder.file("new"), "later");
    FileIdentity before{}, after{};
    ASSERT_TRUE(fs.fileIdentity(folder.file("new"), before));
    ASSERT_EQ(FileError::none, fs.replaceEntry(folder.file("new"), folder.file("old")));
    EXPECT_EQ("later", readFile(folder.file("old")));
    EXPECT_FALSE(fileExists(folder.file("new")));
    ASSERT_TRUE(fs.fileIdentity(folder.file("old"), after));
    EXPECT_TRUE(before.device == after.device && before.index == after.index);
    EXPECT_EQ(1u, after.links);
    EXPECT_EQ(FileError::none, fs.flush(folder.file("old")));
    EXPECT_EQ(FileError::none, fs.flush(folder.path()));
    EXPECT_EQ(FileError::notFound, fs.flush(folder.file("none")));
}

// A rename that sets an entry aside moves that entry itself: a file keeps
// its bytes and identity; natively a link moves as the link, what it
// points to untouched. (Under Wine a link of the file system beneath is
// made from outside it: tests/hostile and tests/bench make one.)
TEST(FileSystem, MovingAnEntryItselfMovesTheNameNotWhatItLeadsTo)
{
    TempFolder folder;
    writeFile(folder.file("place"), "earlier");
    FileIdentity before{}, after{};
    ASSERT_TRUE(fs.fileIdentity(folder.file("place"), before));
    EXPECT_TRUE(fs.renamesItself(folder.file("place")));
    ASSERT_EQ(FileError::none, fs.moveItself(folder.file("place"), folder.file("aside")));
    EXPECT_EQ("earlier", readFile(folder.file("aside")));
    EXPECT_FALSE(fileExists(folder.file("place")));
    ASSERT_TRUE(fs.fileIdentity(folder.file("aside"), after));
    EXPECT_TRUE(sameFile(before, after));
    EXPECT_EQ(FileError::notFound, fs.moveItself(folder.file("place"), folder.file("again")));
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    writeFile(folder.file("beside"), "beside");
    std::filesystem::create_symlink("beside", folder.file("link"));
    EXPECT_TRUE(fs.renamesItself(folder.file("link")));
    ASSERT_EQ(FileError::none, fs.moveItself(folder.file("link"), folder.file("link-aside")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("link-aside")));
    EXPECT_EQ("beside", readFile(folder.file("beside")));
#endif
}

TEST(FileSystem, AFolderHasOneLockHolderAtATime)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the web build's file system in memory has no locks (and one process)";
#endif
    TempFolder folder;
    FolderLock first, second;
    ASSERT_EQ(FileError::none, lockFolder(fs, folder.path(), false, first));
    EXPECT_EQ(FileError::busy, lockFolder(fs, folder.path(), false, second));
    first.release();
    ASSERT_EQ(FileError::none, lockFolder(fs, folder.path(), false, second));
    {
        FolderLock moved = std::move(second); // the lock goes with it, and is released when it goes
        EXPECT_EQ(FileError::busy, lockFolder(fs, folder.path(), false, first));
    }
    EXPECT_EQ(FileError::none, lockFolder(fs, folder.path(), false, first));
}

// A file's first bytes and its size from one open; a folder is no file,
// and a write is done only when the whole file is.
TEST(FileSystem, ReadsTheStartOfAFileAndWritesAWholeOne)
{
    TempFolder folder;
    ASSERT_EQ(FileError::none, fs.writeFile(folder.file("a.bin"), std::string("ab\0cdef", 7)));
    std::string bytes;
    std::uintmax_t size = 0;
    ASSERT_EQ(FileError::none, fs.readStart(folder.file("a.bin"), 4, bytes, size));
    EXPECT_EQ(std::string("ab\0c", 4), bytes);
    EXPECT_EQ(7u, size);
    ASSERT_EQ(FileError::none, fs.readStart(folder.file("a.bin"), 100, bytes, size));
    EXPECT_EQ(7u, bytes.size());
    ASSERT_EQ(FileError::none, fs.writeFile(folder.file("a.bin"), "x"));
    EXPECT_EQ("x", readFile(folder.file("a.bin")));

    EXPECT_EQ(FileError::notFound, fs.readStart(folder.file("none"), 4, bytes, size));
    EXPECT_NE(FileError::none, fs.readStart(folder.path(), 4, bytes, size));
    EXPECT_NE(FileError::none, fs.writeFile(folder.path(), "x"));
    EXPECT_EQ(FileError::notFound, fs.writeFile(folder.file("none/a.bin"), "x"));
}

// Every name of a folder, however many (more than one read of the
// system's takes); a link to a folder, a file or nothing is not listed.
TEST(FileSystem, ListsEveryNameOfAFolderButNoneThroughALink)
{
    TempFolder folder;
    const std::string listed = folder.file("listed");
    std::filesystem::create_directory(listed);
    std::vector<std::string> want = {"sub"};
    std::filesystem::create_directory(listed + "/sub");
    for (int i = 0; i < 400; ++i) {
        want.push_back("entry-" + std::to_string(i) + std::string(static_cast<size_t>(i % 40), 'x'));
        writeFile(listed + "/" + want.back(), "");
    }
    std::vector<std::string> names = {"stale"};
    ASSERT_EQ(FileError::none, fs.listFolder(listed, names));
    std::sort(names.begin(), names.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(want, names);

    EXPECT_EQ(FileError::notFound, fs.listFolder(folder.file("none"), names));
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(FileError::notAFile, fs.listFolder(listed + "/entry-0", names));
    if (!windowsSystem) {
        std::filesystem::create_directory_symlink(listed, folder.file("link"));
        EXPECT_EQ(FileError::notAFile, fs.listFolder(folder.file("link"), names));
        EXPECT_TRUE(names.empty());
    }
}

// The file a read reached, told by that read: another name of it (a link
// to it) is the same file, a copy is not.
TEST(FileSystem, AReadTellsWhichFileItRead)
{
    TempFolder folder;
    writeFile(folder.file("a.bmp"), "abcdef");
    writeFile(folder.file("copy.bmp"), "abcdef");
    std::string bytes;
    FileIdentity read{}, named{}, copy{};
    ASSERT_EQ(FileError::none, fs.readIdentified(folder.file("a.bmp"), 3, bytes, read));
    EXPECT_EQ("abc", bytes);
    EXPECT_EQ(6u, read.size);
    ASSERT_TRUE(fs.fileIdentity(folder.file("a.bmp"), named));
    EXPECT_TRUE(sameFile(read, named));
    ASSERT_EQ(FileError::none, fs.readIdentified(folder.file("copy.bmp"), 3, bytes, copy));
    EXPECT_FALSE(sameFile(read, copy));
    if (!windowsSystem) {
        std::filesystem::create_symlink(folder.file("a.bmp"), folder.file("link.bmp"));
        FileIdentity linked{};
        ASSERT_EQ(FileError::none, fs.readIdentified(folder.file("link.bmp"), 3, bytes, linked));
        EXPECT_TRUE(sameFile(read, linked));
        const EntryFacts facts = fs.entryFacts(folder.file("a.bmp"), false);
        EXPECT_TRUE(facts.identified && sameFile(read, facts.identity));
    }
    EXPECT_EQ(FileError::notFound, fs.readIdentified(folder.file("none"), 3, bytes, read));
}

TEST(FileSystem, AWorkFolderGoesOnlyWhenEmpty)
{
    TempFolder folder;
    const std::string work = folder.file(".skincolor-staging");
    ASSERT_EQ(FileError::none, fs.makeHiddenFolder(work));
    writeFile(work + "/a.bmp", "a");
    EXPECT_EQ(FileError::notEmpty, fs.removeEmptyFolder(work));
    EXPECT_EQ("a", readFile(work + "/a.bmp"));
    ASSERT_EQ(FileError::none, fs.removeFile(work + "/a.bmp"));
    EXPECT_EQ(FileError::none, fs.removeEmptyFolder(work));
    EXPECT_EQ(EntryKind::missing, fs.entryFacts(work, false).kind);
}

} // namespace
