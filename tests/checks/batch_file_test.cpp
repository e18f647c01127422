#include "checks/batch_file.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ParseBatchFile, ReadsEveryLineAndSkipsCommentsAndBlanks)
{
    const BatchFile batch = parseBatchFile("pack.txt",
                                           "# two skins\r\n"
                                           "\r\n"
                                           "Ocean: 40,110,220 240,170,30\r\n"
                                           "   \t\n"
                                           "  Sea Grass \t:\t#2E8B57   #f5deb3\n"
                                           "  # indented comment\n"
                                           "Odd & 100%:0,0,0 255,255,255");
    EXPECT_TRUE(isFine(batch.outcome));
    ASSERT_EQ(3u, batch.skins.size());
    EXPECT_EQ("Ocean", batch.skins[0].title);
    EXPECT_EQ(40, batch.skins[0].fore.red);
    EXPECT_EQ(30, batch.skins[0].back.blue);
    EXPECT_EQ("Sea Grass", batch.skins[1].title);
    EXPECT_EQ(0x8B, batch.skins[1].fore.green);
    EXPECT_EQ(0xB3, batch.skins[1].back.blue);
    EXPECT_EQ("Odd & 100%", batch.skins[2].title);
    EXPECT_EQ(255, batch.skins[2].back.green);
}

TEST(ParseBatchFile, ReportsEveryBadLineWithItsNumber)
{
    const BatchFile batch = parseBatchFile("pack.txt",
                                           "Ocean: 40,110,220 240,170,30\n"
                                           "Ocean 40,110,220 240,170,30\n"
                                           ": 1,2,3 4,5,6\n"
                                           "Tide: 1,2,3\n"
                                           "Tide: 1,2,3 4,5,6 7,8,9\n"
                                           "Tide: 1,2,300 4,5,6\n"
                                           "Tide: 1,2,3 #45\n"
                                           "a/b: 1,2,3 4,5,6\n"
                                           "OCEAN: 1,2,3 4,5,6\n"
                                           "Tide: 1,2,3 4,5,6\n");
    const std::vector<std::string> expected = {
        "'pack.txt' line 2: no colon after the title (write TITLE: FORE BACK)",
        "'pack.txt' line 3: the title is empty",
        "'pack.txt' line 4: expected a fore and a back color after the title, found 1 word",
        "'pack.txt' line 5: expected a fore and a back color after the title, found 3 words",
        "'pack.txt' line 6: fore color '1,2,300': channel '300' is not a whole number from 0 to 255",
        "'pack.txt' line 7: back color '#45' is not a color: write #RRGGBB or #RGB, six or three hexadecimal digits",
        "'pack.txt' line 8: the title 'a/b' cannot be part of a file name (no / \\ : * ? \" < > | or control characters)",
        "'pack.txt' line 9: the title 'OCEAN' is already used on line 1",
    };
    EXPECT_EQ(expected, messageLines(batch.outcome));
    EXPECT_EQ((std::vector<size_t>{2, 3, 4, 5, 6, 7, 8, 9}), batch.problemLines);
    ASSERT_EQ(2u, batch.skins.size());
    EXPECT_EQ("Tide", batch.skins[1].title);
}

TEST(ParseBatchFile, AnEmptyFileNamesNoSkin)
{
    const BatchFile batch = parseBatchFile("pack.txt", "# nothing yet\n\n");
    EXPECT_TRUE(batch.skins.empty());
    EXPECT_EQ(std::vector<std::string>{"'pack.txt': names no skin"}, messageLines(batch.outcome));
    EXPECT_EQ(std::vector<size_t>{0}, batch.problemLines);
    EXPECT_EQ(std::vector<std::string>{"standard input: names no skin"}, messageLines(parseBatchFile("-", "").outcome));
}

TEST(ParseBatchFile, SkipsAByteOrderMarkOnlyAtTheStart)
{
    const BatchFile batch = parseBatchFile("pack.txt", "\xEF\xBB\xBFOcean: 1,2,3 4,5,6\nTi\xEF\xBB\xBF" "de: 1,2,3 4,5,6\n");
    ASSERT_EQ(1u, batch.skins.size());
    EXPECT_EQ("Ocean", batch.skins[0].title);
    EXPECT_EQ(std::vector<std::string>{"'pack.txt' line 2: a byte-order mark in the middle of the file"},
              messageLines(batch.outcome));
    EXPECT_EQ(1u, parseBatchFile("pack.txt", "\xEF\xBB").outcome.problems.size()); // too short to be one
}

TEST(ParseBatchFile, TakesEveryLineEndEditorsSave)
{
    for (const char* end : {"\n", "\r\n", "\r"}) {
        const BatchFile batch =
            parseBatchFile("pack.txt", std::string("Ocean: 1,2,3 4,5,6") + end + "Tide: 7,8,9 1,2,3" + end + end +
                                           "Ebb: 1,1,1 2,2,2");
        EXPECT_TRUE(isFine(batch.outcome)) << problemLine(batch.outcome.problems.at(0));
        EXPECT_EQ(3u, batch.skins.size());
    }
    EXPECT_EQ("'pack.txt' line 3: no colon after the title (write TITLE: FORE BACK)",
              messageLines(parseBatchFile("pack.txt", "A: 1,2,3 4,5,6\r\r\njunk\n").outcome).at(0));
}

