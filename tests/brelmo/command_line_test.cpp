#include "brelmo/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, ArgumentStringDropsTheProgramNameAndTheBlanksAfterIt)
{
    struct Case { const char* commandLine; const char* arguments; };
    const Case cases[] = {
        {"", ""},
        {"Brelmo.exe", ""},
        {"Brelmo.exe away", "away"},
        {"Brelmo.exe \t  \t", ""},
        {"Brelmo.exe \t away  more ", "away  more "},
        {"Brelmo.exe\taway", "away"},
        {"Brelmo.exe away\t", "away\t"},
        {"Brelmo.exe \"away\"", "\"away\""},
        {"Brelmo.exe \naway", "\naway"},
        // An unquoted name ends at the first blank, quotes or not.
        {"Brel\"mo x\".exe away", "x\".exe away"},
        // A quoted name keeps its blanks; the closing quote is skipped.
        {"\"C:\\Corvane dir\\Brelmo.exe\" away", "away"},
        {"\"C:\\Corvane dir\\Brelmo.exe\"away", "away"},
        {"\"C:\\Corvane dir\\Brelmo.exe\"  \t", ""},
        {"\"Brelmo.exe", ""},
        {"\"\" away", "away"},
        // A tab ends a quoted name too; the rest is the argument.
        {"\"Brel\tmo.exe\" away", "mo.exe\" away"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.arguments, argumentString(c.commandLine)) << '[' << c.commandLine << ']';
}

TEST(CommandLine, OptionWordEndsAtASpaceButNotAtATab)
{
    struct Case { const char* arguments; const char* word; };
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"away", "away"},
        {"away ", "away"},
        {"away second", "away"},
        {"  away  second", "away"},
        {"away\tsecond", "away\tsecond"},
        {"\taway", "\taway"},
        {"\"away\"", "\"away\""},
        {"away+", "away+"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.word, optionWord(c.arguments)) << '[' << c.arguments << ']';
}

} // namespace
