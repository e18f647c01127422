// Hostile inputs for the generator, as the dialog hands them over: titles,
// channel texts, templates and outputs that cannot be written. Each case runs
// in a skin folder that has a sibling folder and a file beside it; whatever
// happens, only the run's own outputs in the skin folder may appear or
// change, and what is written is exactly what the failure rules give.
#include "support/read_only.h"

#include "driver/generate_skin.h"
#include "platform/file_system.h"
#include "driver/skin_files.h"
#include "driver/skin_texts.h"
#include "support/composite_model.h"
#include "support/golden.h"
#include "support/temp_folder.h"
#include "support/templates.h"
#include "ui/read_channel.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every entry below a folder: files by their bytes, folders as "/".
using Snapshot = std::map<std::string, std::string>;

Snapshot snapshotOf(const fs::path& root)
{
    Snapshot entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).generic_string();
        entries[name] = entry.is_directory() ? std::string("/") : readFile(entry.path().string());
    }
    return entries;
}

// The entries that appeared, disappeared or changed.
std::set<std::string> changes(const Snapshot& before, const Snapshot& after)
{
    std::set<std::string> changed;
    for (const auto& entry : before) {
        auto now = after.find(entry.first);
        if (now == after.end() || now->second != entry.second)
            changed.insert(entry.first);
    }
    for (const auto& entry : after) {
        if (before.count(entry.first) == 0)
            changed.insert(entry.first);
    }
    return changed;
}

std::string headerRegion(const std::string& templ, size_t count)
{
    std::string region = templ.substr(0, count);
    region.resize(count, '\0');
    return region;
}

// The pinned outputs of the fixture's colors on the test templates.
std::string pinnedOcean(const std::string& name)
{
    std::string bytes;
    EXPECT_TRUE(readKeptGolden("ocean", name, bytes)) << name;
    return bytes;
}

std::set<std::string> titledOutputs(const std::string& title)
{
    return {"skin/message-window-" + title + ".bmp", "skin/icons-" + title + ".bmp", "skin/" + title + ".bat",
            "skin/" + title + ".xml"};
}

std::set<std::string> allOutputs(const std::string& title)
{
    std::set<std::string> names = titledOutputs(title);
    names.insert("skin/required-background.bmp");
    return names;
}

class Hostile : public ::testing::Test {
protected:
    TempFolder root;
    const fs::path skin = fs::path(root.path()) / "skin";
    std::string messageBase = messageBaseTemplate();
    std::string icons = iconsTemplate();
    Rgb fore = {40, 110, 220};
    Rgb back = {240, 170, 30};
    std::vector<std::string> madeReadOnly;

    void SetUp() override
    {
        fs::create_directory(skin);
        fs::create_directory(fs::path(root.path()) / "sibling");
        writeFile((fs::path(root.path()) / "sibling" / "keep.txt").string(), "sibling");
        writeFile((fs::path(root.path()) / "beside.txt").string(), "beside");
        writeFile((skin / "other.bmp").string(), "another skin's file");
    }
    void TearDown() override
    {
        for (const std::string& path : madeReadOnly)
            makeWritable(path);
    }

    std::string in(const std::string& name) const { return (skin / name).string(); }
    std::string output(const std::string& name) const { return readFile(in(name)); }
    void writeTemplates()
    {
        writeFile(in("message-base.bmp"), messageBase);
        writeFile(in("icons.bmp"), icons);
    }
    void generate(const std::string& title)
    {
        generateSkinIn(systemFileSystem(), skin.string(), fore.red, fore.green, fore.blue, back.red, back.green, back.blue, title);
    }
    // Runs and returns what changed anywhere under the root.
    std::set<std::string> generateAndCompare(const std::string& title)
    {
        const Snapshot before = snapshotOf(root.path());
        generate(title);
        return changes(before, snapshotOf(root.path()));
    }
    bool readOnly(const std::string& path)
    {
        const std::string how = makeReadOnly(path, root.path());
        if (!how.empty()) {
            madeReadOnly.push_back(path);
            std::printf("read-only by the %s\n", how.c_str());
        }
        return !how.empty();
    }

