#include "checks/title_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TitleProblem, AcceptsPlainNamesUpToSixtyThreeBytes)
{
    for (const std::string& title : std::vector<std::string>{"Ocean", "Deep Sea", "Odd & 100%", "a.b", std::string(63, 'x')}) {
        SCOPED_TRACE(title);
        EXPECT_TRUE(isFine(titleProblem(title)));
    }
}

TEST(TitleProblem, RefusesWhatCannotNameTheOutputs)
{
    const std::string unsafe = " cannot be part of a file name (no / \\ : * ? \" < > | or control characters)";
    const std::string device =
        " is a device name on Windows (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, CONIN$, CONOUT$, COM0, LPT0,"
        " and COM and LPT with a superscript digit)";
    const std::string ascii = " holds characters other than printable ASCII (letters, digits, spaces and punctuation);"
                              " its batch file must work in the Command Prompt, which reads it in another code page";
    const std::string colors = ", which takes the place of a skin's own colors (files.xml, files-original.xml);"
                               " choose another";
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
        {"com0", "the title 'com0'" + device},
        {"LPT0.x", "the title 'LPT0.x'" + device},
        {"COM\xC2\xB9", "the title 'COM\xC2\xB9'" + device},
        {"lpt\xC2\xB3 ", "the title 'lpt\xC2\xB3 '" + device},
        {"Caf\xC3\xA9", "the title 'Caf\xC3\xA9'" + ascii},
        {"Caf\xE9", "the title 'Caf\xE9'" + ascii},
        {"\xE6\x9D\xB1\xE4\xBA\xAC", "the title '\xE6\x9D\xB1\xE4\xBA\xAC'" + ascii},
        {"del\x7F", "the title 'del\\x7F'" + ascii},
        {"SEAGRA~1", "the title 'SEAGRA~1' holds a tilde (~); Windows' short names hold one, so an output could "
                     "take the place of another file; choose another title"},
        {"files", "the title 'files' would make 'files.xml'" + colors},
        {"FILES", "the title 'FILES' would make 'FILES.xml'" + colors},
        {"Files-Original", "the title 'Files-Original' would make 'Files-Original.xml'" + colors},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.problem, titleProblem(c.title).text);
    }
}

} // namespace
