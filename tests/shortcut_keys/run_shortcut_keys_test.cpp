/*
 * Runs the brelmo-keys commands against a Start Menu folder held in memory and checks the exit
 * code, both output streams and what is left in the folder. Each test sets up a FakeFolder, passes
 * it through run and then looks at its maps and its count of changes. Several tests run more than
 * one command on the same folder, so the links one run makes are what the next run finds.
 */
#include "shortcut_keys/run_shortcut_keys.h"

#include "brelmo/options.h"
#include "shortcut_keys/key_combination.h"
#include "shortcut_keys/shortcut_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace {

// A Start Menu folder in memory, whose calls can be made to fail.
class FakeFolder : public ShortcutFolder {
public:
    // What the folder holds now. A removal takes the entry out of here but leaves it in written,
    // which tells what has been made since the start.
    std::map<std::string, FoundShortcut> links; // by file name
    std::map<std::string, NewShortcut> written;
    // The first write sets folderThere and removeFolderIfEmpty may clear it; a test sets brelmo
    // and readFails before its run.
    bool folderThere = false, brelmo = true, readFails = false;
    std::string failWriteOf;
    // Counts successful writes and all removals, so 0 shows that a refused or dry run left the
    // folder alone.
    int changes = 0;

    std::string folderPath() override { return "C:\\Start\\Programs\\Brelmo shortcut keys"; }
    std::string brelmoPath() override { return "C:\\Tools\\Brelmo.exe"; }
    bool brelmoExists() override { return brelmo; }
    bool read(std::vector<FoundShortcut>& found, std::string& error) override
    {
        if (readFails) {
            error = "Access denied";
            return false;
        }
        for (const auto& link : links)
            found.push_back(link.second);
        return true;
    }
    bool write(const NewShortcut& shortcut, std::string& error) override
    {
        // Fails before anything is recorded, so a failed write shows in neither map nor in
        // changes.
        if (shortcut.fileName == failWriteOf) {
            error = "Disk full";
            return false;
        }
        ++changes;
        folderThere = true;
        written[shortcut.fileName] = shortcut;
        // Listed as a found link with Brelmo.exe as its target, so a later run on the same folder
        // takes it for one of its own.
        links[shortcut.fileName] = FoundShortcut{shortcut.fileName, "Brelmo.exe", shortcut.arguments, shortcut.hotkey};
        return true;
    }
    bool remove(const std::string& fileName, std::string&) override
    {
        ++changes;
        links.erase(fileName);
        return true;
    }
    void removeFolderIfEmpty() override { folderThere = folderThere && !links.empty(); }
};

struct KeysRun {
    int code;
    std::string out, err;
};

// The arguments come without a program name, and the two streams are kept apart so that a test can
// tell a report from an error.
KeysRun run(FakeFolder& folder, const std::vector<std::string>& arguments)
{
    std::ostringstream out, err;
    const int code = runShortcutKeys(arguments, folder, out, err);
    return KeysRun{code, out.str(), err.str()};
}

TEST(ShortcutWords, EveryWordOfBrelmoOnceWithALetterOfItsOwn)
{
    // The tables are compared index by index, so their sizes must agree before the loop. A
    // repeated letter would give two words the same default key.
    ASSERT_EQ(optionTable.size(), shortcutWords.size());
    std::set<char> letters;
    for (size_t i = 0; i < shortcutWords.size(); ++i) {
        EXPECT_STREQ(optionTable[i].word, shortcutWords[i].word);
        EXPECT_TRUE(letters.insert(shortcutWords[i].letter).second) << shortcutWords[i].word;
        EXPECT_TRUE(parseKeyCombination(keyCombinationText(ctrlShiftLetter(shortcutWords[i].letter))).valid);
    }
}

TEST(ShortcutKeys, ListShowsEveryWordItsKeyAndWhatItDoes)
{
    FakeFolder folder;
    const KeysRun listed = run(folder, {"list"});
    EXPECT_EQ(keysDone, listed.code);
    // One heading line and a line for each of the 16 words.
    EXPECT_EQ(17, std::count(listed.out.begin(), listed.out.end(), '\n'));
    EXPECT_NE(std::string::npos, listed.out.find("\n  away+        Ctrl+Shift+M  adds an away message\n"));
    EXPECT_NE(std::string::npos, listed.out.find("\n  togglebuddy  Ctrl+Shift+B  shows or hides the buddy list\n"));
    EXPECT_EQ(0, folder.changes);
}

