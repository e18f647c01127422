/*
 * Runs the command line program in memory, with texts in place of the standard streams but real
 * temporary folders, and checks its exit code, its exact messages and the files it leaves. RunCli
 * prepares a folder with the two templates, and run() keeps the output of the latest run in out
 * and err. Expected files come from calling the generator itself in a twin folder, so most tests
 * compare whole folders by name and bytes. Install adds a second folder, the Corvane skin that a
 * run installs into. Tests of refusals list a folder before and after, to show that nothing
 * changed.
 */
#include "cli/run_cli.h"

#include "platform/folder_path.h"
#include "driver/generate_skin.h"
#include "platform/file_system.h"
#include "skintools/version.h"
#include "support/read_only.h"
#include "support/short_name.h"
#include "support/temp_folder.h"
#include "support/templates.h"
#include "utils/quoted.h"

#include <gtest/gtest.h>


#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

namespace {

// File name to content, without the folder, so that the contents of two different folders can be
// compared with ==.
typedef std::map<std::string, std::string> Files;

// The files of a folder, without the empty lock file that runs on Windows
// leave there.
Files filesIn(const std::string& folder)
{
    // Takes only the regular files directly in the folder. Subfolders do not show in the result,
    // so a test that cares about one, such as the work folder or Color, has to check for it
    // separately.
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename() != ".skincolor-lock")
            files[entry.path().filename().string()] = readFile(entry.path().string());
    }
    return files;
}

// A skin folder with the two templates, and the run of the program in it.
class RunCli : public ::testing::Test {
protected:
    TempFolder skin;
    std::string out;
    std::string err;
    std::string input; // what --batch - reads

    // Both templates are complete here, so a run fails on them only in a test that shortens or
    // removes one.
    void SetUp() override
    {
        writeFile(skin.file("message-base.bmp"), messageBaseTemplate());
        writeFile(skin.file("icons.bmp"), iconsTemplate());
    }

    // Starts each run with fresh output texts, so out and err hold the latest run alone. The input
    // text is kept between runs, and a test that uses --batch - sets it first.
    int run(std::vector<std::string> arguments)
    {
        TextSource inText(input);
        TextOutput outText, errText;
        const int code = runCli(arguments, inText, outText, errText);
        out = outText.text;
        err = errText.text;
        return code;
    }

    int runIn(const std::string& fore, const std::string& back, const std::string& title)
    {
        return run({"--fore", fore, "--back", back, "--title", title, "--skin", skin.path()});
    }

    // A file of the skin folder as the messages name it.
    std::string shown(const std::string& name) const { return "'" + pathInFolder(skin.path(), name) + "'"; }

    // What generateSkin itself writes for the same request, in a twin folder.
    Files generatedDirectly(int fr, int fg, int fb, int br, int bg, int bb, const std::string& title)
    {
        // The twin gets the same templates as the skin folder, and its listing includes them. That
        // makes it comparable with filesIn(skin.path()), where the templates lie beside the output
        // as well.
        TempFolder twin;
        writeFile(twin.file("message-base.bmp"), messageBaseTemplate());
        writeFile(twin.file("icons.bmp"), iconsTemplate());
        generateSkinIn(systemFileSystem(), twin.path(), fr, fg, fb, br, bg, bb, title);
        return filesIn(twin.path());
    }
};

TEST_F(RunCli, WritesExactlyWhatTheGeneratorWritesAndSaysSo)
{
    // The two color forms are mixed on purpose of coverage: #F0AA1E is 240,170,30, the values
    // given to the generator below. The title holds characters with a meaning in XML and in batch
    // files.
    EXPECT_EQ(exitDone, runIn("40,110,220", "#F0AA1E", "Odd & 100%"));
    EXPECT_EQ("", err);
    EXPECT_EQ(generatedDirectly(40, 110, 220, 240, 170, 30, "Odd & 100%"), filesIn(skin.path()));
    // The sizes can be worked out. A message window of 185 by 117 pixels has rows of 555 bytes,
    // padded to 556, so 117 * 556 + 54 = 65106. The fragment takes 114 bytes for the title T and
    // 122 for Ocean, two for each character; ten characters give 132, and the 8 more are what
    // &amp; adds in two places.
    EXPECT_EQ("wrote " + shown("message-window-Odd & 100%.bmp") + " (65106 bytes)\n"
              "wrote " + shown("required-background.bmp") + " (20118 bytes)\n"
              "wrote " + shown("Odd & 100%.bat") + " (48 bytes)\n"
              "wrote " + shown("Odd & 100%.xml") + " (140 bytes)\n"
              "wrote " + shown("icons-Odd & 100%.bmp") + " (20118 bytes)\n",
              out);
}

