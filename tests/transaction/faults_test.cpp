// Every file system call of a run failed in turn, or the run killed there:
// a batch of three skins installed into a Corvane skin folder and
// activated, over an earlier run of the same titles. After each failing
// run (after a kill: after the next run, with another title, which settles
// the killed one) every skin is all old or all new where it was written,
// nothing said "wrote" that is not new, the skin's own colors are kept,
// and a clean run afterwards makes everything new. No hard link is made
// (the file system interface has none), so a file system without them
// takes the same path.
#include "platform/platform_rules.h"
#include "support/faulty_file_system.h"
#include "transaction/skin_folders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

const char* const titles[] = {"Alpha", "Bay Blue", "Cove"};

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

class Faults : public SkinFolders {
protected:
    std::vector<std::string> arguments(const std::string& packFile, bool activate) const
    {
        std::vector<std::string> words{"--batch", packFile, "--skin", skin, "--install", corvane};
        if (activate)
            words.push_back("--activate");
        return words;
    }
    void setUpFolders()
    {
        freshFolders();
        writeFile(root.file("old.txt"), pack(0));
        writeFile(root.file("new.txt"), pack(3));
        ASSERT_EQ(exitDone, run(arguments(root.file("old.txt"), false))) << err;
    }
    // The bytes of each skin of a pack, made in memory.
    std::vector<SkinFiles> madePack(int shift) const
    {
        std::vector<SkinFiles> skins;
        int i = 0;
        for (const char* title : titles) {
            ++i;
            skins.push_back(made(SkinRequest{title, Rgb{10 * i + shift, 20, 30}, Rgb{200, 100 + shift, 7}}));
        }
        return skins;
    }
    // Which side the pack's skin `skinIndex` is on: "old", "new", or what
    // is wrong.
    std::string packSide(size_t skinIndex, const std::vector<SkinFiles>& oldSkins,
                         const std::vector<SkinFiles>& newSkins, bool installed = true) const
    {
        return sideOf(titles[skinIndex], installed, oldSkins[skinIndex], newSkins[skinIndex]);
    }
};

// How a run goes wrong at call k: that call fails, or the run is killed
// there (every call from k on fails, the cleanup's too); a write that
// fails may be torn, half its bytes written.
struct FaultKind {
    const char* name;
    FileError fault;
    bool killed;
    bool torn;
};

