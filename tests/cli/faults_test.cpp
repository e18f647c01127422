// Every file system call of a run failed in turn: a batch of three skins
// installed into a Corvane skin folder and activated, over an earlier run
// of the same titles. After each failing run every skin is all old or all
// new in both folders, nothing said "wrote" that is not new, the skin's own
// colors are kept, and a clean run afterwards makes everything new.
#include "cli/run_cli.h"

#include "driver/folder_path.h"
#include "driver/make_skin.h"
#include "support/faulty_file_system.h"
#include "support/temp_folder.h"
#include "support/templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>

namespace {

// The order counts: "Cove", at index 2, is the last line of a pack, so an activated run leaves its
// colors in files.xml, and the test compares that file with newSkins[2].
const char* const titles[] = {"Alpha", "Bay Blue", "Cove"};
const std::string originalColors = "<bitmap name=\"window\" file=\"Imagez/own.bmp\"/>\r\n";

// Builds a pack with one line a title, where the shift moves one channel of each color, so two
// shifts give different bitmaps under the same file names. Bay Blue has i = 2: shift 0 gives
// "20,20,30 200,100,7" and shift 3 gives "23,20,30 200,103,7". made() repeats this arithmetic, so
// the two must change together.
std::string pack(int shift)
{
    std::string text;
    int i = 0;
    for (const char* title : titles) {
        ++i;
        text += std::string(title) + ": " + std::to_string(10 * i + shift) + ",20,30 200," +
                std::to_string(100 + shift) + ",7\n";
    }
    return text;
}

class Faults : public ::testing::Test {
protected:
    // Members are initialized in the order they are declared, so root has to stay above skin and
    // corvane, which take their paths from it.
    TempFolder root;
    std::string skin = root.file("skin");
    std::string corvane = root.file("corvane");
    std::string base = messageBaseTemplate(5);
    std::string icons = iconsTemplate(6);
    std::string out, err;

