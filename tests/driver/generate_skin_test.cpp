#include "driver/generate_skin.h"

#include "driver/skin_files.h"
#include "platform/file_system.h"
#include "platform/folder_path.h"
#include "support/composite_model.h"
#include "support/faulty_file_system.h"
#include "support/golden.h"
#include "support/temp_folder.h"
#include "support/templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <vector>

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
        generateSkinIn(systemFileSystem(), folder.path(), fore.red, fore.green, fore.blue, back.red, back.green, back.blue, title);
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

// What one failed call costs a run.
enum class Loss {
    nothing,            // a close, which closes all the same
    file,               // the output is not made
    bytes,              // the output is made, and empty
    messageBase,        // the message window's header copy is all zeros
    stripHead,          // so is the strip's, and so the icon bar's
    barBackground,      // the icon bar is composed over no strip
    barIcons,           // the icon bar is composed from no icons
};

// Every call a run makes through the file system fails in turn, as a full
// disk, a refused permission or a failing read would fail it: the run goes
// on, loses what that call would have done and no more, and writes nothing
// anywhere else. The table is the run's calls in their order: each file
// opens, is read or written, and closes when it always has.
TEST(GenerateSkinCalls, EachFailedCallLosesOnlyItsOwnPart)
{
    const std::string title = "Blue";
    const std::string window = "message-window-Blue.bmp", strip = "required-background.bmp",
                      bar = "icons-Blue.bmp", batch = "Blue.bat", xml = "Blue.xml";
    struct Call {
        const char* name;
        std::string output; // the one it is made for
        Loss loss;
    };
    const std::vector<Call> calls = {
        {"openForWriting", window, Loss::file},
        {"openForReading", window, Loss::messageBase},
        {"read", window, Loss::messageBase},
        {"write", window, Loss::bytes},
        {"openForWriting", strip, Loss::file},
        {"openForReading", strip, Loss::stripHead},
        {"read", strip, Loss::stripHead},
        {"write", strip, Loss::bytes},
        {"close", strip, Loss::nothing},
        {"openForWriting", batch, Loss::file},
        {"openForWriting", xml, Loss::file},
        {"write", batch, Loss::bytes},
        {"close", batch, Loss::nothing},
        {"openForReading", bar, Loss::barBackground},
        {"openForReading", bar, Loss::barIcons},
        {"openForWriting", bar, Loss::file},
        {"read", bar, Loss::barBackground},
        {"read", bar, Loss::barIcons},
        {"write", bar, Loss::bytes},
        {"close", window, Loss::nothing},
        {"close", bar, Loss::nothing},
        {"write", xml, Loss::bytes}, // the fragment's few bytes wait for its close
        {"close", xml, Loss::nothing},
    };
    const std::string messageBase = messageBaseTemplate(), icons = iconsTemplate();
    using Files = std::map<std::string, std::string>;
    const auto run = [&](FaultyFileSystem& fs, const std::string& runTitle) {
        TempFolder root;
        const std::string skin = root.file("skin");
        std::filesystem::create_directory(skin);
        writeFile(pathInFolder(skin, messageBaseName), messageBase);
        writeFile(pathInFolder(skin, iconsTemplateName), icons);
        fs.reads = true;
        generateSkinIn(fs, skin, 40, 110, 220, 240, 170, 30, runTitle);
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(root.path()))
            EXPECT_EQ("skin", entry.path().filename().string()) << "written beside the skin folder";
        for (const auto& entry : std::filesystem::directory_iterator(skin))
            files[entry.path().filename().string()] = readFile(entry.path().string());
        return files;
    };

    FaultyFileSystem counter;
    const Files whole = run(counter, title);
    std::vector<std::string> names;
    for (const Call& call : calls)
        names.push_back(call.name);
    ASSERT_EQ(names, counter.names);

    // A fragment too long to wait (a title of many escaped characters) goes
    // to its file as soon as the batch file has closed.
    FaultyFileSystem longTitle;
    run(longTitle, std::string(100, '&'));
    std::vector<std::string> early = names;
    early.erase(early.end() - 2);
    early.insert(early.begin() + 13, "write");
    EXPECT_EQ(early, longTitle.names);

    for (size_t k = 0; k < calls.size(); ++k) {
        const Call& call = calls[k];
        SCOPED_TRACE("call " + std::to_string(k + 1) + ", " + call.name + " for " + call.output);
        Files expected = whole;
        const auto zeroHead = [](std::string bytes, size_t count) { return std::string(count, '\0') + bytes.substr(count); };
        switch (call.loss) {
        case Loss::nothing:
            break;
        case Loss::file:
            expected.erase(call.output);
            break;
        case Loss::bytes:
            expected[call.output].clear();
            break;
        case Loss::messageBase:
            expected[window] = zeroHead(whole.at(window), messageHeaderCopy);
            break;
        case Loss::stripHead:
            expected[strip] = zeroHead(whole.at(strip), iconsHeaderCopy);
            expected[bar] = composedBar(expected[strip], icons);
            break;
        case Loss::barBackground:
            expected[bar] = composedBar("", icons);
            break;
        case Loss::barIcons:
            expected[bar] = composedBar(whole.at(strip), "");
            break;
        }
        if (call.output == strip && (call.loss == Loss::file || call.loss == Loss::bytes))
            expected[bar] = composedBar("", icons);
        FaultyFileSystem fs;
        fs.failAt = static_cast<int>(k + 1);
        const Files files = run(fs, title);
        EXPECT_EQ(expected.size(), files.size());
        for (const auto& file : expected) {
            const auto found = files.find(file.first);
            ASSERT_TRUE(found != files.end()) << file.first << " is missing";
            EXPECT_TRUE(file.second == found->second) << file.first << " holds other bytes";
        }
    }
}

} // namespace
