#include "brelmo/options.h"
#include "brelmo/texts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

TEST(HelpText, FixedLinesAsTheyStand)
{
    // Line number and text; the note (4 to 7) and the credits (28 to 32)
    // are checked for their shape below.
    struct Line { int number; const char* text; };
    const Line fixedLines[] = {
        {1, "Brelmo v0.71.04 :)"},
        {2, ""},
        {3, "Performs operations in Corvane.  (Useful for making shortcut keys.)"},
        {8, ""},
        {9, "Use:\t BRELMO <option>"},
        {10, ""},
        {11, "OPTIONS"},
        {12, "\tpref[erences] \tPreferences"},
        {13, "\taway  \t\tEdit Away Messages"},
        {14, "\taway+ \t\tAdd Away Message"},
        {15, "\tcon[nect] \t\tConnection manager"},
        {16, "\trecon \t\tReconnect globally"},
        {17, "\tdiscon \t\tDisconnect globally"},
        {18, "\tsound \t\tToggle sounds (NEW)"},
        {19, "\ttop \t\tToggle 'Always on Top'"},
        {20, "\ttogglebuddy \tToggle Buddy List"},
        {21, "\tshowbuddy \tBring Buddy List to foreground"},
        {22, "\tlaunch \t\tLaunches Corvane (NEW)"},
        {23, "\t\t(If Corvane already started, does nothing)"},
        {24, "\t\tMust be started from the Corvane directory"},
        {25, "\texit \t\tExit Corvane"},
        {26, ""},
        {27, ""},
        {30, ""},
    };
    std::string text = helpText();
    ASSERT_NE('\n', text.back());
    std::vector<std::string> lines = linesOf(text);
    ASSERT_EQ(32u, lines.size());
    for (const Line& line : fixedLines)
        EXPECT_EQ(line.text, lines[static_cast<std::size_t>(line.number - 1)]) << "line " << line.number;
}

TEST(HelpText, NoteAndCreditLinesHaveTheirShape)
{
    std::vector<std::string> lines = linesOf(helpText());
    ASSERT_EQ(32u, lines.size());
    EXPECT_TRUE(startsWith(lines[3], "NOTE: ")) << lines[3];
    for (std::size_t i = 3; i < 7; ++i)
        EXPECT_FALSE(lines[i].empty()) << "line " << i + 1;
    std::string note = lines[3] + ' ' + lines[4] + ' ' + lines[5] + ' ' + lines[6];
    for (const char* part : {"v0.70", "v0.71", "NOT", "older", "author"})
        EXPECT_NE(std::string::npos, note.find(part)) << part;

    // Two pairs of credit lines, the second line of each indented by one tab.
    for (std::size_t first : {27u, 30u}) {
        EXPECT_FALSE(lines[first].empty() || lines[first][0] == '\t') << "line " << first + 1;
        EXPECT_TRUE(startsWith(lines[first + 1], "\t") && lines[first + 1].size() > 1 &&
                    lines[first + 1][1] != '\t')
            << "line " << first + 2;
    }
}

TEST(HelpText, ListsTheLabelOfEveryListedWord)
{
    std::vector<std::string> lines = linesOf(helpText());
    for (const Option& option : optionTable) {
        if (option.helpLabel == nullptr)
            continue;
        std::string ending = std::string("\t") + option.helpLabel;
        bool listed = false;
        for (const std::string& line : lines)
            listed = listed || (line.size() > ending.size() &&
                                line.compare(line.size() - ending.size(), ending.size(), ending) == 0);
        EXPECT_TRUE(listed) << option.word;
    }
    for (const std::string& line : lines) {
        EXPECT_FALSE(startsWith(line, "\tsounds")) << line;
        EXPECT_FALSE(startsWith(line, "\ttemp")) << line;
    }
}

} // namespace