TEST(ShortcutKeys, AddMakesEveryWordsShortcutWithItsDefaultKey)
{
    FakeFolder folder;
    const KeysRun added = run(folder, {"add"});
    EXPECT_EQ(keysDone, added.code) << added.err;
    ASSERT_EQ(16u, folder.written.size());
    const NewShortcut& away = folder.written.at("Brelmo away.lnk");
    EXPECT_EQ("away", away.arguments);
    EXPECT_EQ(0x0341, away.hotkey);
    EXPECT_EQ("Corvane: opens Edit Away Messages (Brelmo away)", away.description);
    EXPECT_EQ(0u, added.out.find("Shortcuts in 'C:\\Start\\Programs\\Brelmo shortcut keys':\n"));
    EXPECT_NE(std::string::npos, added.out.find("\n  made Brelmo away.lnk: Ctrl+Shift+A opens Edit Away Messages\n"));
    // Once more: each is replaced, none doubled.
    const KeysRun again = run(folder, {"add", "away"});
    EXPECT_EQ(keysDone, again.code) << again.err;
    EXPECT_NE(std::string::npos, again.out.find("\n  replaced Brelmo away.lnk: Ctrl+Shift+A"));
    EXPECT_EQ(16u, folder.links.size());
}

TEST(ShortcutKeys, AddTakesTheNamedWordsAndKeys)
{
    FakeFolder folder;
    // The word is what stands before the equals sign, so the plus of away+ belongs to the word. A
    // word without a key takes its default, here Ctrl+Shift+T for top.
    const KeysRun added = run(folder, {"add", "top", "away+=alt+shift+9", "exit=Ctrl+F9"});
    EXPECT_EQ(keysDone, added.code) << added.err;
    ASSERT_EQ(3u, folder.written.size());
    EXPECT_EQ(0x0354, folder.written.at("Brelmo top.lnk").hotkey);
    EXPECT_EQ(0x0539, folder.written.at("Brelmo away+.lnk").hotkey);
    EXPECT_EQ("away+", folder.written.at("Brelmo away+.lnk").arguments);
    // F9 is virtual key 0x78, eight above F1 at 0x70, and the 0x02 above it is Ctrl.
    EXPECT_EQ(0x0278, folder.written.at("Brelmo exit.lnk").hotkey);
}

TEST(ShortcutKeys, RefusalsChangeNothing)
{
    struct Refusal {
        std::vector<std::string> arguments;
        const char* err;
    };
    // Words must match in letter case. A key can clash in two ways: B given to away meets
    // togglebuddy's default, and E given to pref meets the temp shortcut already in the folder.
    const Refusal refusals[] = {
        {{"add", "afk"}, "brelmo-keys: 'afk': not a word of Brelmo (brelmo-keys list shows them)\n"},
        {{"add", "Away"}, "brelmo-keys: 'Away': not a word of Brelmo (brelmo-keys list shows them)\n"},
        {{"add", "away", "away=Ctrl+Q"}, "brelmo-keys: 'away': named twice\n"},
        {{"add", "away=Ctrl+Alt+A"},
         "brelmo-keys: away: 'Ctrl+Alt+A': Ctrl+Alt is AltGr on many keyboards, which types characters with it; use "
         "Ctrl+Shift\n"},
        {{"add", "top=Alt+F4"}, "brelmo-keys: top: 'Alt+F4': Windows keeps this key for itself\n"},
        {{"add", "away=Ctrl+Shift+B", "togglebuddy"}, "brelmo-keys: Ctrl+Shift+B: given to both 'away' and 'togglebuddy'\n"},
        {{"add", "pref=Ctrl+Shift+E"}, "brelmo-keys: Ctrl+Shift+E: given to both 'pref' and 'temp' (its shortcut is there already)\n"},
        {{"list", "away"}, "brelmo-keys: 'away': list takes no words\n"},
        {{"make"}, "brelmo-keys: 'make': unknown command; give list, add or remove (see --help)\n"},
        {{"add", "--force"}, "brelmo-keys: '--force': unknown option (see --help)\n"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.arguments.back());
        FakeFolder folder;
        // The target is spelled in another letter case, yet the pref row expects this link to
        // count as the shortcut of temp.
        folder.links["Brelmo temp.lnk"] = FoundShortcut{"Brelmo temp.lnk", "brelmo.EXE", "temp", ctrlShiftLetter('E')};
        const KeysRun refused = run(folder, refusal.arguments);
        EXPECT_EQ(keysBadInput, refused.code);
        EXPECT_EQ(refusal.err, refused.err);
        EXPECT_EQ("", refused.out);
        EXPECT_EQ(0, folder.changes);
    }
    FakeFolder folder;
    const KeysRun none = run(folder, {});
    EXPECT_EQ(keysBadInput, none.code);
    EXPECT_EQ(shortcutKeysUsage(), none.err);
    // A request for help wins over the command before it and goes to the output with a good code,
    // while a run without arguments puts the same text on the error stream.
    const KeysRun help = run(folder, {"add", "/?"});
    EXPECT_EQ(keysDone, help.code);
    EXPECT_EQ(shortcutKeysUsage(), help.out);
}

