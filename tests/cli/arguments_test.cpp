#include "cli/arguments.h"

#include <gtest/gtest.h>

namespace {

typedef std::vector<std::string> Words;

struct ArgumentCase {
    Words arguments;
    CliAction action;
    Words problems;
};

TEST(ParseArguments, ReportsEveryProblemWithItsArgument)
{
    const ArgumentCase cases[] = {
        {{"--fore", "40,110,220", "--back", "#F0AA1E", "--title", "Ocean"}, CliAction::generate, {}},
        {{"--title", "Ocean", "--skin", "skins/a", "--back", "1,2,3", "--fore", "4,5,6"}, CliAction::generate, {}},
        {{"--batch", "pack.txt"}, CliAction::generateBatch, {}},
        {{"--skin", "s", "--batch", "pack.txt"}, CliAction::generateBatch, {}},
        {{"--help"}, CliAction::showHelp, {}},
        {{"--fore", "bad", "-h"}, CliAction::showHelp, {}},
        {{"--version", "--nonsense"}, CliAction::showVersion, {}},
        {{}, CliAction::usageError,
         {"nothing to do: give --fore, --back and --title, or --batch FILE (see --help)"}},
        {{"--fore", "40,110,220"}, CliAction::usageError,
         {"--back: missing (or give --batch FILE)", "--title: missing (or give --batch FILE)"}},
        {{"--fore", "40,110,256", "--back", "1,2", "--title", "a|b"}, CliAction::usageError,
         {"--fore: '40,110,256': channel '256' is not a whole number from 0 to 255",
          "--back: '1,2' is not a color: write R,G,B (three numbers 0 to 255) or #RRGGBB",
          "--title: the title 'a|b' cannot be part of a file name (no / \\ : * ? \" < > | or control characters)"}},
        {{"--fore", "1,2,3", "--back", "1,2,3", "--title"}, CliAction::usageError,
         {"--title: needs a value"}},
        {{"--fore", "1,2,3", "--fore", "1,2,3", "--back", "1,2,3", "--title", "T"}, CliAction::usageError,
         {"--fore: given twice"}},
        {{"--colour", "1,2,3", "Ocean", "--batch", "p"}, CliAction::usageError,
         {"'--colour': unknown option (see --help)", "'1,2,3': unexpected argument (options come as --NAME VALUE)",
          "'Ocean': unexpected argument (options come as --NAME VALUE)"}},
        {{"--batch", "p", "--title", "T", "--fore", "1,2,3"}, CliAction::usageError,
         {"--fore: cannot be combined with --batch", "--title: cannot be combined with --batch"}},
        {{"--batch", "", "--skin", ""}, CliAction::usageError,
         {"--skin: the folder name is empty", "--batch: the file name is empty"}},
    };
    for (const ArgumentCase& c : cases) {
        std::string joined;
        for (const std::string& word : c.arguments)
            joined += "[" + word + "] ";
        SCOPED_TRACE(joined);
        const CliArguments parsed = parseArguments(c.arguments);
        EXPECT_EQ(static_cast<int>(c.action), static_cast<int>(parsed.action));
        EXPECT_EQ(c.problems, parsed.problems);
    }
}

TEST(ParseArguments, CarriesTheValuesOver)
{
    const CliArguments single =
        parseArguments({"--fore", "40,110,220", "--back", "#F0AA1E", "--title", "Deep Sea", "--skin", "s"});
    EXPECT_EQ("Deep Sea", single.skin.title);
    EXPECT_EQ(110, single.skin.fore.green);
    EXPECT_EQ(0xAA, single.skin.back.green);
    EXPECT_EQ("s", single.skinFolder);

    const CliArguments batch = parseArguments({"--batch", "pack.txt"});
    EXPECT_EQ("pack.txt", batch.batchFile);
    EXPECT_EQ("", batch.skinFolder);
}

} // namespace
