// The journal read back as untrusted input: every single-byte change of a
// journal is refused and every cut is told from a whole one, by
// construction; the journal a killed run left, changed or cut, is refused
// with nothing touched or settled; planted and copied journals and those of
// an earlier version reach nothing but the folder's own outputs; and a
// killed run is settled wherever its folder is next reached.
#include "platform/platform_rules.h"
#include "support/faulty_file_system.h"
#include "platform/disk_names.h"
#include "transaction/journal.h"
#include "transaction/settle.h"
#include "transaction/skin_folders.h"

#include <cstdlib>

namespace {

// A journal as an activating run over an earlier skin writes it.
Journal sampleJournal()
{
    Journal journal;
    journal.id = "0123456789abcdef";
    journal.folders = {"Imagez"};
    const char* kinds = "WIXBOA";
    for (const char* kind = kinds; *kind != 0; ++kind) {
        const bool colors = *kind == 'O' || *kind == 'A';
        JournalMove move{*kind, colors ? "" : "Sea Grass", *kind == 'O' ? SetAside::none : SetAside::rename,
                         FileMark(), markOf(std::string(100, *kind))};
        if (move.how != SetAside::none)
            move.earlier = *kind == 'A' ? markOf("own colors") : FileMark{65106, false, 0};
        journal.moves.push_back(move);
    }
    return journal;
}

TEST(JournalText, ReadsBackWholeAndToldFromEveryChangeAndCut)
{
    const Journal journal = sampleJournal();
    const std::string text = journalText(journal);
    Journal read;
    ASSERT_EQ(JournalRead::whole, parseJournal(text, read));
    EXPECT_EQ(text, journalText(read));
    int changes = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        for (int value = 0; value < 256; ++value) {
            if (static_cast<char>(value) == text[at])
                continue;
            std::string changed = text;
            changed[at] = static_cast<char>(value);
            const JournalRead got = parseJournal(changed, read);
            ++changes;
            ASSERT_TRUE(got == JournalRead::damaged || got == JournalRead::earlier)
                << "byte " << at << " set to " << value << ": " << static_cast<int>(got);
        }
    }
    for (size_t length = 0; length < text.size(); ++length)
        ASSERT_EQ(JournalRead::cutShort, parseJournal(text.substr(0, length), read)) << "cut at " << length;
    EXPECT_EQ(JournalRead::damaged, parseJournal(text + "x", read));
    EXPECT_EQ(static_cast<int>(text.size()) * 255, changes);
}

// A journal a killed run left is settled by any later build: the hash its
// marks keep, about the lengths where the lanes and the tail meet, and the
// text of a whole journal are pinned as an earlier build wrote them.
TEST(JournalText, KeepsTheHashAndTextEarlierRunsWrote)
{
    const struct {
        size_t length;
        std::uint64_t hash;
    } hashes[] = {{0, 0x32d48d27b58d9fd7u},  {1, 0x0a24f6db894d0806u},    {7, 0x1c26fbe53077e590u},
                  {8, 0xe5cc8de2ed5cefcfu},  {9, 0xe68446e1cd064a41u},    {31, 0x8cf9d72018dee172u},
                  {32, 0x9a1c5c584bad247bu}, {33, 0xa27a720467de0704u},   {40, 0x48d2286c2c9c86c8u},
                  {63, 0x2e7a076cb59bc6e2u}, {64, 0xca6ff9c5ab5dccccu},   {65, 0xd43b0a744c843223u},
                  {100, 0x20e7c9526d4092c1u}, {65106, 0xca56abe39f32688au}};
    for (const auto& row : hashes) {
        std::string bytes(row.length, '\0');
        for (size_t i = 0; i < row.length; ++i)
            bytes[i] = static_cast<char>(i * 37 + 11);
        EXPECT_EQ(row.hash, bytesHash(bytes)) << row.length << " bytes";
    }
    const std::string written = "skincolor-cli journal 2\n"
                                "326 9cb534f52e7b9d81 8f060f99\n"
                                "id 0123456789abcdef\n"
                                "folder 6:Imagez\n"
                                "move W r 65106 - 100 3a71225ab3df6e54 9:Sea Grass\n"
                                "move I r 65106 - 100 23cf9e2b745c8b69 9:Sea Grass\n"
                                "move X r 65106 - 100 dbd259910e8a001d 9:Sea Grass\n"
                                "move B r 65106 - 100 0d3b914a40298043 9:Sea Grass\n"
                                "move O - 0 - 100 cd78eeaaf46b900b 0:\n"
                                "move A r 10 eead7e8ce9b588df 100 65b0b341a245ca5f 0:\n";
    EXPECT_EQ(written, journalText(sampleJournal()));
    Journal read;
    ASSERT_EQ(JournalRead::whole, parseJournal(written, read));
    EXPECT_EQ(written, journalText(read));
}