TEST(ShortcutKeys, ALinkItDidNotMakeIsNeverTouched)
{
    // The user's own link at a shortcut's name, and one beside them.
    FakeFolder folder;
    // The name differs from the one add would use only in letter case, and the target is another
    // program, so add must stop before it writes any of the 16.
    folder.links["brelmo away.lnk"] = FoundShortcut{"brelmo away.lnk", "notepad.exe", "away", 0};
    // Has the right program and a known word, but not the file name that add gives, so remove has
    // to leave it.
    folder.links["Mine.lnk"] = FoundShortcut{"Mine.lnk", "Brelmo.exe", "top", 0x0541};
    const KeysRun added = run(folder, {"add"});
    EXPECT_EQ(keysFailed, added.code);
    EXPECT_EQ("brelmo-keys: 'C:\\Start\\Programs\\Brelmo shortcut keys\\brelmo away.lnk': is not a shortcut "
              "brelmo-keys made; rename it or move it away first\n",
              added.err);
    EXPECT_EQ(0, folder.changes);

    // Adding top alone goes through, since the name in the way is the one for away.
    run(folder, {"add", "top"});
    const KeysRun removed = run(folder, {"remove"});
    EXPECT_EQ(keysDone, removed.code) << removed.err;
    EXPECT_EQ(2u, folder.links.size());
    EXPECT_EQ(1u, folder.links.count("Mine.lnk"));
    EXPECT_NE(std::string::npos, removed.out.find("\n  removed Brelmo top.lnk\n"));
    EXPECT_NE(std::string::npos, removed.out.find("\n  left Mine.lnk, which brelmo-keys did not make\n"));
    EXPECT_TRUE(folder.folderThere);
}

TEST(ShortcutKeys, RemoveTakesOnlyItsOwnAndTheFolderWhenEmpty)
{
    FakeFolder folder;
    run(folder, {"add"});
    const KeysRun dry = run(folder, {"remove", "--dry-run"});
    EXPECT_EQ(keysDone, dry.code);
    // The heading line is taken off the count.
    EXPECT_EQ(16, std::count(dry.out.begin(), dry.out.end(), '\n') - 1);
    EXPECT_NE(std::string::npos, dry.out.find("\n  would remove Brelmo away.lnk\n"));
    EXPECT_EQ(16u, folder.links.size());
    const KeysRun removed = run(folder, {"remove"});
    EXPECT_EQ(keysDone, removed.code);
    EXPECT_TRUE(folder.links.empty());
    EXPECT_FALSE(folder.folderThere);
    EXPECT_EQ("no shortcuts of brelmo-keys in 'C:\\Start\\Programs\\Brelmo shortcut keys'\n",
              run(folder, {"remove"}).out);
}

TEST(ShortcutKeys, FailuresAreSaidAndStopTheRun)
{
    FakeFolder dry;
    // The short form of the dry run option is accepted before the command as well.
    const KeysRun planned = run(dry, {"-n", "add", "away", "top"});
    EXPECT_EQ(keysDone, planned.code);
    EXPECT_EQ(0, dry.changes);
    EXPECT_NE(std::string::npos, planned.out.find("\n  would make Brelmo away.lnk: Ctrl+Shift+A"));

    FakeFolder noBrelmo;
    noBrelmo.brelmo = false;
    EXPECT_EQ("brelmo-keys: 'C:\\Tools\\Brelmo.exe': not found; keep brelmo-keys.exe beside Brelmo.exe\n",
              run(noBrelmo, {"add"}).err);
    EXPECT_EQ(0, noBrelmo.changes);

    FakeFolder unreadable;
    unreadable.readFails = true;
    const KeysRun read = run(unreadable, {"remove"});
    EXPECT_EQ(keysFailed, read.code);
    EXPECT_EQ("brelmo-keys: 'C:\\Start\\Programs\\Brelmo shortcut keys': cannot be read (Access denied)\n", read.err);

    FakeFolder full;
    full.failWriteOf = "Brelmo top.lnk";
    // The write of top fails with one shortcut already made; that one stays, and no other follows
    // it.
    const KeysRun written = run(full, {"add", "away", "top", "exit"});
    EXPECT_EQ(keysFailed, written.code);
    EXPECT_EQ("brelmo-keys: 'C:\\Start\\Programs\\Brelmo shortcut keys\\Brelmo top.lnk': could not be written (Disk full)\n",
              written.err);
    EXPECT_EQ(1u, full.written.size());
}

} // namespace