TEST(ParseBatchFile, RefusesUtf16WholeByItsMarkOrItsNulBytes)
{
    const std::string line = "Ocean: 1,2,3 4,5,6\r\n";
    std::string little = "\xFF\xFE", big = "\xFE\xFF", unmarked;
    for (char c : line) {
        little += std::string{c, '\0'};
        big += std::string{'\0', c};
        unmarked += std::string{c, '\0'};
    }
    for (const std::string& text : {little, big, unmarked, "Ocean: 1,2,3 4,5,6\n" + unmarked}) {
        const BatchFile batch = parseBatchFile("pack.txt", text);
        EXPECT_TRUE(batch.skins.empty());
        EXPECT_EQ(std::vector<std::string>{"'pack.txt': is saved as UTF-16 (\"Unicode\"); save it as UTF-8 or ANSI"},
                  messageLines(batch.outcome));
    }
}

// A bitmap dropped on the program, or any file with NUL bytes that are
// not UTF-16's, is no pack at all.
TEST(ParseBatchFile, RefusesAFileThatIsNoTextWhole)
{
    std::string bitmap = "BM";
    for (int i = 0; i < 60; ++i)
        bitmap += static_cast<char>(i % 7 == 0 ? 0x36 : i % 3 == 0 ? 0x28 : 0);
    const std::string texts[] = {bitmap, "Ocean: 1,2,3 4,5,6\n" + bitmap, std::string("Oc\0\0an: 1,2,3 4,5,6\n", 20),
                                 std::string("\0\0\0\0", 4), std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11)};
    for (const std::string& text : texts) {
        const BatchFile batch = parseBatchFile("drop.bmp", text);
        EXPECT_TRUE(batch.skins.empty());
        EXPECT_EQ(std::vector<std::string>{"'drop.bmp': not a pack: a pack is a text file of lines TITLE: FORE BACK"},
                  messageLines(batch.outcome));
    }
}

TEST(ParseBatchFile, AnOverlongLineIsShownCutAndTheNextLineStillRead)
{
    const std::string exact(1024 - 13, 'x');
    const BatchFile batch = parseBatchFile("pack.txt", std::string(5000, 'y') + "\nOcean: 1,2,3 4,5,6\n" +
                                                           "T: 1,2,3 #" + exact + "\n");
    ASSERT_EQ(1u, batch.skins.size());
    EXPECT_EQ("Ocean", batch.skins[0].title);
    const std::vector<std::string> problems = messageLines(batch.outcome);
    ASSERT_EQ(2u, problems.size());
    EXPECT_EQ("'pack.txt' line 1: longer than 1024 bytes: '" + std::string(60, 'y') + "...'", problems[0]);
    // A line of exactly 1,024 bytes is read whole; its long word is cut.
    EXPECT_EQ("'pack.txt' line 3: back color '#" + std::string(59, 'x') +
                  "...' is not a color: write #RRGGBB or #RGB, six or three hexadecimal digits",
              problems[1]);
}

TEST(ParseBatchFile, ListsTwentyProblemsAndCountsTheRest)
{
    std::string text;
    for (int i = 0; i < 25; ++i)
        text += "junk\n";
    const BatchFile batch = parseBatchFile("pack.txt", text);
    const std::vector<std::string> problems = messageLines(batch.outcome);
    ASSERT_EQ(21u, problems.size());
    EXPECT_EQ("'pack.txt' line 20: no colon after the title (write TITLE: FORE BACK)", problems[19]);
    EXPECT_EQ("'pack.txt': 5 more lines have problems", problems[20]);
    EXPECT_EQ(0u, batch.problemLines[20]);
}

// A file whose read fails part way, as a failing disk's does: its bytes
// until then in pieces of 19 (the first ends between a CR and its LF),
// then an error.
struct FailingSource : ByteSource {
    explicit FailingSource(const std::string& good) : bytes(good) {}
    long read(char* to, std::size_t most) override
    {
        if (at == bytes.size())
            return -1;
        const std::size_t count = std::min({most, bytes.size() - at, static_cast<std::size_t>(19)});
        bytes.copy(to, count, at);
        at += count;
        return static_cast<long>(count);
    }
    std::string bytes;
    std::size_t at = 0;
};

TEST(ReadBatchFile, AReadErrorIsReportedInPlaceOfEveryOtherProblem)
{
    FailingSource source("Ocean: 1,2,3 4,5,6\r\nTide: 1,2,3 4,5,6\njunk\nTi");
    const BatchFile batch = readBatchFile("pack.txt", source);
    EXPECT_EQ(std::vector<std::string>{"'pack.txt': cannot be read"}, messageLines(batch.outcome));
    // What came before the error was read right: the CR and its LF in two pieces are one line end.
    EXPECT_EQ((std::vector<size_t>{1, 2}), batch.skinLines);
    EXPECT_EQ(std::vector<std::string>{"standard input: cannot be read (it is closed, or a folder)"},
              messageLines(readBatchFile("-", source).outcome));
}

} // namespace