// Several strings hashed side by side get the marks each gets alone,
// whichever of them runs out of blocks first.
TEST(JournalText, MarksOfSeveralAreEachOnesMark)
{
    const std::vector<std::vector<size_t>> lists = {
        {}, {0}, {65106}, {31, 32}, {32, 31}, {65106, 20118, 20118, 122, 42}, {42, 122, 20118, 65106, 20118},
        {0, 0, 1, 96, 64, 33, 200}};
    for (const std::vector<size_t>& lengths : lists) {
        std::vector<std::string> strings;
        for (size_t length : lengths) {
            strings.emplace_back(length, '\0');
            for (size_t i = 0; i < length; ++i)
                strings.back()[i] = static_cast<char>(i * 53 + strings.size());
        }
        std::vector<const std::string*> each;
        for (const std::string& bytes : strings)
            each.push_back(&bytes);
        const std::vector<FileMark> marks = marksOf(each);
        ASSERT_EQ(strings.size(), marks.size());
        for (size_t i = 0; i < strings.size(); ++i) {
            const FileMark alone = markOf(strings[i]);
            EXPECT_TRUE(marks[i].hashed && marks[i].size == alone.size && marks[i].hash == alone.hash)
                << "string " << i << " of " << strings.size() << ", " << lengths[i] << " bytes";
        }
    }
}

// What a journal may name follows from the outputs table alone: never a
// template, never a path out of its folder, whatever the title.
TEST(JournalText, NamesOnlyTheFoldersOutputs)
{
    const std::string titles[] = {"Sea Grass", "", "..", "../message-base", "a/b", "a\\b", "CON", "files",
                                  std::string(64, 'T'), "base"};
    for (const char kind : std::string("wsbxiWSBXIAOz\0", 14)) {
        for (const std::string& title : titles) {
            std::string relative;
            if (!placePath(kind, title, relative))
                continue;
            EXPECT_NE(messageBaseName, relative) << kind << " " << title;
            EXPECT_NE(iconsTemplateName, relative) << kind << " " << title;
            std::istringstream parts(relative);
            for (std::string part; std::getline(parts, part, '/');)
                EXPECT_TRUE(part != "." && part != ".." && !part.empty()) << kind << " " << title;
            EXPECT_EQ(std::string::npos, relative.find('\\')) << kind << " " << title;
        }
    }
    Journal planted = sampleJournal();
    planted.moves[0].title = "../message-base";
    Journal read;
    EXPECT_EQ(JournalRead::damaged, parseJournal(journalText(planted), read));
    planted = sampleJournal();
    planted.folders = {".."};
    EXPECT_EQ(JournalRead::damaged, parseJournal(journalText(planted), read));
}

class Journals : public SkinFolders {
protected:
    const SkinFiles oldSkin = alpha(0), newSkin = alpha(3);

    std::string work() const { return pathInFolder(corvane, workFolderName); }