    // Runs the program once on the given file system with an empty standard input. Both texts are
    // replaced on each call, so a check on out or err has to come before the next run.
    int run(FileSystem& fs, const std::vector<std::string>& arguments)
    {
        std::istringstream in;
        std::ostringstream outStream, errStream;
        const int code = runCli(fs, arguments, in, outStream, errStream);
        out = outStream.str();
        err = errStream.str();
        return code;
    }
    std::vector<std::string> arguments(const std::string& packFile, bool activate) const
    {
        std::vector<std::string> words{"--batch", packFile, "--skin", skin, "--install", corvane};
        if (activate)
            words.push_back("--activate");
        return words;
    }
    // Brings both folders to the state before the run under test: the templates, the skin's own
    // files.xml, and the skins of shift 0 installed without activation through the real file
    // system. The pack of shift 3 is only written here, for the test to install.
    void setUpFolders()
    {
        std::filesystem::create_directories(skin);
        std::filesystem::create_directories(pathInFolder(corvane, "Color"));
        writeFile(pathInFolder(skin, "message-base.bmp"), base);
        writeFile(pathInFolder(skin, "icons.bmp"), icons);
        writeFile(pathInFolder(corvane, "Color/files.xml"), originalColors);
        writeFile(root.file("old.txt"), pack(0));
        writeFile(root.file("new.txt"), pack(3));
        ASSERT_EQ(exitDone, run(systemFileSystem(), arguments(root.file("old.txt"), false))) << err;
    }
    // The bytes of each skin of a pack, made in memory.
    std::vector<SkinFiles> made(int shift) const
    {
        // The expected bytes come from makeSkin directly, without a file system, so a fault in a
        // run cannot reach what its files are compared with.
        std::vector<SkinFiles> skins;
        int i = 0;
        for (const char* title : titles) {
            ++i;
            const SkinTemplates templates = takeTemplates(base.data(), base.size(), icons.data(), icons.size());
            skins.push_back(makeSkin(templates, SkinRequest{title, Rgb{10 * i + shift, 20, 30}, Rgb{200, 100 + shift, 7}}));
        }
        return skins;
    }
    // Every file a skin has in the two folders, with the output it holds.
    std::vector<std::pair<std::string, Output>> filesOf(const std::string& title) const
    {
        return {
            {pathInFolder(skin, messageWindowName(title)), Output::messageWindow},
            {pathInFolder(skin, iconBarName(title)), Output::iconBar},
            {pathInFolder(skin, xmlFileName(title)), Output::xmlFragment},
            {pathInFolder(skin, batchFileName(title)), Output::batchFile},
            {pathInFolder(corvane, "Imagez/" + messageWindowName(title)), Output::messageWindow},
            {pathInFolder(corvane, "Imagez/" + iconBarName(title)), Output::iconBar},
            {pathInFolder(corvane, "Color/" + xmlFileName(title)), Output::xmlFragment},
            {pathInFolder(corvane, batchFileName(title)), Output::batchFile},
        };
    }
    // Which side each skin is on: "old", "new", or what is wrong.
    std::string sideOf(size_t skinIndex, const std::vector<SkinFiles>& oldSkins,
                       const std::vector<SkinFiles>& newSkins) const
    {
        // Stays empty until a file that differs between old and new has been seen; that file sets
        // the side which the later ones must share.
        std::string side;
        for (const auto& file : filesOf(titles[skinIndex])) {
            // A file that is not there gets a text that no made skin equals, so it counts as
            // "neither" instead of failing in the read.
            const std::string bytes = fileExists(file.first) ? readFile(file.first) : std::string("(missing)");
            const std::string& newBytes = skinFile(newSkins[skinIndex], file.second);
            // Equal bytes cannot tell old from new, so such a file only has to be intact and has
            // no say in the side.
            if (newBytes == skinFile(oldSkins[skinIndex], file.second)) { // the texts: the same for both
                if (bytes != newBytes)
                    return "neither: " + file.first;
                continue;
            }
            const std::string here = bytes == skinFile(newSkins[skinIndex], file.second)   ? "new"
                                     : bytes == skinFile(oldSkins[skinIndex], file.second) ? "old"
                                                                                         : "neither: " + file.first;
            // With a first bitmap new and the next one old, side is "new" and here is "old": the
            // skin is half replaced, and the text names the file where that showed.
            if (side.empty())
                side = here;
            else if (side != here)
                return "mixed: " + file.first + " is " + here + ", an earlier file " + side;
        }
        return side;
    }
};

TEST_F(Faults, EveryFailedCallLeavesEachSkinAllOldOrAllNew)
{
    setUpFolders();
    const std::vector<SkinFiles> oldSkins = made(0), newSkins = made(3);
    int total = 0; // how many calls a run makes, when none fails
    for (FileError fault : {FileError::other, FileError::noSpace}) {
        // Call k fails in round k, and the loop has no bound of its own: it ends with the first k
        // that a run does not reach. If a run without a fault makes 60 calls, rounds 1 to 60 each
        // fail one and round 61 ends the loop.
        for (int k = 1;; ++k) {
            // Each round starts from the old skins again, since the clean run at the end of the
            // round before left the new ones.
            std::filesystem::remove_all(root.path() + "/skin");
            std::filesystem::remove_all(corvane);
            setUpFolders();
            FaultyFileSystem fs;
            fs.failAt = k;
            fs.fault = fault;
            const int code = run(fs, arguments(root.file("new.txt"), true));
            // Fewer calls than k means that no call failed, so this run has to succeed and its
            // count is the number of calls in a whole run.
            if (fs.calls < k) {
                total = fs.calls;
                EXPECT_EQ(exitDone, code) << err;
                break;
            }
            // Calls are counted from 1 and names from 0, so call k is names[k - 1].
            const std::string failed = "call " + std::to_string(k) + " (" + fs.names[static_cast<size_t>(k - 1)] + ")";
            bool allNew = true;
            for (size_t s = 0; s < 3; ++s) {
                const std::string side = sideOf(s, oldSkins, newSkins);
                EXPECT_TRUE(side == "old" || side == "new") << failed << ": " << titles[s] << ": " << side;
                allNew = allNew && side == "new";
                // The message window's name holds the title, so finding it in the output of a skin
                // that is not new would mean a claim to have written it.
                if (side != "new") {
                    EXPECT_EQ(std::string::npos, out.find(messageWindowName(titles[s])))
                        << failed << ": said it wrote " << titles[s] << "\n" << out;
                }
            }
            const std::string active = readFile(pathInFolder(corvane, "Color/files.xml"));
            const std::string original = pathInFolder(corvane, "Color/files-original.xml");
            // Activation is all or nothing too: files.xml holds either the skin's own colors or
            // the whole fragment of the last skin, even when the failed call fell in the middle of
            // the change.
            EXPECT_TRUE(active == originalColors || active == skinFile(newSkins[2], Output::xmlFragment)) << failed;
            // Once files.xml is replaced, the copy is the only place left for the skin's own
            // colors, so it must exist and be whole by then. Before that it may be absent, but not
            // partly written.
            if (active != originalColors) {
                EXPECT_TRUE(fileExists(original) && readFile(original) == originalColors) << failed;
            } else if (fileExists(original)) {
                EXPECT_EQ(originalColors, readFile(original)) << failed;
            }
            // A run may survive a failed call and still exit with success, but only with every
            // skin new. Any other exit code needs a message on standard error.
            if (code == exitDone) {
                EXPECT_TRUE(allNew) << failed << ": exit 0 with a skin not written";
            } else {
                EXPECT_FALSE(err.empty()) << failed;
            }
            // The next run puts everything right.
            ASSERT_EQ(exitDone, run(systemFileSystem(), arguments(root.file("new.txt"), true))) << failed << ": " << err;
            for (size_t s = 0; s < 3; ++s)
                EXPECT_EQ("new", sideOf(s, oldSkins, newSkins)) << failed << ", then a clean run: " << titles[s];
            EXPECT_EQ(originalColors, readFile(original)) << failed << ", then a clean run";
        }
    }
    // Guards the loop itself: a run that stopped after a few calls would end the rounds early and
    // pass with little tested.
    EXPECT_GT(total, 50);
    std::cout << "each fault kind failed at each of " << total << " calls\n";
}

} // namespace
