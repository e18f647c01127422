#include "driver/generate_skin.h"

#include "support/golden.h"
#include "support/temp_folder.h"
#include "support/templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

class GenerateSkin : public ::testing::Test {
protected:
    TempFolder folder;
    std::string messageBase = messageBaseTemplate();
    std::string icons = iconsTemplate();

    void writeTemplates()
    {
        writeFile(folder.file("message-base.bmp"), messageBase);
        writeFile(folder.file("icons.bmp"), icons);
    }
    void generate(const std::string& title, Rgb fore = {128, 128, 128}, Rgb back = {78, 78, 78})
    {
        generateSkinIn(folder.path(), fore.red, fore.green, fore.blue, back.red, back.green, back.blue, title);
    }
    std::string output(const std::string& name) const { return readFile(folder.file(name)); }
    std::set<std::string> files() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.insert(entry.path().filename().string());
        return names;
    }
};

// The painted bytes of every case are pinned in tests/golden; here, which
// files a run writes and what it copies from the templates.
TEST_F(GenerateSkin, WritesTheFiveOutputsBesideTheTemplates)
{
    writeTemplates();
    generate("Blue", Rgb{40, 110, 220}, Rgb{240, 170, 30});

    EXPECT_EQ((std::set<std::string>{"message-base.bmp", "icons.bmp", "message-window-Blue.bmp",
                                     "required-background.bmp", "icons-Blue.bmp", "Blue.bat", "Blue.xml"}),
              files());

    std::string window = output("message-window-Blue.bmp");
    ASSERT_EQ(65106u, window.size());
    EXPECT_EQ(messageBase.substr(0, 670), window.substr(0, 670));
    std::string strip = output("required-background.bmp");
    ASSERT_EQ(20118u, strip.size());
    EXPECT_EQ(icons.substr(0, 54), strip.substr(0, 54));
    std::string bar = output("icons-Blue.bmp");
    ASSERT_EQ(20118u, bar.size());
    EXPECT_EQ(icons.substr(0, 54), bar.substr(0, 54));

    EXPECT_EQ("cd Color\r\ncopy \"Blue.xml\" files.xml\r\nexit", output("Blue.bat"));
    EXPECT_EQ("<bitmap name=\"window\" file=\"Imagez/message-window-Blue.bmp\"/>\r\n"
              "<bitmap name=\"upperleft\" file=\"Imagez/icons-Blue.bmp\"/>\r\n",
              output("Blue.xml"));
}

TEST_F(GenerateSkin, RunsAgainGiveTheSameBytesAndOtherTitlesAreLeftAlone)
{
    writeTemplates();
    generate("One");
    std::string window = output("message-window-One.bmp"), bar = output("icons-One.bmp");
    generate("One");
    EXPECT_EQ(window, output("message-window-One.bmp"));
    EXPECT_EQ(bar, output("icons-One.bmp"));

    generate("Two", Rgb{1, 2, 3}, Rgb{4, 5, 6});
    EXPECT_EQ(window, output("message-window-One.bmp"));
    EXPECT_EQ(bar, output("icons-One.bmp"));
    EXPECT_NE(window, output("message-window-Two.bmp"));
}

TEST_F(GenerateSkin, MissingTemplatesKeepTheOffsets)
{
    generate("Bare");

    // The painted pixels stand where they stand after the templates' bytes.
    std::string pinnedWindow, pinnedStrip;
    ASSERT_TRUE(readKeptGolden("defaults", "message-window-Title.bmp", pinnedWindow));
    ASSERT_TRUE(readKeptGolden("defaults", "required-background.bmp", pinnedStrip));
    EXPECT_EQ(std::string(670, '\0') + pinnedWindow.substr(670), output("message-window-Bare.bmp"));
    const std::string strip = output("required-background.bmp");
    EXPECT_EQ(std::string(54, '\0') + pinnedStrip.substr(54), strip);

    // Without icons every icon run repeats the background unit before it.
    std::string bar = output("icons-Bare.bmp");
    EXPECT_EQ(20118u, bar.size());
    EXPECT_EQ(strip.substr(0, 54), bar.substr(0, 54));
}

TEST_F(GenerateSkin, ShortTemplatesAreCopiedAsFarAsTheyGo)
{
    writeFile(folder.file("message-base.bmp"), messageBase.substr(0, 100));
    writeFile(folder.file("icons.bmp"), icons.substr(0, 20));
    generate("Short");

    std::string window = output("message-window-Short.bmp");
    ASSERT_EQ(65106u, window.size());
    EXPECT_EQ(messageBase.substr(0, 100) + std::string(570, '\0'), window.substr(0, 670));
    std::string strip = output("required-background.bmp");
    ASSERT_EQ(20118u, strip.size());
    EXPECT_EQ(icons.substr(0, 20) + std::string(34, '\0'), strip.substr(0, 54));
}

TEST_F(GenerateSkin, AFolderInTheStripsPlaceIsAnInputThatEndsAtOnce)
{
    // Opened for reading, a folder gives a read error (natively) or does not
    // open at all (Windows): either way the run ends normally and the icon
    // bar is written whole, its background units all zero.
    writeTemplates();
    std::filesystem::create_directory(folder.file("required-background.bmp"));
    generate("Folder");
    const std::string bar = output("icons-Folder.bmp");
    ASSERT_EQ(20118u, bar.size());
    EXPECT_EQ(std::string(54, '\0'), bar.substr(0, 54));
    EXPECT_EQ(65106u, output("message-window-Folder.bmp").size());
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("required-background.bmp")));
}

TEST_F(GenerateSkin, WorksInTheCurrentFolder)
{
    writeTemplates();
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    generateSkin(128, 128, 128, 78, 78, 78, "Here");
    std::filesystem::current_path(before);
    EXPECT_EQ(65106u, output("message-window-Here.bmp").size());
    EXPECT_EQ(20118u, output("icons-Here.bmp").size());
    EXPECT_TRUE(fileExists(folder.file("Here.bat")));
}

} // namespace