    // An earlier Alpha installed and activated, then the new one's
    // activating run killed at call k of fs (which has fewer calls when the
    // run makes fewer).
    void killedAt(FaultyFileSystem& fs, int k)
    {
        freshFolders();
        ASSERT_EQ(exitDone, run(alphaRun(0, true, true))) << err;
        fs.failAt = k;
        fs.killed = true;
        run(fs, alphaRun(3, true, true));
    }
    // A settled folder: Alpha all old or all new, the skin's own colors
    // kept, the work folder left holding nothing.
    void expectSettled(const std::string& failed)
    {
        const std::string side = alphaSide(true, oldSkin, newSkin, true);
        EXPECT_TRUE(side == "old" || side == "new") << failed << ": " << side;
        EXPECT_EQ(ownColors, readFile(pathInFolder(corvane, "Color/files-original.xml"))) << failed;
        EXPECT_TRUE(holdsNothing(pathInFolder(corvane, workFolderName))) << failed;
    }

    // An activating run over an earlier Alpha, killed once `renames` of
    // its renames were done: the folder as it left it.
    Tree killedRun(int renames)
    {
        freshFolders();
        EXPECT_EQ(exitDone, run(alphaRun(0, true, true))) << err;
        FaultyFileSystem counter;
        const Tree before = treeOf(root.path());
        EXPECT_EQ(exitDone, run(counter, alphaRun(3, true, true))) << err;
        int k = 0, seen = 0;
        while (k < counter.calls && seen < renames + 1) {
            const std::string& name = counter.names[static_cast<size_t>(k++)];
            seen += name == "replaceEntry" || name == "moveItself";
        }
        putTree(root.path(), before);
        FaultyFileSystem fs;
        fs.failAt = k;
        fs.killed = true;
        run(fs, alphaRun(3, true, true));
        return treeOf(root.path());
    }
    std::string journalIn(const Tree& tree) const
    {
        const auto found = tree.find("corvane/" + std::string(workFolderName) + "/" + journalName);
        return found == tree.end() ? std::string() : found->second;
    }
};

// The journal of a killed run, each byte changed in turn: the next run
// refuses, names the journal, and touches nothing; cut at each length, it
// is settled: every entry set aside goes back, and the skin is the old one.
TEST_F(Journals, AKilledRunsJournalChangedOrCutIsRefusedOrSettled)
{
    const Tree killed = killedRun(3);
    const std::string text = journalIn(killed);
    ASSERT_FALSE(text.empty());
    const std::string journalPath = pathInFolder(work(), journalName);
    const size_t stride = windowsSystem ? 13 : 1; // under Wine each run costs
    for (size_t at = 0; at < text.size(); at += stride) {
        putTree(root.path(), killed);
        std::string changed = text;
        changed[at] = static_cast<char>(changed[at] ^ (at % 2 == 0 ? 0x01 : 0x20));
        writeFile(journalPath, changed);
        const Tree before = treeOf(root.path());
        ASSERT_EQ(exitOutputFailed, run(otherRun(true))) << "byte " << at << " changed";
        EXPECT_NE(std::string::npos, err.find(journalPath)) << "byte " << at << ": " << err;
        ASSERT_EQ(before, treeOf(root.path())) << "byte " << at << " changed";
    }
    for (size_t length = 0; length < text.size(); length += stride) {
        putTree(root.path(), killed);
        writeFile(journalPath, text.substr(0, length));
        ASSERT_EQ(exitDone, run(otherRun(true))) << "cut at " << length << ": " << err;
        EXPECT_EQ("old", alphaSide(true, oldSkin, newSkin, true)) << "cut at " << length;
        EXPECT_EQ(skinFile(oldSkin, Output::xmlFragment), readFile(pathInFolder(corvane, "Color/files.xml")));
    }
}

