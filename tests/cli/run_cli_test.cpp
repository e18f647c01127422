#include "cli/run_cli.h"

#include "driver/generate_skin.h"
#include "support/short_name.h"
#include "support/temp_folder.h"
#include "support/templates.h"

#include <gtest/gtest.h>


#include <filesystem>
#include <map>
#include <sstream>

namespace {

typedef std::map<std::string, std::string> Files;

// A skin folder with the two templates, and the run of the program in it.
class RunCli : public ::testing::Test {
protected:
    TempFolder skin;
    std::string out;
    std::string err;

    void SetUp() override
    {
        writeFile(skin.file("message-base.bmp"), messageBaseTemplate());
        writeFile(skin.file("icons.bmp"), iconsTemplate());
    }

    int run(std::vector<std::string> arguments)
    {
        std::ostringstream outStream, errStream;
        const int code = runCli(arguments, outStream, errStream);
        out = outStream.str();
        err = errStream.str();
        return code;
    }

    int runIn(const std::string& fore, const std::string& back, const std::string& title)
    {
        return run({"--fore", fore, "--back", back, "--title", title, "--skin", skin.path()});
    }

    // A file of the skin folder as the messages name it.
    std::string shown(const std::string& name) const { return "'" + skin.path() + "/" + name + "'"; }

    // The files of a folder, without the empty lock file that runs on
    // Windows leave there.
    static Files filesIn(const std::string& folder)
    {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().filename() != ".skincolor-lock")
                files[entry.path().filename().string()] = readFile(entry.path().string());
        }
        return files;
    }

    // What generateSkin itself writes for the same request, in a twin folder.
    Files generatedDirectly(int fr, int fg, int fb, int br, int bg, int bb, const std::string& title)
    {
        TempFolder twin;
        writeFile(twin.file("message-base.bmp"), messageBaseTemplate());
        writeFile(twin.file("icons.bmp"), iconsTemplate());
        generateSkinIn(twin.path(), fr, fg, fb, br, bg, bb, title);
        return filesIn(twin.path());
    }
};

TEST_F(RunCli, WritesExactlyWhatTheGeneratorWritesAndSaysSo)
{
    EXPECT_EQ(exitDone, runIn("40,110,220", "#F0AA1E", "Odd & 100%"));
    EXPECT_EQ("", err);
    EXPECT_EQ(generatedDirectly(40, 110, 220, 240, 170, 30, "Odd & 100%"), filesIn(skin.path()));
    EXPECT_EQ("wrote " + shown("message-window-Odd & 100%.bmp") + " (65106 bytes)\n"
              "wrote " + shown("required-background.bmp") + " (20118 bytes)\n"
              "wrote " + shown("Odd & 100%.bat") + " (48 bytes)\n"
              "wrote " + shown("Odd & 100%.xml") + " (140 bytes)\n"
              "wrote " + shown("icons-Odd & 100%.bmp") + " (20118 bytes)\n",
              out);
}

TEST_F(RunCli, ABatchWritesEverySkin)
{
    TempFolder lists;
    const std::string pack = lists.file("pack.txt");
    writeFile(pack, "# two\nOcean: 40,110,220 240,170,30\nEmber: #B22222 #2F2F2F\n");
    EXPECT_EQ(exitDone, run({"--batch", pack, "--skin", skin.path()}));
    EXPECT_EQ("", err);

    Files expected = generatedDirectly(40, 110, 220, 240, 170, 30, "Ocean");
    for (const auto& file : generatedDirectly(0xB2, 0x22, 0x22, 0x2F, 0x2F, 0x2F, "Ember"))
        expected[file.first] = file.second; // the strip of the last skin stays
    EXPECT_EQ(expected, filesIn(skin.path()));
}