    // The five outputs hold what the templates on disk give: their header
    // regions, the bar composed from the strip written, the texts.
    void expectFrame(const std::string& title, const std::string& messageBaseOnDisk,
                     const std::string& iconsOnDisk)
    {
        const std::string window = output("message-window-" + title + ".bmp");
        ASSERT_EQ(65106u, window.size());
        EXPECT_EQ(headerRegion(messageBaseOnDisk, messageHeaderCopy), window.substr(0, messageHeaderCopy));

        const std::string strip = output("required-background.bmp");
        ASSERT_EQ(20118u, strip.size());
        EXPECT_EQ(headerRegion(iconsOnDisk, iconsHeaderCopy), strip.substr(0, iconsHeaderCopy));
        const std::string bar = output("icons-" + title + ".bmp");
        ASSERT_EQ(20118u, bar.size());
        EXPECT_EQ(composedBar(strip, iconsOnDisk), bar);

        EXPECT_EQ(batchText(title), output(title + ".bat"));
        EXPECT_EQ(xmlText(title), output(title + ".xml"));
    }
    // The same, and the painted pixels are the pinned ones of the fixture's
    // colors, whatever the templates.
    void expectOutputs(const std::string& title, const std::string& messageBaseOnDisk,
                       const std::string& iconsOnDisk)
    {
        expectFrame(title, messageBaseOnDisk, iconsOnDisk);
        EXPECT_EQ(pinnedOcean("message-window-Ocean.bmp").substr(messageHeaderCopy),
                  output("message-window-" + title + ".bmp").substr(messageHeaderCopy));
        EXPECT_EQ(paintedStrip(), output("required-background.bmp").substr(iconsHeaderCopy));
    }
    std::string paintedStrip() const { return pinnedOcean("required-background.bmp").substr(iconsHeaderCopy); }
};

TEST_F(Hostile, TitlesThatCannotNameAFileWriteOnlyTheStrip)
{
    writeTemplates();
    fs::create_directory(skin / "inside"); // a folder a title could reach into
    const std::string titles[] = {
        "..\\sibling\\x", "../sibling/x", "../beside", "../escape", "..\\escape", "inside/x", "/", "\\", "a/b",
        "a\\b", "C:x", "C:", "a:b", "say \"hi\"", "\"", "<", "<b>", ">", "a>b", "a|b", "x|y", "*", "a*b", "q?",
        "what?", "\x01", "tab\there", "line\nbreak", "cr\rhere", "\x1f", std::string("nul\0byte", 8),
    };
    for (const std::string& title : titles) {
        SCOPED_TRACE("title [" + title + "]");
        fs::remove(in("required-background.bmp"));
        EXPECT_EQ(std::set<std::string>{"skin/required-background.bmp"}, generateAndCompare(title));
        EXPECT_EQ(headerRegion(icons, iconsHeaderCopy) + paintedStrip(), output("required-background.bmp"));
    }
}

TEST_F(Hostile, OddButPlainTitlesNameTheirFilesAsTyped)
{
    writeTemplates();
    const std::string titles[] = {
        "", "Deep Sea", "..", "..x", "...", ".", " ", " lead and trail ", "it's", "50%", "%PATH%", "%%", "R&B", "a&&b", "^caret", "!bang!",
        "semi;colon", "comma,", "=eq", "(paren)", "[x]", "{y}", "`tick`", "$HOME", "~tilde", "#hash", "@at",
        "\x7f", std::string(63, 't'), std::string(64, 'u'),
#ifndef _WIN32
        // On Windows a narrow name passes through the ANSI code page, while
        // this runtime's std::filesystem takes narrow strings as UTF-8: the
        // snapshot could not name these files as the generator does.
        "caf\xe9", "\xff\xfe",
#endif
    };
    for (const std::string& title : titles) {
        SCOPED_TRACE("title [" + title + "]");
        for (const std::string& name : allOutputs(title))
            fs::remove(fs::path(root.path()) / name);
        EXPECT_EQ(allOutputs(title), generateAndCompare(title));
        expectOutputs(title, messageBase, icons);
    }
}

TEST_F(Hostile, ChannelTextsReadAsTheFailureRulesSay)
{
    writeTemplates();
    struct Case { std::string text; int value; };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"0x1F", 0}, {"1e12", INT_MIN}, {"-2147483649", INT_MIN}, {"nan", 0},
        {"inf", 0}, {"-inf", 0}, {"  ", 0}, {"--5", 0}, {"\t7\n", 7},
        {std::string(63, '9'), INT_MIN},
        {std::string(60, '0') + "128", 128},
        {"128." + std::string(59, '9'), 129},
        {"-" + std::string(62, '0'), 0},
        {"1e" + std::string(61, '9'), INT_MIN},
        {"1e-" + std::string(60, '9'), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("channel text [" + c.text + "]");
        EXPECT_EQ(c.value, readChannel(c.text.c_str()));
        fore = {readChannel(c.text.c_str()), readChannel(c.text.c_str()), 128};
        back = {78, readChannel(c.text.c_str()), readChannel(c.text.c_str())};
        EXPECT_EQ(allOutputs("Channels"), generateAndCompare("Channels"));
        expectFrame("Channels", messageBase, icons);
        for (const std::string& name : allOutputs("Channels"))
            fs::remove(fs::path(root.path()) / name);
    }
}