// Journals that came from elsewhere: each names only places of the folder
// it is found in, with no link on the way, and its own files beside it;
// otherwise the run refuses, names it, and touches nothing.
TEST_F(Journals, PlantedCopiedAndEarlierJournalsReachNothingElse)
{
    const Tree killed = killedRun(3);
    const std::string text = journalIn(killed);
    Journal journal;
    ASSERT_EQ(JournalRead::whole, parseJournal(text, journal));
    struct Planted {
        const char* name;
        std::function<void()> plant;
        int code;
        const char* message; // in what the run says
    };
    const std::string outside = root.file("outside");
    const std::string staging = work();
    const auto plantJournal = [&](const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(staging);
        writeFile(pathInFolder(staging, name), bytes);
    };
    std::vector<Planted> rows = {
        {"an earlier version's journal",
         [&] { plantJournal(journalName, "skincolor-cli journal 1\nmove 0 5:new-0 7:aside-0 9:Alpha.bat\nend\n"); },
         exitOutputFailed, "was left by an earlier version of skincolor-cli"},
        {"an earlier version's plan", [&] { plantJournal(earlierPlanName, "skincolor-cli journal 1\n"); },
         exitOutputFailed, "was left by an earlier version of skincolor-cli"},
        {"an earlier version's note naming another folder",
         [&] { plantJournal(earlierNoteName, "skincolor-cli journal elsewhere 1\n4:/tmp\nend\n"); },
         exitOutputFailed, "was left by an earlier version of skincolor-cli"},
        {"a journal and a committed mark",
         [&] {
             plantJournal(journalName, text);
             plantJournal(committedName, text);
         },
         exitOutputFailed, "holds two journals"},
        {"an entry set aside by another journal",
         [&] {
             plantJournal(journalName, text);
             Journal other = journal;
             other.id = "ffffffffffffffff";
             plantJournal(asideName(other, other.moves[0]), "another's");
         },
         exitOutputFailed, "does not name"},
        {"a journal copied alone from another folder", [&] { plantJournal(journalName, text); }, exitDone, ""},
        {"a journal naming a template",
         [&] {
             Journal bad = journal;
             bad.moves[0].kind = 'w';
             bad.moves[0].title = "../message-base";
             plantJournal(journalName, journalText(bad));
         },
         exitOutputFailed, "is not a journal skincolor-cli wrote"},
    };
    if (!windowsSystem) // a link on the way to a place (a junction on Windows)
        rows.push_back({"a journal whose place runs through a link",
                        [&] {
                            std::filesystem::create_directories(outside);
                            writeFile(pathInFolder(outside, "message-window-Alpha.bmp"), "outside");
                            std::filesystem::remove_all(pathInFolder(corvane, "Imagez"));
                            std::filesystem::create_directory_symlink(outside, pathInFolder(corvane, "Imagez"));
                            plantJournal(journalName, text);
                            plantJournal(asideName(journal, journal.moves[0]), std::string(65106, 'a'));
                        },
                        exitOutputFailed, "Imagez': is not a folder (a link"});
    for (const Planted& row : rows) {
        SCOPED_TRACE(row.name);
        freshFolders();
        std::filesystem::remove_all(outside);
        ASSERT_EQ(exitDone, run(alphaRun(0, true, true))) << err;
        row.plant();
        const Tree before = treeOf(root.path());
        EXPECT_EQ(row.code, run(otherRun(true))) << err;
        EXPECT_NE(std::string::npos, err.find(row.message)) << err;
        if (row.code != exitDone) {
            EXPECT_EQ(before, treeOf(root.path()));
            continue;
        }
        // Settled: every file of the folder as it was, the other skin added.
        Tree after = treeOf(root.path());
        for (const auto& entry : before) {
            if (entry.first.find(workFolderName) != std::string::npos)
                continue;
            EXPECT_EQ(entry.second, after[entry.first]) << entry.first;
        }
    }
}

