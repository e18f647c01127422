// The texts for users name everything the programs take: every word of
// Brelmo's option table and every option in skincolor-cli's help appear in
// README.md and in the Windows README.txt, and the options in the man page.
#include "cli/help_text.h"
#include "brelmo/options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

std::string sourceFile(const std::string& name)
{
    std::ifstream in(std::string(SKIN_SOURCE_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether the word stands in the text on its own, not as a part of a longer
// word: "con" in "con, connect" but not in "connect" alone.
bool standsAlone(const std::string& text, const std::string& word)
{
    auto partOfWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-'; };
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !partOfWord(text[at - 1])) && (end == text.size() || !partOfWord(text[end])))
            return true;
    }
    return false;
}

// The long options that skincolor-cli's help lists, such as "--fore".
std::set<std::string> helpOptions()
{
    const std::string help = cliHelpText();
    std::set<std::string> options;
    for (size_t at = help.find("--"); at != std::string::npos; at = help.find("--", at + 2)) {
        size_t end = at + 2;
        while (end < help.size() && (std::islower(static_cast<unsigned char>(help[end])) || help[end] == '-'))
            ++end;
        options.insert(help.substr(at, end - at));
    }
    return options;
}

std::string manPageForm(const std::string& option)
{
    std::string escaped;
    for (char c : option)
        escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    return escaped;
}

TEST(DocsCover, EveryBrelmoWord)
{
    const std::string readme = sourceFile("README.md");
    const std::string windowsReadme = sourceFile("release/README.txt.in");
    for (const Option& option : optionTable) {
        EXPECT_NE(std::string::npos, readme.find(std::string("`") + option.word + "`"))
            << "README.md does not name Brelmo's word " << option.word;
        EXPECT_TRUE(standsAlone(windowsReadme, option.word))
            << "README.txt does not name Brelmo's word " << option.word;
    }
}

TEST(DocsCover, EverySkincolorCliOption)
{
    const std::string readme = sourceFile("README.md");
    const std::string windowsReadme = sourceFile("release/README.txt.in");
    const std::string manPage = sourceFile("release/skincolor-cli.1.in");
    const std::set<std::string> options = helpOptions();
    ASSERT_GE(options.size(), 7u) << "the help lists fewer options than it did";
    for (const std::string& option : options) {
        EXPECT_NE(std::string::npos, readme.find("`" + option)) << "README.md does not name " << option;
        EXPECT_TRUE(standsAlone(windowsReadme, option)) << "README.txt does not name " << option;
        EXPECT_NE(std::string::npos, manPage.find(manPageForm(option))) << "the man page does not name " << option;
    }
}

} // namespace
