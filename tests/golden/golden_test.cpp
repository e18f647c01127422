// Every pinned case, generated in-process: natively, in the sanitizer build
// and in the Windows build under Wine, each output must be the pinned bytes.
#include "driver/generate_skin.h"
#include "platform/file_system.h"
#include "driver/make_skin.h"
#include "support/golden.h"
#include "support/sha256.h"
#include "support/temp_folder.h"
#include "support/templates.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class Golden : public ::testing::Test {
protected:
    GoldenTables tables = readGoldenTables();
    void SetUp() override { ASSERT_EQ("", tables.problem); }
};

TEST_F(Golden, TheTableHoldsFiveOutputsOfEveryCase)
{
    ASSERT_FALSE(tables.cases.empty());
    std::set<std::string> names;
    for (const GoldenCase& c : tables.cases)
        EXPECT_TRUE(names.insert(c.name).second) << "case " << c.name << " twice";
    ASSERT_EQ(5 * tables.cases.size(), tables.digests.size()) << goldenChangeNote;
    for (size_t i = 0; i < tables.digests.size(); ++i) {
        EXPECT_EQ(tables.cases[i / 5].name, tables.digests[i].caseName) << "digest line " << i + 1;
        EXPECT_EQ(goldenOutputs[i % 5], tables.digests[i].output) << "digest line " << i + 1;
    }
}

// The outputs in the order of goldenOutputs.
const Output goldenOrder[5] = {Output::messageWindow, Output::iconStrip, Output::iconBar, Output::batchFile,
                               Output::xmlFragment};

// Both doors of the driver give the pinned bytes from the same templates:
// the dialog's, file by file into the folder, and the in-memory one.
TEST_F(Golden, EveryCaseWritesItsPinnedBytes)
{
    ASSERT_EQ(5 * tables.cases.size(), tables.digests.size());
    for (size_t i = 0; i < tables.cases.size(); ++i) {
        const GoldenCase& c = tables.cases[i];
        TempFolder folder;
        writeGoldenTemplates(c, folder.path());
        const auto templateBytes = [&](const char* name) {
            return fileExists(folder.file(name)) ? readFile(folder.file(name)) : std::string();
        };
        const std::string messageBase = templateBytes(messageBaseName);
        const std::string icons = templateBytes(iconsTemplateName);
        const SkinFiles made = makeSkin(takeTemplates(messageBase.data(), messageBase.size(), icons.data(), icons.size()),
                                        SkinRequest{c.title, c.fore, c.back});
        generateSkinIn(systemFileSystem(), folder.path(), c.fore.red, c.fore.green, c.fore.blue, c.back.red, c.back.green, c.back.blue,
                       c.title);
        for (size_t k = 0; k < 5; ++k) {
            const GoldenDigest& pinned = tables.digests[5 * i + k];
            const std::string name = goldenFileName(pinned.output, c.title);
            const std::string path = folder.file(name);
            const bool written = fileExists(path);
            EXPECT_EQ("", compareWithGolden(pinned, name, written, written ? readFile(path) : std::string()))
                << goldenChangeNote;
            // A title no file may carry: the bytes are made, and the caller names nothing.
            if (pinned.present) {
                EXPECT_EQ("", compareWithGolden(pinned, name, true, skinFile(made, goldenOrder[k])))
                    << "made in memory. " << goldenChangeNote;
            }
        }
    }
}

TEST_F(Golden, KeptFilesAreTheBytesOfTheirDigests)
{
    int kept = 0;
    for (const GoldenDigest& pinned : tables.digests) {
        const GoldenCase* c = nullptr;
        for (const GoldenCase& candidate : tables.cases)
            if (candidate.name == pinned.caseName)
                c = &candidate;
        ASSERT_NE(nullptr, c) << pinned.caseName;
        std::string bytes;
        const std::string name = goldenFileName(pinned.output, c->title);
        if (!readKeptGolden(pinned.caseName, name, bytes))
            continue;
        ++kept;
        EXPECT_EQ("", compareWithGolden(pinned, name, true, bytes)) << "the kept file is stale. " << goldenChangeNote;
    }
    EXPECT_GT(kept, 0) << "no case keeps its files in tests/golden/files";
}

// A pinned output that differs is reported with its name, both sizes and
// digests, and for a kept file the first differing byte.
TEST_F(Golden, ADifferenceIsReportedAtItsFirstByte)
{
    const GoldenDigest window = {"defaults", "message-window", true, 65106, std::string(64, '0')};
    std::string kept;
    ASSERT_TRUE(readKeptGolden("defaults", "message-window-Title.bmp", kept));
    std::string changed = kept;
    changed[700] = static_cast<char>(changed[700] ^ 1);
    const std::string report = compareWithGolden(window, "message-window-Title.bmp", true, changed);
    EXPECT_NE(std::string::npos, report.find("defaults: message-window-Title.bmp has 65106 bytes")) << report;
    EXPECT_NE(std::string::npos, report.find("first difference at byte offset 700: expected 0x")) << report;

    const std::string cut = compareWithGolden(window, "message-window-Title.bmp", true, kept.substr(0, 1000));
    EXPECT_NE(std::string::npos, cut.find("has 1000 bytes")) << cut;
    EXPECT_NE(std::string::npos, cut.find("offset 1000: expected 0x")) << cut;
    EXPECT_NE(std::string::npos, cut.find(", got the end")) << cut;
    EXPECT_EQ("defaults: x.bat was not written",
              compareWithGolden({"defaults", "bat", true, 3, std::string(64, '0')}, "x.bat", false, ""));
    EXPECT_EQ("defaults: x.bat was written; it must not be",
              compareWithGolden({"defaults", "bat", false, 0, ""}, "x.bat", true, "abc"));
    EXPECT_EQ("", compareWithGolden({"defaults", "bat", false, 0, ""}, "x.bat", false, ""));
}

} // namespace