TEST_F(RunCli, ABatchWritesEverySkin)
{
    // The pack lies in a folder of its own, or it would turn up in the listing of the skin folder
    // and spoil the comparison.
    TempFolder lists;
    const std::string pack = lists.file("pack.txt");
    writeFile(pack, "# two\nOcean: 40,110,220 240,170,30\nEmber: #B22222 #2F2F2F\n");
    EXPECT_EQ(exitDone, run({"--batch", pack, "--skin", skin.path()}));
    EXPECT_EQ("", err);

    // Builds the expected folder as the batch does, one skin after the other: a name that both
    // skins write, such as required-background.bmp, ends with the bytes of Ember.
    Files expected = generatedDirectly(40, 110, 220, 240, 170, 30, "Ocean");
    for (const auto& file : generatedDirectly(0xB2, 0x22, 0x22, 0x2F, 0x2F, 0x2F, "Ember"))
        expected[file.first] = file.second; // the strip of the last skin stays
    EXPECT_EQ(expected, filesIn(skin.path()));
}

// The work folder lasts from run to run, left empty; one that was deleted
// is made again, and a run that writes no skin makes none.
TEST_F(RunCli, TheWorkFolderIsLeftEmptyForTheNextRunAndMadeAgainWhenDeleted)
{
    const std::string work = skin.file(".skincolor-staging");
    writeFile(skin.file("icons.bmp"), "short"); // refused once the lock is taken
    // The refused run must not have made the work folder yet; the template is put right only after
    // that is checked.
    EXPECT_EQ(exitBadInput, runIn("40,110,220", "240,170,30", "Ocean"));
    EXPECT_FALSE(std::filesystem::exists(work));
    writeFile(skin.file("icons.bmp"), iconsTemplate());
    const Files expected = generatedDirectly(40, 110, 220, 240, 170, 30, "Ocean");
    // Round 0 makes the work folder, round 1 finds it there and round 2 has to make it again.
    for (int i = 0; i < 3; ++i) {
        // This remove takes a folder only when it is empty and throws otherwise, so it also relies
        // on the round before having cleaned up.
        if (i == 2)
            std::filesystem::remove(work);
        EXPECT_EQ(exitDone, runIn("40,110,220", "240,170,30", "Ocean")) << err;
        EXPECT_TRUE(std::filesystem::is_directory(work) && std::filesystem::is_empty(work)) << "run " << i;
        EXPECT_EQ(expected, filesIn(skin.path()));
    }
}

