/*
 * Pins the exact text titleProblem returns: an empty string for an accepted title, the whole
 * message for a refused one, so a rewording there must be repeated here.
 */
#include "checks/title_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TitleProblem, AcceptsPlainNamesUpToSixtyThreeBytes)
{
    // The last title sits on the limit: 63 bytes pass, while the 64 in the next test are refused.
    for (const std::string& title : std::vector<std::string>{"Ocean", "Deep Sea", "Odd & 100%", "a.b", std::string(63, 'x')}) {
        SCOPED_TRACE(title);
        EXPECT_EQ("", titleProblem(title));
    }
}

TEST(TitleProblem, RefusesWhatCannotNameTheOutputs)
{
    const std::string unsafe = " cannot be part of a file name (no / \\ : * ? \" < > | or control characters)";
    const std::string device =
        " is a device name on Windows (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, CONIN$, CONOUT$)";
    // Lower case or an extension does not hide a device name, as con.old shows, and a tab byte is
    // quoted in the message as the four characters \x09.
    const struct {
        std::string title;
        std::string problem;
    } cases[] = {
        {"", "the title is empty"},
        {std::string(64, 'x'), "the title is 64 bytes long; at most 63 fit"},
        {"a/b", "the title 'a/b'" + unsafe},
        {"a\\b", "the title 'a\\b'" + unsafe},
        {"C:x", "the title 'C:x'" + unsafe},
        {"what?", "the title 'what?'" + unsafe},
        {"tab\there", "the title 'tab\\x09here'" + unsafe},
        {"con.old", "the title 'con.old'" + device},
        {"CONIN$", "the title 'CONIN$'" + device},
        {"conout$.txt", "the title 'conout$.txt'" + device},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.problem, titleProblem(c.title));
    }
}

} // namespace
