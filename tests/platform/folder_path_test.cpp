// Where a file of a folder is, on the system at hand (natively, and the
// Windows rule under Wine).
#include "platform/folder_path.h"
#include "platform/platform_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(PathInFolder, OneSeparatorBetweenFolderAndName)
{
    // Elsewhere a backslash is an ordinary character of a folder's name; on
    // Windows it is a separator, and the path keeps the folder's last kind,
    // a backslash when it has none.
    struct Case { std::string folder, path, windowsPath; };
    const Case cases[] = {
        {"", "x.bmp", "x.bmp"},
        {"skin", "skin/x.bmp", "skin\\x.bmp"},
        {".", "./x.bmp", ".\\x.bmp"},
        {"skin/", "skin/x.bmp", "skin/x.bmp"},
        {"/", "/x.bmp", "/x.bmp"},
        {"sk\\", "sk\\/x.bmp", "sk\\x.bmp"},
        {"C:\\", "C:\\/x.bmp", "C:\\x.bmp"},
        {"C:\\skins\\blue", "C:\\skins\\blue/x.bmp", "C:\\skins\\blue\\x.bmp"},
        {"C:/skins\\blue", "C:/skins\\blue/x.bmp", "C:/skins\\blue\\x.bmp"},
        {"C:\\skins/blue", "C:\\skins/blue/x.bmp", "C:\\skins/blue/x.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windowsSystem ? c.windowsPath : c.path, pathInFolder(c.folder, "x.bmp")) << c.folder;
}

} // namespace
