// The file system calls beyond standard streams, on the system at hand
// (natively, and the Windows ones under Wine).
#include "checks/quoted.h"
#include "platform/file_system.h"
#include "platform/platform_rules.h"

#include "support/short_name.h"
#include "support/temp_folder.h"
#include "support/templates.h"

#include <gtest/gtest.h>


namespace {

// A missing entry is reported as a kind of its own together with the error notFound, so a caller
// can tell it from an entry that exists. The size is counted in bytes, 3 for "abc".
TEST(FileSystem, EntryFactsTellTheKindsApart)
{
    TempFolder folder;
    writeFile(folder.file("a.bmp"), "abc");
    EXPECT_EQ(EntryKind::missing, entryFacts(folder.file("none"), false).kind);
    EXPECT_EQ(FileError::notFound, entryFacts(folder.file("none"), false).error);
    EXPECT_EQ(EntryKind::folder, entryFacts(folder.path(), false).kind);
    const EntryFacts file = entryFacts(folder.file("a.bmp"), false);
    EXPECT_EQ(EntryKind::file, file.kind);
    EXPECT_EQ(3u, file.size);
    EXPECT_FALSE(file.readOnly);
}

TEST(FileSystem, ReplacingAnEntryTakesTheNewFileAndASecondNameKeepsTheOld)
{
    TempFolder folder;
    writeFile(folder.file("old"), "earlier");
    writeFile(folder.file("new"), "later");
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the web build's file system in memory has no second names";
#endif
    // The second name is made before the replacement, because it belongs to the file and not to
    // the name "old": when "old" is given to the later file, "kept" still reaches the earlier
    // bytes.
    ASSERT_EQ(FileError::none, linkEntry(folder.file("old"), folder.file("kept")));
    ASSERT_EQ(FileError::none, replaceEntry(folder.file("new"), folder.file("old")));
    EXPECT_EQ("later", readFile(folder.file("old")));
    EXPECT_EQ("earlier", readFile(folder.file("kept")));
    EXPECT_FALSE(fileExists(folder.file("new")));

    // Two names are one file when device and index both agree. The count is 2, for "old" and
    // "again"; "kept" is a name of the earlier file and does not add to it.
    FileIdentity a{}, b{};
    ASSERT_TRUE(fileIdentity(folder.file("old"), a));
    ASSERT_TRUE(linkEntry(folder.file("old"), folder.file("again")) == FileError::none);
    ASSERT_TRUE(fileIdentity(folder.file("again"), b));
    EXPECT_TRUE(a.device == b.device && a.index == b.index);
    EXPECT_EQ(2u, b.links);
}

TEST(FileSystem, AFolderHasOneLockHolderAtATime)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the web build's file system in memory has no locks (and one process)";
#endif
    TempFolder folder;
    // Both locks are asked for within one process, so the second is refused as busy even there,
    // and gets the folder as soon as the first is released.
    FolderLock first{-1}, second{-1};
    ASSERT_EQ(FileError::none, lockFolder(folder.path(), false, first));
    EXPECT_EQ(FileError::busy, lockFolder(folder.path(), false, second));
    unlockFolder(first);
    ASSERT_EQ(FileError::none, lockFolder(folder.path(), false, second));
    unlockFolder(second);
}

TEST(FileSystem, AStagingFolderGoesWithItsFiles)
{
    TempFolder folder;
    const std::string staging = folder.file(".skincolor-staging");
    // The folder is removed while it still holds two files, so removeFlatFolder has to delete
    // these before the folder itself.
    ASSERT_EQ(FileError::none, makeHiddenFolder(staging));
    writeFile(staging + "/a.bmp", "a");
    writeFile(staging + "/b.xml", "b");
    EXPECT_EQ(FileError::none, removeFlatFolder(staging));
    EXPECT_EQ(EntryKind::missing, entryFacts(staging, false).kind);
}

TEST(IsAliasOfAnotherName, AShortNameIsAnotherFilesName)
{
    TempFolder folder;
    writeFile(folder.file("Ocean Deep Blue.bat"), "x");
    // A file's own full name is no alias, and neither is a name that looks short but belongs to no
    // entry.
    EXPECT_FALSE(isAliasOfAnotherName(folder.path(), "Ocean Deep Blue.bat"));
    EXPECT_FALSE(isAliasOfAnotherName(folder.path(), "none~1.bat"));
#ifdef _WIN32
    const std::string shortName = shortNameOf(folder.file("Ocean Deep Blue.bat"));
    ASSERT_NE("", shortName);
    // Where short names are turned off, the system gives the long name back, and there is no alias
    // to test.
    if (shortName == "Ocean Deep Blue.bat")
        GTEST_SKIP() << "this file system makes no short names";
    EXPECT_TRUE(isAliasOfAnotherName(folder.path(), shortName)) << shortName;
#endif
}

TEST(QuotedValue, CutsALongValueAtACharacterItsReaderCanSee)
{
    // The limit is 60 bytes: 61 become 60 and three dots. In the third case the two-byte character
    // takes bytes 60 and 61, so the cut moves back to 59. A line break is written as \x0A, which
    // keeps a message on one line.
    EXPECT_EQ("'Ocean'", quotedValue("Ocean"));
    EXPECT_EQ("'" + std::string(60, 'x') + "...'", quotedValue(std::string(61, 'x')));
    // A cut that would split a two-byte character comes before it.
    EXPECT_EQ("'" + std::string(59, 'x') + "...'", quotedValue(std::string(59, 'x') + "\xC3\xA9" + "tail"));
    EXPECT_EQ("'line\\x0Abreak'", quotedValue("line\nbreak"));
}

} // namespace