TEST_F(Hostile, ExtremeChannelValuesPaintWithoutUndefinedBehaviour)
{
    writeTemplates();
    const int values[] = {INT_MIN, INT_MIN + 1, -1, 10, 256, INT_MAX - 1, INT_MAX};
    for (int value : values) {
        SCOPED_TRACE(value);
        fore = {value, 0, INT_MAX};
        back = {INT_MIN, value, 255};
        generate("Extreme");
        expectFrame("Extreme", messageBase, icons);
    }
}

TEST_F(Hostile, BrokenTemplatesLeaveTheFixedSizesAndZeroFilledHeaders)
{
    std::string wrongMessageBase = messageBase, wrongIcons = icons;
    const std::string otherMessageHeader = bitmapHeader(184, 118);
    const std::string otherIconsHeader = bitmapHeader(64, 100);
    wrongMessageBase.replace(0, 54, otherMessageHeader);
    wrongIcons.replace(0, 54, otherIconsHeader);
    const std::string longMessageBase = messageBase + std::string(40000, 'm');
    const std::string longIcons = icons + std::string(9000, 'i');

    struct Case {
        const char* name;
        bool hasMessageBase;
        std::string messageBaseBytes;
        bool hasIcons;
        std::string iconsBytes;
    };
    const Case cases[] = {
        {"both missing", false, "", false, ""},
        {"message-base missing", false, "", true, icons},
        {"icons missing", true, messageBase, false, ""},
        {"both empty", true, "", true, ""},
        {"shorter than the header copies", true, messageBase.substr(0, 300), true, icons.substr(0, 40)},
        {"only the headers", true, messageBase.substr(0, 54), true, icons.substr(0, 54)},
        {"one byte short of the copies", true, messageBase.substr(0, 669), true, icons.substr(0, 53)},
        {"icons cut inside a unit", true, messageBase, true, icons.substr(0, 54 + 3 * 2000 + 2)},
        {"icons cut inside the last unit", true, messageBase, true, icons.substr(0, 20117)},
        {"icons cut after one byte of pixels", true, messageBase, true, icons.substr(0, 55)},
        {"wrong geometry in both headers", true, wrongMessageBase, true, wrongIcons},
        {"icons declared 31 wide", true, messageBase, true, iconsTemplate(2, true)},
        {"longer than real", true, longMessageBase, true, longIcons},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"message-base.bmp", "icons.bmp"})
            fs::remove(in(name));
        for (const std::string& name : allOutputs("Broken"))
            fs::remove(fs::path(root.path()) / name);
        if (c.hasMessageBase)
            writeFile(in("message-base.bmp"), c.messageBaseBytes);
        if (c.hasIcons)
            writeFile(in("icons.bmp"), c.iconsBytes);
        EXPECT_EQ(allOutputs("Broken"), generateAndCompare("Broken"));
        expectOutputs("Broken", c.messageBaseBytes, c.iconsBytes);
    }
}

TEST_F(Hostile, AReadOnlyOutputStaysAndTheOthersAreWritten)
{
    writeTemplates();
    writeFile(in("message-window-Locked.bmp"), "an earlier window");
    if (!readOnly(in("message-window-Locked.bmp")))
        GTEST_SKIP() << "this process can write to any file here";

    std::set<std::string> written = allOutputs("Locked");
    written.erase("skin/message-window-Locked.bmp");
    EXPECT_EQ(written, generateAndCompare("Locked"));
    EXPECT_EQ("an earlier window", output("message-window-Locked.bmp"));
    const std::string strip = output("required-background.bmp");
    EXPECT_EQ(pinnedOcean("required-background.bmp"), strip);
    EXPECT_EQ(pinnedOcean("icons-Ocean.bmp"), output("icons-Locked.bmp"));
    EXPECT_EQ(batchText("Locked"), output("Locked.bat"));
}

TEST_F(Hostile, AReadOnlyStripIsComposedFromAsItLies)
{
    writeTemplates();
    // A strip of other colors, cut short: the icon bar is made from it.
    std::string stale;
    ASSERT_TRUE(readKeptGolden("defaults", "required-background.bmp", stale));
    stale.resize(9001);
    writeFile(in("required-background.bmp"), stale);
    if (!readOnly(in("required-background.bmp")))
        GTEST_SKIP() << "this process can write to any file here";

    std::set<std::string> written = titledOutputs("Stale");
    EXPECT_EQ(written, generateAndCompare("Stale"));
    EXPECT_EQ(stale, output("required-background.bmp"));
    EXPECT_EQ(composedBar(stale, icons), output("icons-Stale.bmp"));
    EXPECT_EQ(65106u, output("message-window-Stale.bmp").size());
}

TEST_F(Hostile, AReadOnlyFolderChangesNothing)
{
    writeTemplates();
    if (!readOnly(skin.string()))
        GTEST_SKIP() << "this process can create files in any folder here";
    EXPECT_EQ(std::set<std::string>{}, generateAndCompare("Frozen"));
}

} // namespace
