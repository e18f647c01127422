#include "cli/arguments.h"
#include "cli/inexact_arguments.h"

#include "platform/platform_rules.h"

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
        {{"--version", "-h"}, CliAction::showHelp, {}},
        {{"--title", "--help"}, CliAction::showHelp, {}},
        {{"--help=x", "--version=1", "--batch", "p"}, CliAction::usageError,
         {"'--help=x': unknown option; did you mean --help?", "'--version=1': unknown option; did you mean --version?"}},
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
        {{"--fore=1,2,3", "--back=4,5,6", "--title=a=b", "--skin="}, CliAction::usageError,
         {"--skin: the folder name is empty"}},
        {{"--fore=1,2,3", "--back", "4,5,6", "--title", "-5", "-q", "-n"}, CliAction::generate, {}},
        {{"--batch", "-", "--quiet", "--dry-run"}, CliAction::generateBatch, {}},
        {{"--batch=p", "--install", "s", "--activate"}, CliAction::generateBatch, {}},
        {{"pack.txt"}, CliAction::generateBatch, {}},
        {{"-q", "--", "--help"}, CliAction::generateBatch, {}},
        {{"--", "a", "b"}, CliAction::usageError,
         {"'a': unexpected argument (options come as --NAME VALUE)",
          "'b': unexpected argument (options come as --NAME VALUE)", "--fore: missing (or give --batch FILE)",
          "--back: missing (or give --batch FILE)", "--title: missing (or give --batch FILE)"}},
        {{"--titel", "T", "-fore", "1,2,3", "--skn=s", "--quiet=yes"}, CliAction::usageError,
         {"'--titel': unknown option; did you mean --title?", "'-fore': unknown option; did you mean --fore?",
          "'--skn=s': unknown option; did you mean --skin?", "--quiet: takes no value",
          "'T': unexpected argument (options come as --NAME VALUE)",
          "'1,2,3': unexpected argument (options come as --NAME VALUE)", "--fore: missing (or give --batch FILE)",
          "--back: missing (or give --batch FILE)", "--title: missing (or give --batch FILE)"}},
        {{"--batch", "p", "--activate"}, CliAction::usageError,
         {"--activate: needs --install SKIN, the skin whose colors it changes"}},
        {{"--batch", "p", "--install="}, CliAction::usageError, {"--install: the folder name is empty"}},
        // On Windows the system's words for help; elsewhere "/?" is a file of that name.
        {{"/?"}, windowsHelpWords ? CliAction::showHelp : CliAction::generateBatch, {}},
        {{"/help"}, windowsHelpWords ? CliAction::showHelp : CliAction::generateBatch, {}},
        {{"-help", "--fore", "1,2,3"}, windowsHelpWords ? CliAction::showHelp : CliAction::usageError,
         windowsHelpWords ? std::vector<std::string>()
                          : std::vector<std::string>{"'-help': unknown option; did you mean --help?",
                                                     "--back: missing (or give --batch FILE)",
                                                     "--title: missing (or give --batch FILE)"}},
        {{"--title", "T", "-?"}, windowsHelpWords ? CliAction::showHelp : CliAction::usageError,
         windowsHelpWords ? std::vector<std::string>()
                          : std::vector<std::string>{"'-?': unknown option (see --help)", "--fore: missing (or give --batch FILE)",
                                                     "--back: missing (or give --batch FILE)"}},
    };
    for (const ArgumentCase& c : cases) {
        std::string joined;
        for (const std::string& word : c.arguments)
            joined += "[" + word + "] ";
        SCOPED_TRACE(joined);
        const CliArguments parsed = parseArguments(c.arguments);
        EXPECT_EQ(static_cast<int>(c.action), static_cast<int>(parsed.action));
        EXPECT_EQ(c.problems, messageLines(parsed.outcome));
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
    EXPECT_FALSE(batch.batchFromLoneArgument);

    const CliArguments flags = parseArguments({"--title=a=b", "--fore", "1,2,3", "--back=#010203", "-q", "-n",
                                               "--install=C", "--activate"});
    EXPECT_EQ("a=b", flags.skin.title);
    EXPECT_EQ(3, flags.skin.back.blue);
    EXPECT_TRUE(flags.quiet && flags.dryRun && flags.activate);
    EXPECT_EQ("C", flags.installFolder);

    const CliArguments lone = parseArguments({"-q", "pack.txt"});
    EXPECT_EQ("pack.txt", lone.batchFile);
    EXPECT_TRUE(lone.batchFromLoneArgument);
}

} // namespace

TEST(InexactArguments, NameTheOptionWhoseValueTheCodePageCannotHold)
{
    const std::string ascii = " holds characters other than printable ASCII (letters, digits, spaces and punctuation);"
                              " its batch file must work in the Command Prompt, which reads it in another code page";
    const std::vector<CommandLineArgument> arguments = {
        {"--fore", true},   {"1,2,3", true},        {"--title", true}, {"?mega", false},
        {"--skin=C:\\?a", false}, {"--install", true}, {"D:\\?", false}, {"?b", false}};
    EXPECT_EQ((Words{"--title: the title '?mega'" + ascii,
                     "--skin: 'C:\\?a' holds characters the ANSI code page cannot hold",
                     "--install: 'D:\\?' holds characters the ANSI code page cannot hold",
                     "'?b' holds characters the ANSI code page cannot hold"}),
              messageLines(inexactArgumentProblems(arguments)));
    EXPECT_TRUE(isFine(inexactArgumentProblems({{"--title", true}, {"Omega", true}})));
}

TEST(ParseArguments, AQuoteInAFolderSaysWhatTheBackslashDidFirst)
{
    // cmd.exe's --skin "C:\My templates\" --fore 1,2,3 --title T, as the C
    // runtime splits it.
    const CliArguments parsed = parseArguments({"--skin", "C:\\My templates\" --fore 1,2,3 --title T"});
    ASSERT_EQ(CliAction::usageError, parsed.action);
    if (!windowsSystem) {
        EXPECT_EQ("--fore: missing (or give --batch FILE)", messageLines(parsed.outcome).at(0));
        return;
    }
    EXPECT_EQ((Words{"--skin: 'C:\\My templates\" --fore 1,2,3 --title T': a backslash before the closing quote "
                     "escapes it: write \"C:\\My templates\" without it",
                     "--fore: missing (or give --batch FILE)", "--back: missing (or give --batch FILE)",
                     "--title: missing (or give --batch FILE)"}),
              messageLines(parsed.outcome));
}
