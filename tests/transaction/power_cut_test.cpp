// A power cut at every point of a run, under the POSIX model of what
// reaches the disk (support/power_cut.h): after each state it may leave,
// the next run on that folder settles it (never refuses), and a run after
// that makes everything new. With --activate, files.xml is then the old or
// the new one, whole, every bitmap it names is whole, and the skin's own
// colors are kept.
#include "platform/platform_rules.h"
#include "support/power_cut.h"
#include "transaction/skin_folders.h"

#include <iostream>

namespace {

struct CutCase {
    const char* name;
    bool install;
    bool activate;
    bool earlier; // an earlier Alpha stands where the run writes
};

const CutCase cutCases[] = {
    {"a plain run over an earlier skin", false, false, true},
    {"a plain run into a fresh folder", false, false, false},
    {"--install over an earlier skin", true, false, true},
    {"--install --activate over an earlier skin", true, true, true},
    {"--install --activate into a fresh Corvane skin", true, true, false},
};

class PowerCut : public SkinFolders {
protected:
    void startFrom(const CutCase& c)
    {
        freshFolders();
        if (c.earlier) {
            ASSERT_EQ(exitDone, run(alphaRun(0, c.install, c.activate))) << err;
        }
    }
};

TEST_F(PowerCut, EveryStateACutLeavesIsSettled)
{
    if (windowsSystem)
        GTEST_SKIP() << "the model is the POSIX one: natively only";
    const SkinFiles oldSkin = alpha(0), newSkin = alpha(3);
    for (const CutCase& c : cutCases) {
        SCOPED_TRACE(c.name);
        startFrom(c);
        RecordingFileSystem recorder;
        ASSERT_EQ(exitDone, run(recorder, alphaRun(3, c.install, c.activate))) << err;
        const std::vector<CrashState> states = recorder.crashStates();
        for (const CrashState& state : states) {
            startFrom(c);
            recorder.replay(state);
            const std::string what = recorder.describe(state);
            ASSERT_EQ(exitDone, run(otherRun(c.install))) << what << ": " << err;
            const std::string side = alphaSide(c.install, oldSkin, newSkin, c.earlier);
            if (c.activate) {
                const std::string active = readFile(pathInFolder(corvane, "Color/files.xml"));
                const std::string newActive = skinFile(newSkin, Output::xmlFragment);
                const std::string oldActive = c.earlier ? skinFile(oldSkin, Output::xmlFragment) : ownColors;
                EXPECT_TRUE(active == newActive || active == oldActive) << what << ": files.xml is neither";
                // Every skin file old or new; the bitmaps files.xml names there.
                EXPECT_TRUE(side == "old" || side == "new" || (!c.earlier && side == "none")) << what << ": " << side;
                if (active == newActive) {
                    EXPECT_NE("none", side) << what << ": files.xml names bitmaps that are not there";
                }
                const std::string kept = pathInFolder(corvane, "Color/files-original.xml");
                EXPECT_TRUE(active == ownColors || (fileExists(kept) && readFile(kept) == ownColors))
                    << what << ": the skin's own colors are lost";
            }
            ASSERT_EQ(exitDone, run(alphaRun(3, c.install, c.activate))) << what << ", then a clean run: " << err;
            EXPECT_EQ("new", alphaSide(c.install, oldSkin, newSkin, c.earlier)) << what << ", then a clean run";
        }
        std::cout << c.name << ": " << recorder.calls.size() << " calls, " << states.size() << " crash states\n";
    }
}

} // namespace