TEST_F(Faults, EveryFailedCallOrKillLeavesEachSkinAllOldOrAllNew)
{
    setUpFolders();
    const std::vector<SkinFiles> oldSkins = madePack(0), newSkins = madePack(3);
    const std::string other = root.file("other"), original = pathInFolder(corvane, "Color/files-original.xml");
    std::vector<FaultKind> kinds{{"killed", FileError::other, true, false}, {"failed", FileError::other, false, false}};
    if (!windowsSystem) { // the same paths with another reason; under Wine each run costs
        kinds.push_back({"failed (disk full)", FileError::noSpace, false, false});
        kinds.push_back({"killed in a torn write", FileError::other, true, true});
    }
    // SKIN_FAULT_KIND keeps one kind, so that the kinds can run side by side.
    if (const char* only = std::getenv("SKIN_FAULT_KIND")) {
        kinds.erase(std::remove_if(kinds.begin(), kinds.end(), [only](const FaultKind& kind) { return kind.name != std::string(only); }),
                    kinds.end());
        ASSERT_EQ(1u, kinds.size()) << "SKIN_FAULT_KIND: no fault kind '" << only << "'";
    }
    int total = 0; // how many calls a run makes, when none fails
    for (const FaultKind& kind : kinds) {
        for (int k = 1;; ++k) {
            std::filesystem::remove_all(other);
            setUpFolders();
            FaultyFileSystem fs;
            fs.failAt = k;
            fs.fault = kind.fault;
            fs.killed = kind.killed;
            fs.torn = kind.torn;
            const int code = run(fs, arguments(root.file("new.txt"), true));
            if (fs.calls < k) {
                total = fs.calls;
                EXPECT_EQ(exitDone, code) << err;
                break;
            }
            const std::string failed = std::string(kind.name) + " at call " + std::to_string(k) + " (" +
                                       fs.names[static_cast<size_t>(k - 1)] + ")";
            if (kind.killed) {
                // Any later run on the Corvane skin folder, from another skin
                // folder with another title, first settles the killed one.
                std::filesystem::create_directories(other);
                writeFile(pathInFolder(other, "message-base.bmp"), base);
                writeFile(pathInFolder(other, "icons.bmp"), icons);
                ASSERT_EQ(exitDone, run(systemFileSystem(), {"--fore", "1,2,3", "--back", "4,5,6", "--title", "Other",
                                                             "--skin", other, "--install", corvane}))
                    << failed << ", then another run: " << err;
            } else if (code == exitDone) {
                out.clear();
            } else {
                EXPECT_FALSE(err.empty()) << failed;
            }
            // So does a later run on the skin folder with another title,
            // which must leave the earlier skins whole as it does.
            const std::string said = out;
            ASSERT_EQ(exitDone, run(systemFileSystem(), {"--fore", "7,8,9", "--back", "1,2,3", "--title", "Later",
                                                         "--skin", skin}))
                << failed << ", then a run with another title: " << err;
            out = said;
            bool allNew = true;
            for (size_t s = 0; s < 3; ++s) {
                const std::string side = packSide(s, oldSkins, newSkins);
                EXPECT_TRUE(side == "old" || side == "new") << failed << ": " << titles[s] << ": " << side;
                allNew = allNew && side == "new";
                if (side != "new" && !kind.killed) {
                    EXPECT_EQ(std::string::npos, out.find(messageWindowName(titles[s])))
                        << failed << ": said it wrote " << titles[s] << "\n" << out;
                }
            }
            const std::string active = readFile(pathInFolder(corvane, "Color/files.xml"));
            EXPECT_TRUE(active == ownColors || active == skinFile(newSkins[2], Output::xmlFragment)) << failed;
            if (active != ownColors) {
                EXPECT_TRUE(fileExists(original) && readFile(original) == ownColors) << failed;
            } else if (fileExists(original)) {
                EXPECT_EQ(ownColors, readFile(original)) << failed;
            }
            if (code == exitDone) {
                EXPECT_TRUE(allNew) << failed << ": exit 0 with a skin not written";
            }
            // The next run puts everything right.
            ASSERT_EQ(exitDone, run(systemFileSystem(), arguments(root.file("new.txt"), true))) << failed << ": " << err;
            for (size_t s = 0; s < 3; ++s)
                EXPECT_EQ("new", packSide(s, oldSkins, newSkins)) << failed << ", then a clean run: " << titles[s];
            EXPECT_EQ(ownColors, readFile(original)) << failed << ", then a clean run";
            EXPECT_TRUE(holdsNothing(pathInFolder(skin, workFolderName))) << failed << ", then a clean run";
            EXPECT_TRUE(holdsNothing(pathInFolder(corvane, workFolderName))) << failed << ", then a clean run";
        }
    }
    EXPECT_GT(total, 50);
    std::cout << "each fault kind at each of " << total << " calls\n";
}

// A plain run of one skin over an earlier one, killed at each call: the
// next run with another title settles it, and the skin is old or new.
TEST_F(Faults, APlainRunKilledAnywhereIsSettledByTheNextRun)
{
    setUpFolders();
    const std::vector<SkinFiles> oldSkins = madePack(0), newSkins = madePack(3);
    const std::vector<std::string> plain{"--fore", "13,20,30", "--back", "200,103,7", "--title", "Alpha", "--skin", skin};
    ASSERT_EQ(exitDone, run(systemFileSystem(), {"--fore", "10,20,30", "--back", "200,100,7", "--title", "Alpha",
                                                 "--skin", skin})) << err;
    for (int k = 1;; ++k) {
        FaultyFileSystem fs;
        fs.failAt = k;
        fs.killed = true;
        run(fs, plain);
        if (fs.calls < k)
            break;
        const std::string failed = "killed at call " + std::to_string(k) + " (" + fs.names[static_cast<size_t>(k - 1)] + ")";
        ASSERT_EQ(exitDone, run(systemFileSystem(), {"--fore", "1,2,3", "--back", "4,5,6", "--title", "Other", "--skin",
                                                     skin})) << failed << ": " << err;
        const std::string side = packSide(0, oldSkins, newSkins, false);
        EXPECT_TRUE(side == "old" || side == "new") << failed << ": " << side;
        // Back to the old skin for the next k.
        ASSERT_EQ(exitDone, run(systemFileSystem(), {"--fore", "10,20,30", "--back", "200,100,7", "--title", "Alpha",
                                                     "--skin", skin})) << failed << ": " << err;
    }
}

} // namespace