TEST_F(RunCli, WritesNothingWhenAnyCheckFails)
{
    const Files before = filesIn(skin.path());
    TempFolder lists;
    const std::string pack = lists.file("pack.txt");
    writeFile(pack, "Ocean: 40,110,220 240,170,30\nBad 1,2,3 4,5,6\n");
    EXPECT_EQ(exitBadInput, run({"--batch", pack, "--skin", skin.path()}));
    EXPECT_EQ("skincolor-cli: '" + pack + "' line 2: no colon after the title (write TITLE: FORE BACK)\n", err);

    EXPECT_EQ(exitBadInput, run({"--fore", "1,2,3", "--back", "4,5,6", "--title", "T", "--skin", skin.file("none")}));
    EXPECT_EQ("skincolor-cli: --skin: '" + skin.file("none") + "' is not a folder\n", err);

    EXPECT_EQ(exitBadInput, run({"--batch", lists.file("missing.txt"), "--skin", skin.path()}));
    EXPECT_EQ("skincolor-cli: '" + lists.file("missing.txt") + "': not found\n", err);

    writeFile(skin.file("icons.bmp"), iconsTemplate().substr(0, 20000));
    writeFile(skin.file("message-base.bmp"), bitmapHeader(185, 117).substr(0, 40));
    EXPECT_EQ(exitBadInput, runIn("1,2,3", "4,5,6", "Ocean"));
    EXPECT_EQ("skincolor-cli: " + shown("message-base.bmp") + ": is 40 bytes, too short for a bitmap header\n"
              "skincolor-cli: " + shown("icons.bmp") +
                  ": is 20000 bytes; it must be exactly 20118 (the header and 209 rows of 96 bytes)\n",
              err);

    std::filesystem::remove(skin.file("icons.bmp"));
    EXPECT_EQ(exitBadInput, runIn("1,2,3", "4,5,6", "Ocean"));
    EXPECT_NE(std::string::npos, err.find(shown("icons.bmp") + ": not found\n"));

    EXPECT_EQ("", out);
    Files after = filesIn(skin.path());
    after.erase("message-base.bmp");
    Files expected = before;
    expected.erase("message-base.bmp");
    expected.erase("icons.bmp");
    EXPECT_EQ(expected, after);
}

TEST_F(RunCli, ASkinThatCannotBeWrittenWholeLeavesTheFolderAsItWas)
{
    std::filesystem::create_directory(skin.file("Ocean.xml"));
    writeFile(skin.file("icons-Ocean.bmp"), std::string(20118, 'x')); // from an earlier run
    const Files before = filesIn(skin.path());
    EXPECT_EQ(exitOutputFailed, runIn("40,110,220", "240,170,30", "Ocean"));
    EXPECT_EQ("skincolor-cli: " + shown("Ocean.xml") + ": could not be written (a folder is in its place)\n", err);
    EXPECT_EQ("", out);
    EXPECT_EQ(before, filesIn(skin.path()));
    EXPECT_TRUE(std::filesystem::is_directory(skin.file("Ocean.xml")));
}

TEST_F(RunCli, ATitleThatIsAnotherFilesShortNameIsRefused)
{
#ifdef _WIN32
    writeFile(skin.file("Ocean Deep Blue.bat"), "another skin's batch file");
    std::string title = shortNameOf(skin.file("Ocean Deep Blue.bat"));
    ASSERT_NE("", title);
    if (title == "Ocean Deep Blue.bat")
        GTEST_SKIP() << "this file system makes no short names";
    title.erase(title.size() - 4); // without ".BAT"
    const Files before = filesIn(skin.path());
    EXPECT_EQ(exitBadInput, runIn("1,2,3", "4,5,6", title));
    EXPECT_NE(std::string::npos, err.find(" is the short name of another file")) << err;
    EXPECT_EQ(before, filesIn(skin.path()));
#else
    GTEST_SKIP() << "short names are Windows' own";
#endif
}

TEST_F(RunCli, HelpAndVersionGoToStandardOutput)
{
    EXPECT_EQ(exitDone, run({"--help"}));
    EXPECT_NE(std::string::npos, out.find("Usage: skincolor-cli --fore COLOR --back COLOR --title TITLE"));
    EXPECT_NE(std::string::npos, out.find("  Ocean: 40,110,220 240,170,30\n"));
    EXPECT_EQ("", err);
    EXPECT_EQ(exitDone, run({"--version"}));
    EXPECT_EQ("skincolor-cli " SKIN_VERSION "\n", out);
}

TEST_F(RunCli, UsageProblemsGoToStandardErrorOneLineEach)
{
    EXPECT_EQ(exitBadInput, run({"--fore", "1,2,3", "--back", "#12", "--title", "a:b"}));
    EXPECT_EQ("skincolor-cli: --back: '#12' is not a color: #RRGGBB takes exactly six hexadecimal digits\n"
              "skincolor-cli: --title: the title 'a:b' cannot be part of a file name"
              " (no / \\ : * ? \" < > | or control characters)\n",
              err);
    EXPECT_EQ("", out);
}

} // namespace