// A run killed at each call, its folder then moved (or reached through a
// link) before the next run: that run settles it, and the skin is old or
// new.
TEST_F(Journals, AKilledRunIsSettledWhereverItsFolderIsNext)
{
    struct Reach {
        const char* name;
        bool link;
    };
    std::vector<Reach> reaches = {{"moved", false}};
    if (!windowsSystem)
        reaches.push_back({"through a link", true});
    const std::string first = corvane;
    for (const Reach& reach : reaches) {
        for (int k = 1;; ++k) {
            corvane = first;
            std::filesystem::remove_all(root.file("moved"));
            std::filesystem::remove_all(root.file("link"));
            FaultyFileSystem fs;
            ASSERT_NO_FATAL_FAILURE(killedAt(fs, k));
            if (fs.calls < k)
                break;
            const std::string failed = std::string(reach.name) + ", killed at call " + std::to_string(k) + " (" +
                                       fs.names[static_cast<size_t>(k - 1)] + ")";
            std::filesystem::rename(first, root.file("moved"));
            corvane = root.file("moved");
            if (reach.link) {
                std::filesystem::create_directory_symlink(corvane, root.file("link"));
                corvane = root.file("link");
            }
            ASSERT_EQ(exitDone, run(otherRun(true))) << failed << ": " << err;
            expectSettled(failed);
            const std::string active = readFile(pathInFolder(corvane, "Color/files.xml"));
            EXPECT_EQ(skinFile(newSkin, Output::xmlFragment), active) << failed;
        }
    }
    corvane = first;
}

// The run that settles a killed one killed in turn, at each of its calls:
// every step of settling is one that a second try finds done, so a third
// run still leaves the skin old or new.
TEST_F(Journals, SettlingKilledAnywhereIsSettledAgain)
{
    const int stride = windowsSystem ? 17 : 5; // kill points of the first run; under Wine each run costs
    for (int first = 1;; first += stride) {
        FaultyFileSystem killedFirst;
        ASSERT_NO_FATAL_FAILURE(killedAt(killedFirst, first));
        if (killedFirst.calls < first)
            break;
        const Tree killed = treeOf(root.path());
        for (int second = 1;; ++second) {
            putTree(root.path(), killed);
            FaultyFileSystem killedSecond;
            killedSecond.failAt = second;
            killedSecond.killed = true;
            run(killedSecond, otherRun(true));
            if (killedSecond.calls < second)
                break;
            const std::string failed = "killed at call " + std::to_string(first) + ", its settling at call " +
                                       std::to_string(second) + " (" +
                                       killedSecond.names[static_cast<size_t>(second - 1)] + ")";
            ASSERT_EQ(exitDone, run(otherRun(true))) << failed << ": " << err;
            expectSettled(failed);
        }
    }
}

} // namespace

namespace {

// For the other build to settle: with SKIN_KILLED_STATES naming a folder,
// an activating run over an earlier Alpha killed at each of its calls,
// each state left as "killed-K/corvane", the same with every earlier entry
// set aside by a copy (as a link Wine follows is) as "killed-copy-K", and
// Alpha's files as each run makes them in "old" and "new" (see
// cross_build_settle.sh).
TEST_F(Journals, LeavesKilledStatesForTheOtherBuild)
{
    const char* into = std::getenv("SKIN_KILLED_STATES");
    if (into == nullptr || *into == 0)
        GTEST_SKIP() << "SKIN_KILLED_STATES names no folder: the test that settles them runs this";
    const std::string folder = into;
    for (const char* side : {"old", "new"}) {
        const SkinFiles& files = std::string(side) == "old" ? oldSkin : newSkin;
        const std::string at = pathInFolder(folder, side);
        std::filesystem::create_directories(at);
        for (Output output : {Output::messageWindow, Output::iconBar, Output::xmlFragment, Output::batchFile})
            writeFile(pathInFolder(at, outputName(output, "Alpha")), skinFile(files, output));
    }
    writeFile(pathInFolder(folder, "own-colors"), ownColors);
    for (const char* how : {"", "copy-"}) {
        for (int k = 1;; ++k) {
            FaultyFileSystem fs;
            fs.copiesAside = *how != 0;
            ASSERT_NO_FATAL_FAILURE(killedAt(fs, k));
            if (fs.calls < k)
                break;
            const std::string state = pathInFolder(folder, "killed-" + std::string(how) + std::to_string(k));
            putTree(pathInFolder(state, "corvane"), treeOf(corvane));
        }
    }
}

} // namespace