// Runs that a check stops before anything is written: each in a skin folder
// of its own, made as the case says; the run says why on standard error,
// a line a problem, and leaves the folder as it was.
TEST(RunCliRefusals, WriteNothingWhenAnyCheckFails)
{
    // The folders as the messages name them: the skin folder and one beside
    // it for the lists.
    struct Folders {
        // Made anew for each case, so what one case prepares cannot affect the next.
        TempFolder skin, lists;
        std::string shown(const std::string& name) const { return "'" + pathInFolder(skin.path(), name) + "'"; }
    };
    // The steps are functions and not values because paths and messages depend on the temporary
    // folders, which exist only once the case runs. They are called in the order prepare,
    // arguments, said.
    struct Case {
        const char* what;
        std::function<void(const Folders&)> prepare;
        std::function<std::vector<std::string>(const Folders&)> arguments;
        std::function<std::string(const Folders&)> said;
    };
    // For the cases where the fault lies in the templates: the request itself is valid, so the
    // message can come only from the folder.
    const auto plainRun = [](const Folders& f) {
        return std::vector<std::string>{"--fore", "1,2,3", "--back", "4,5,6", "--title", "Ocean", "--skin", f.skin.path()};
    };
    const Case cases[] = {
        {"a bad line of a pack",
         [](const Folders& f) { writeFile(f.lists.file("pack.txt"), "Ocean: 40,110,220 240,170,30\nBad 1,2,3 4,5,6\n"); },
         [](const Folders& f) { return std::vector<std::string>{"--batch", f.lists.file("pack.txt"), "--skin", f.skin.path()}; },
         [](const Folders& f) {
             // The first line of the pack is good, yet it gets no skin: the whole pack is read and
             // checked before any skin is written.
             return "skincolor-cli: '" + f.lists.file("pack.txt") + "' line 2: no colon after the title (write TITLE: FORE BACK)\n";
         }},
        {"a skin folder that is not there",
         [](const Folders&) {},
         [](const Folders& f) {
             return std::vector<std::string>{"--fore", "1,2,3", "--back", "4,5,6", "--title", "T", "--skin", f.skin.file("none")};
         },
         [](const Folders& f) { return "skincolor-cli: --skin: '" + f.skin.file("none") + "' is not a folder\n"; }},
        {"a skin folder that is a file",
         [](const Folders& f) { writeFile(f.skin.file("a-file"), "abc"); },
         [](const Folders& f) {
             return std::vector<std::string>{"--fore", "1,2,3", "--back", "4,5,6", "--title", "T", "--skin", f.skin.file("a-file")};
         },
         [](const Folders& f) { return "skincolor-cli: --skin: '" + f.skin.file("a-file") + "' is not a folder\n"; }},
        {"a pack that is not there",
         [](const Folders&) {},
         [](const Folders& f) { return std::vector<std::string>{"--batch", f.lists.file("missing.txt"), "--skin", f.skin.path()}; },
         [](const Folders& f) { return "skincolor-cli: '" + f.lists.file("missing.txt") + "': not found\n"; }},
        {"both templates short",
         [](const Folders& f) {
             // Two faults at once, to show that the first does not hide the second: both lines are
             // expected, message-base.bmp first. The 40 bytes are less than a bitmap header, while
             // the 20000 fall 118 short of 54 + 209 * 96 = 20118.
             writeFile(f.skin.file("icons.bmp"), iconsTemplate().substr(0, 20000));
             writeFile(f.skin.file("message-base.bmp"), bitmapHeader(185, 117).substr(0, 40));
         },
         plainRun,
         [](const Folders& f) {
             return "skincolor-cli: " + f.shown("message-base.bmp") + ": is 40 bytes, too short for a bitmap header\n"
                    "skincolor-cli: " + f.shown("icons.bmp") +
                        ": is 20000 bytes; it must be exactly 20118 (the header and 209 rows of 96 bytes)\n";
         }},
        {"the icons template missing",
         [](const Folders& f) { std::filesystem::remove(f.skin.file("icons.bmp")); },
         plainRun,
         [](const Folders& f) {
             return "skincolor-cli: " + f.shown("icons.bmp") + ": not found in the folder '" + f.skin.path() +
                    "'; give the skin folder that holds the templates with --skin DIR\n";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Folders folders;
        writeFile(folders.skin.file("message-base.bmp"), messageBaseTemplate());
        writeFile(folders.skin.file("icons.bmp"), iconsTemplate());
        // Runs after the good templates are written, so a case can shorten or delete them, and
        // before the listing, so its changes count as the state to keep.
        c.prepare(folders);
        const Files before = filesIn(folders.skin.path());
        const std::string none;
        TextSource in(none);
        TextOutput out, err;
        // Every case here is bad input, found by a check; a failure while writing has an exit code
        // of its own, exitOutputFailed, tested further down.
        EXPECT_EQ(exitBadInput, runCli(c.arguments(folders), in, out, err));
        EXPECT_EQ(c.said(folders), err.text);
        EXPECT_EQ("", out.text);
        EXPECT_EQ(before, filesIn(folders.skin.path()));
    }
}

TEST_F(RunCli, ASkinThatCannotBeWrittenWholeLeavesTheFolderAsItWas)
{
    // A folder named like the fragment makes one output impossible while the others could be
    // written, so a run that wrote them one by one would leave part of a skin.
    std::filesystem::create_directory(skin.file("Ocean.xml"));
    // Filled with x at the size of a real strip: if the run replaced it before failing, the bytes
    // would differ even though name and size agree.
    writeFile(skin.file("icons-Ocean.bmp"), std::string(20118, 'x')); // from an earlier run
    const Files before = filesIn(skin.path());
    EXPECT_EQ(exitOutputFailed, runIn("40,110,220", "240,170,30", "Ocean"));
    EXPECT_EQ("skincolor-cli: " + shown("Ocean.xml") + ": could not be written (a folder is in its place)\n", err);
    EXPECT_EQ("", out);
    EXPECT_EQ(before, filesIn(skin.path()));
    // Checked apart because the listing holds regular files only and would not notice if the
    // folder had been removed.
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
    // A short name has the form OCEAND~1.BAT. As a title, what is left would make a batch file of
    // that very name, and writing it would replace the other skin's batch file.
    title.erase(title.size() - 4); // without ".BAT"
    const Files before = filesIn(skin.path());
    EXPECT_EQ(exitBadInput, runIn("1,2,3", "4,5,6", title));
    // Only part of the message is compared, since the short name that the system picks is not
    // known beforehand.
    EXPECT_NE(std::string::npos, err.find(" holds a tilde (~)")) << err;
    EXPECT_EQ(before, filesIn(skin.path()));
#else
    GTEST_SKIP() << "short names are Windows' own";
#endif
}

TEST_F(RunCli, HelpAndVersionGoToStandardOutput)
{
    EXPECT_EQ(exitDone, run({"--help"}));
    EXPECT_NE(std::string::npos, out.find("Usage: skincolor-cli --fore COLOR --back COLOR --title TITLE"));
    // Every line fits a console of 80 columns.
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 79u) << line;
    // The example in the help is a valid pack line in the form that other tests here feed to
    // --batch.
    EXPECT_NE(std::string::npos, out.find("  Ocean: 40,110,220 240,170,30\n"));
    EXPECT_EQ("", err);
    EXPECT_EQ(exitDone, run({"--version"}));
    // The version is taken from the same constant as the program's, so a new release needs no
    // change here.
    EXPECT_EQ(std::string("skincolor-cli ") + skinVersion + "\n", out);
}

TEST_F(RunCli, UsageProblemsGoToStandardErrorOneLineEach)
{
    // Both faulty options are reported in one run, in a fixed order, and the valid --fore is not
    // mentioned. No skin folder is given either, yet nothing is said about templates: the
    // arguments are checked before any folder is looked at.
    EXPECT_EQ(exitBadInput, run({"--fore", "1,2,3", "--back", "#12", "--title", "a:b"}));
    EXPECT_EQ("skincolor-cli: --back: '#12' is not a color: write #RRGGBB or #RGB, six or three hexadecimal digits\n"
              "skincolor-cli: --title: the title 'a:b' cannot be part of a file name"
              " (no / \\ : * ? \" < > | or control characters)\n",
              err);
    EXPECT_EQ("", out);
}

// A Corvane skin folder beside the templates' folder, with its own colors.
class Install : public RunCli {
protected:
    // Starts out empty, without Color or Imagez, so a test has to create one of them or pass
    // --new-skin for the install to be accepted.
    TempFolder corvane;

    // For files one level down, in Color or Imagez; the batch file lies in the skin folder itself
    // and is reached with pathInFolder directly.
    std::string at(const std::string& subfolder, const std::string& name) const
    {
        return pathInFolder(pathInFolder(corvane.path(), subfolder), name);
    }
    // Puts the two folders in front of the options of the test, so extra holds only the request:
    // colors and title or a pack, and switches such as --activate.
    int install(std::vector<std::string> extra)
    {
        std::vector<std::string> arguments = {"--skin", skin.path(), "--install", corvane.path()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return run(arguments);
    }
};

TEST_F(Install, PlacesTheSkinIntoTheSkinFoldersLayout)
{
    // The templates' folder is only read: read-only, it takes nothing, not
    // even the lock.
    const Files templates = filesIn(skin.path());
    TempFolder scratch;
    // The text returned says how the folder was made read-only, and is shown if the check on its
    // contents fails.
    const std::string how = makeReadOnly(skin.path(), scratch.path());
    EXPECT_EQ(exitDone, install({"--new-skin", "--fore", "40,110,220", "--back", "240,170,30", "--title", "Ocean"}));
    // Undone right after the run and before the checks, so that a failed check cannot leave a
    // folder that resists being deleted.
    makeWritable(skin.path());
    EXPECT_EQ(templates, filesIn(skin.path())) << how;
    // The listing leaves out the lock file and folders, so these two have to be looked for by
    // name.
    EXPECT_FALSE(std::filesystem::exists(skin.file(".skincolor-lock")));
    EXPECT_FALSE(std::filesystem::exists(skin.file(".skincolor-staging")));
    EXPECT_EQ("", err);
    // Made in a twin folder for the same request: installing may change where a file goes, but not
    // its bytes.
    const Files made = generatedDirectly(40, 110, 220, 240, 170, 30, "Ocean");
    EXPECT_EQ(made.at("message-window-Ocean.bmp"), readFile(at("Imagez", "message-window-Ocean.bmp")));
    EXPECT_EQ(made.at("icons-Ocean.bmp"), readFile(at("Imagez", "icons-Ocean.bmp")));
    EXPECT_EQ(made.at("Ocean.xml"), readFile(at("Color", "Ocean.xml")));
    EXPECT_EQ(made.at("Ocean.bat"), readFile(pathInFolder(corvane.path(), "Ocean.bat")));
    EXPECT_EQ((Files{{"Ocean.bat", made.at("Ocean.bat")}}), filesIn(corvane.path())); // no staging left
    // 122 bytes for Ocean against 114 for the title T in the dry run test: four more characters,
    // each counted twice.
    EXPECT_NE(std::string::npos, out.find("wrote '" + at("Color", "Ocean.xml") + "' (122 bytes)\n")) << out;
    EXPECT_FALSE(std::filesystem::exists(at("Color", "files.xml"))); // not without --activate
}

TEST_F(Install, ActivatingKeepsTheFirstFilesXmlItReplacesAndNoLater)
{
    std::filesystem::create_directory(pathInFolder(corvane.path(), "Color"));
    writeFile(at("Color", "files.xml"), "the skin's own colors");
    // Without --activate too: the batch file installed replaces files.xml.
    EXPECT_EQ(exitDone, install({"--fore=1,2,3", "--back=4,5,6", "--title=Sea"}));
    EXPECT_EQ("the skin's own colors", readFile(at("Color", "files.xml")));
    // The copy is made already by this run, while files.xml keeps its content; the 21 bytes in the
    // message are the length of the text written above.
    EXPECT_EQ("the skin's own colors", readFile(at("Color", "files-original.xml")));
    EXPECT_NE(std::string::npos, out.find("files-original.xml' (21 bytes): the skin's own colors, kept\n")) << out;
    EXPECT_EQ(exitDone, install({"--activate", "--fore=1,2,3", "--back=4,5,6", "--title=Ocean"}));
    EXPECT_NE(std::string::npos, out.find("files-original.xml' keeps the skin's own colors already\n")) << out;
    // From here on files.xml holds the colors of Ocean, so a later run that copied it again would
    // overwrite the skin's own colors with a generated skin.
    EXPECT_EQ(readFile(at("Color", "Ocean.xml")), readFile(at("Color", "files.xml")));
    EXPECT_EQ("the skin's own colors", readFile(at("Color", "files-original.xml")));

    TempFolder lists;
    writeFile(lists.file("pack.txt"), "Ember: 178,34,34 72,72,80\nMoss: 1,2,3 4,5,6\n");
    EXPECT_EQ(exitDone, install({"--activate", "--batch", lists.file("pack.txt")}));
    // Both skins are installed, but files.xml can hold only one: the last line of the pack wins,
    // here Moss.
    EXPECT_EQ(readFile(at("Color", "Moss.xml")), readFile(at("Color", "files.xml")));
    EXPECT_EQ("the skin's own colors", readFile(at("Color", "files-original.xml")));
    EXPECT_NE(std::string::npos, out.find("the skin's colors are now 'Moss', the last skin of the pack\n")) << out;
}

// In one run of a pack the first skin keeps files.xml; the later ones plan
// that copy as there, and the last, activated, says so. The dry run plans
// the same.
TEST_F(Install, APackKeepsTheSkinsOwnColorsOnce)
{
    std::filesystem::create_directory(pathInFolder(corvane.path(), "Color"));
    writeFile(at("Color", "files.xml"), "the skin's own colors");
    TempFolder lists;
    writeFile(lists.file("pack.txt"), "Ember: 178,34,34 72,72,80\nMoss: 1,2,3 4,5,6\n");
    const std::string kept = "files-original.xml' (21 bytes): the skin's own colors, kept\n";
    const std::string already = "files-original.xml' keeps the skin's own colors already\n";
    // The dry run has to come first. It leaves no copy behind, so the real run after it still
    // starts with nothing kept; in the other order the dry run would find the copy there and say
    // only that it is kept already.
    for (const bool dryRun : {true, false}) {
        SCOPED_TRACE(dryRun ? "dry run" : "run");
        std::vector<std::string> arguments{"--activate", "--batch", lists.file("pack.txt")};
        if (dryRun)
            arguments.push_back("--dry-run");
        EXPECT_EQ(exitDone, install(arguments));
        EXPECT_EQ("", err);
        // The message must occur exactly once for the two skins: found from the start, and not
        // found again when the search goes on one place after the first hit.
        const size_t first = out.find(kept);
        EXPECT_NE(std::string::npos, first) << out;
        EXPECT_EQ(std::string::npos, out.find(kept, first + 1)) << out;
        EXPECT_NE(std::string::npos, out.find(already)) << out;
    }
    // Read after both rounds, so this is the work of the real run.
    EXPECT_EQ(readFile(at("Color", "Moss.xml")), readFile(at("Color", "files.xml")));
    EXPECT_EQ("the skin's own colors", readFile(at("Color", "files-original.xml")));
}

// A files.xml that a color file in Color holds byte for byte is not kept
// again: the run names the file that keeps it.
TEST_F(Install, AFilesXmlWithACopyInColorIsNotKeptAgain)
{
    // After this run files.xml and R&B.xml hold the same bytes, which sets up the next run: the
    // colors it replaces can be found in another file.
    EXPECT_EQ(exitDone, install({"--new-skin", "--activate", "--fore=1,2,3", "--back=4,5,6", "--title=R&B"}));
    EXPECT_EQ(exitDone, install({"--activate", "--fore=1,2,3", "--back=4,5,6", "--title=Ocean"}));
    EXPECT_EQ(readFile(at("Color", "Ocean.xml")), readFile(at("Color", "files.xml")));
    EXPECT_FALSE(std::filesystem::exists(at("Color", "files-original.xml")));
    // Rules out both messages about the skin's own colors, kept now or kept before, since no such
    // copy exists here.
    EXPECT_EQ(std::string::npos, out.find("own colors")) << out;
    EXPECT_NE(std::string::npos, out.find("'" + at("Color", "files.xml") + "' is not kept as 'files-original.xml': '" +
                                          at("Color", "R&B.xml") + "' holds the same colors\n"))
        << out;

    // One byte more and it is the skin's own.
    writeFile(at("Color", "files.xml"), readFile(at("Color", "Ocean.xml")) + " ");
    // Installs Ocean over itself: Ocean.xml gets the same bytes again, so it can still serve below
    // to work out what the altered files.xml held.
    EXPECT_EQ(exitDone, install({"--activate", "--fore=1,2,3", "--back=4,5,6", "--title=Ocean"}));
    EXPECT_EQ(readFile(at("Color", "Ocean.xml")) + " ", readFile(at("Color", "files-original.xml")));
}

TEST_F(Install, RefusalsLeaveBothFoldersAsTheyWere)
{
    // A file with the name of the folder is enough to pass as a skin folder, so the run gets past
    // that check and fails only where it needs a folder, with the exit code for output.
    writeFile(pathInFolder(corvane.path(), "Imagez"), "a file where the bitmaps' folder goes");
    const Files before = filesIn(corvane.path());
    EXPECT_EQ(exitOutputFailed, install({"--fore", "1,2,3", "--back", "4,5,6", "--title", "T"}));
    EXPECT_EQ("skincolor-cli: '" + pathInFolder(corvane.path(), "Imagez") +
                  "': is not a folder; a skin keeps its bitmaps in a folder of that name\n",
              err);
    EXPECT_EQ(before, filesIn(corvane.path()));
    EXPECT_FALSE(std::filesystem::exists(skin.file("T.bat")));

    // From here on the Corvane folder is empty, and the last two checks can ask for exactly that.
    std::filesystem::remove(pathInFolder(corvane.path(), "Imagez"));
    // Files.xml and files.xml are the same file where names ignore case, so this title would
    // overwrite the active colors. It is refused on every system alike.
    EXPECT_EQ(exitBadInput, install({"--fore", "1,2,3", "--back", "4,5,6", "--title", "Files"}));
    EXPECT_NE(std::string::npos, err.find("would make 'Files.xml', which takes the place of a skin's own colors")) << err;
    EXPECT_EQ(exitBadInput, run({"--fore", "1,2,3", "--back", "4,5,6", "--title", "T", "--skin", skin.path(),
                                 "--install", skin.path()}));
    EXPECT_NE(std::string::npos, err.find("is the skin folder itself")) << err;
    // An empty listing is not enough, as it does not show subfolders; a Color folder made before
    // the refusal would be caught only by the next line.
    EXPECT_EQ(Files(), filesIn(corvane.path()));
    EXPECT_FALSE(std::filesystem::exists(pathInFolder(corvane.path(), "Color")));
}

// A folder of skins, or any other that holds neither Color/files.xml nor
// Imagez, would get a skin it is not: refused, unless --new-skin asks for one.
TEST_F(Install, AFolderThatIsNoSkinIsRefusedUnlessANewSkinIsAsked)
{
    struct Case {
        const char* made; // what the folder holds: a folder ending in '/', or a file
        int code;
    };
    // The empty work folder an earlier run left is no sign of a skin; one
    // holding a journal (here one the run refuses) is.
    const Case cases[] = {{"", exitBadInput},
                          {"Blue/Imagez/", exitBadInput},
                          {"Color/", exitBadInput},
                          {".skincolor-staging/", exitBadInput},
                          {".skincolor-staging/journal", exitOutputFailed},
                          {"Color/files.xml", exitDone},
                          {"Imagez/", exitDone},
                          {"Imagez", exitOutputFailed}};
    const std::vector<std::string> colors = {"--fore", "1,2,3", "--back", "4,5,6", "--title", "T"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        TempFolder folder;
        const std::string made = c.made;
        // The empty case makes nothing, and back() may not be called on an empty string.
        if (!made.empty()) {
            // The parent path of "Color/" is the folder Color itself, so an entry ending in a
            // slash needs no more than this line. For "Color/files.xml" it is Color too, and the
            // file is written after it.
            std::filesystem::create_directories(std::filesystem::path(folder.file(made)).parent_path());
            if (made.back() != '/')
                writeFile(folder.file(made), "x");
        }
        // Lists folders as well as files and goes down into them, unlike filesIn, because a
        // refused run must not leave even an empty Color or work folder behind.
        const auto entries = [&folder] {
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
                names.push_back(entry.path().string());
            return names;
        };
        const std::vector<std::string> before = entries();
        std::vector<std::string> arguments = {"--skin", skin.path(), "--install", folder.path()};
        arguments.insert(arguments.end(), colors.begin(), colors.end());
        EXPECT_EQ(c.code, run(arguments));
        if (c.code == exitBadInput) {
            EXPECT_EQ("skincolor-cli: --install: '" + folder.path() + "' is not a Corvane skin folder, which holds " +
                          pathInFolder("Color", "files.xml") +
                          " or an Imagez folder; give the skin's own folder, or add --new-skin to make one there\n",
                      err);
            EXPECT_EQ(before, entries());
            // Repeats the refused run with just this one option more, so its success can come from
            // nothing else.
            arguments.push_back("--new-skin");
            EXPECT_EQ(exitDone, run(arguments)) << err;
            EXPECT_TRUE(std::filesystem::exists(pathInFolder(pathInFolder(folder.path(), "Color"), "T.xml")));
        }
    }
}

TEST_F(Install, ADryRunChecksEverythingAndWritesNothing)
{
    std::filesystem::create_directory(pathInFolder(corvane.path(), "Color"));
    writeFile(at("Color", "files.xml"), "own");
    const Files skinBefore = filesIn(skin.path());
    EXPECT_EQ(exitDone, install({"-n", "--activate", "--fore", "1,2,3", "--back", "4,5,6", "--title", "T"}));
    // The lines stand in the order of the plan: the bitmaps, the fragment, the batch file, the
    // copy of the skin's own colors, and files.xml last. It has the 114 bytes of T.xml because it
    // gets the same content; the copy has the 3 bytes of "own".
    EXPECT_EQ("would write '" + at("Imagez", "message-window-T.bmp") + "' (65106 bytes)\n"
              "would write '" + at("Imagez", "icons-T.bmp") + "' (20118 bytes)\n"
              "would write '" + at("Color", "T.xml") + "' (114 bytes)\n"
              "would write '" + pathInFolder(corvane.path(), "T.bat") + "' (38 bytes)\n"
              "would write '" + at("Color", "files-original.xml") + "' (3 bytes): the skin's own colors, kept\n"
              "would write '" + at("Color", "files.xml") + "' (114 bytes): the skin's colors are now 'T'\n",
              out);
    EXPECT_EQ(skinBefore, filesIn(skin.path()));
    // The lock file is left out of the listing above, so its absence has to be checked by name.
    EXPECT_FALSE(std::filesystem::exists(pathInFolder(skin.path(), ".skincolor-lock")));
    EXPECT_EQ((Files{{"files.xml", "own"}}), filesIn(pathInFolder(corvane.path(), "Color")));

    // The checks are the same: a bad template fails the dry run too.
    writeFile(skin.file("icons.bmp"), "short");
    // Run without --install, so the check of the templates is shown for a plain dry run as well,
    // and under the long name of the option.
    EXPECT_EQ(exitBadInput, run({"--dry-run", "--fore", "1,2,3", "--back", "4,5,6", "--title", "T", "--skin", skin.path()}));
    EXPECT_EQ("", out);
    EXPECT_NE(std::string::npos, err.find(shown("icons.bmp") + ": is 5 bytes")) << err;
}

TEST_F(RunCli, QuietStandardInputAndALoneBatchFile)
{
    input = "Ocean: 40,110,220 240,170,30\n";
    // Quiet silences the report but not the work: the folder is compared with the generator's
    // output below.
    EXPECT_EQ(exitDone, run({"-q", "--skin", skin.path(), "--batch", "-"}));
    EXPECT_EQ("", out);
    EXPECT_EQ("", err);
    EXPECT_EQ(generatedDirectly(40, 110, 220, 240, 170, 30, "Ocean"), filesIn(skin.path()));

    input = "Broken 1,2,3\n";
    // Errors are still printed under --quiet, and the input is called standard input, as there is
    // no file name to give.
    EXPECT_EQ(exitBadInput, run({"--quiet", "--batch", "-", "--skin", skin.path()}));
    EXPECT_EQ("skincolor-cli: standard input line 1: no colon after the title (write TITLE: FORE BACK)\n", err);

    TempFolder lists;
    writeFile(lists.file("pack.txt"), "Ember: 178,34,34 72,72,80\n");
    // A lone path to an existing file is taken as a pack. There are no templates beside it and no
    // --skin, so the current folder is searched, and the message says so.
    EXPECT_EQ(exitBadInput, run({lists.file("pack.txt")})); // read from here: no templates
    EXPECT_NE(std::string::npos, err.find("'message-base.bmp': not found in the current folder")) << err;
    // A path where no file exists is not taken as a pack but reported as a stray argument.
    EXPECT_EQ(exitBadInput, run({lists.file("none.txt")}));
    // A long path is shown cut, as every argument is.
    EXPECT_EQ("skincolor-cli: " + quotedValue(lists.file("none.txt")) +
                  ": unexpected argument (options come as --NAME VALUE)\n",
              err);
    // After -- a word is no longer read as an option; the pack is accepted there together with a
    // skin folder given by --skin.
    EXPECT_EQ(exitDone, run({"--skin=" + skin.path(), "--", lists.file("pack.txt")}));
    EXPECT_NE(std::string::npos, out.find("wrote " + shown("icons-Ember.bmp"))) << out;
}

// What Explorer hands the program when a file is dropped on it: the file's
// full path, alone, and a current folder of its own choosing.
TEST_F(RunCli, ADroppedPackBesideTheTemplatesMakesItsSkinsThere)
{
    writeFile(skin.file("pack.txt"), "Ember: 178,34,34 72,72,80\n");
    // No --skin is given: the templates are found in the folder of the pack, and the skins are
    // written there too, whatever the current folder is.
    EXPECT_EQ(exitDone, run({skin.file("pack.txt")})) << err;
    EXPECT_NE(std::string::npos, out.find("wrote " + shown("icons-Ember.bmp"))) << out;
    EXPECT_TRUE(std::filesystem::exists(skin.file("Ember.bat")));

    // A template dropped in its place is no pack.
    EXPECT_EQ(exitBadInput, run({skin.file("icons.bmp")}));
    EXPECT_EQ("skincolor-cli: '" + skin.file("icons.bmp") +
                  "': not a pack: a pack is a text file of lines TITLE: FORE BACK\n",
              err);
}

} // namespace
