/*
 * Builds the help, the version line and the text for a start from Explorer as whole strings, and
 * prints nothing itself. cliHelpText joins fixed blocks of lines with two generated parts: the
 * outputs, named by outputName and listed in publishingOrder, and the options, laid out by
 * optionLines from the cliOptions table. An option added to that table shows up without an edit
 * here, while the words about each output are kept in this file.
 */
#include "cli/help_text.h"

#include "cli/options.h"
#include "driver/skin_files.h"
#include "platform/platform_rules.h"
#include "skintools/version.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

// The lines before the options and after them.
const char* const usageLines[] = {
    "Usage: skincolor-cli --fore COLOR --back COLOR --title TITLE [--skin DIR]",
    "                     [OPTIONS]",
    "       skincolor-cli --batch FILE [--skin DIR] [OPTIONS]",
    "       skincolor-cli FILE         (the same as --batch FILE)",
    "",
    "Recolors a Corvane skin: from the templates message-base.bmp and icons.bmp",
    "in the skin folder it writes, beside them, the same five files as the",
    "skincolor dialog, byte for byte:",
};

// What each output is, indexed by Output; the help lists them by their
// names for a title TITLE, in the order they are put in place.
const char* const outputAbouts[outputCount] = {
    "the message window in the new colors",
    "the icon backgrounds (rewritten by every skin)",
    "copies TITLE.xml onto Color\\files.xml",
    "the color file that points the skin at the bitmaps",
    "the icon bar: the template's icons on new spheres",
};

const char* const beforeOptions[] = {
    "",
    "Options:",
};

// Where an output's words begin, after its name.
const size_t aboutColumn = 29;

// The batch file lines repeat rules that parseBatchFile applies (# lines, the colon, two colors),
// so a change there needs one here.
const char* const afterOptions[] = {
    "",
    "Every option with a value also takes it as --OPTION=VALUE; -- ends the options.",
    "",
    "Batch file: one skin a line, the title, a colon, the fore and the back color:",
    "  # comment lines begin with #; blank lines are skipped",
    "  Ocean: 40,110,220 240,170,30",
    "  Sea Grass: #2E8B57 #F5DEB3",
    "",
    "Nothing is written unless every argument, every line of the batch file and",
    "both templates pass their checks. Each skin is made in a hidden folder inside",
    "the folder it goes to, checked, then moved into place whole; one that cannot",
    "be written leaves the earlier files as they were and ends the run; so does one",
    "that cannot be installed whole. Runs on one folder take turns. Problems",
    "go to standard error, one line each.",
    "",
    "Exit codes: 0 done, 1 a skin (or standard output) could not be written,",
    "2 bad usage or input.",
};

// A line of an option's help, with the longest title's length in its place.
std::string helpLine(const char* line)
{
    // Replaces the first mark only, and returns a line without one unchanged. Taking the number
    // from maxTitleBytes keeps the help in step with the title check.
    std::string text = line;
    const std::string mark = "{maxTitleBytes}";
    const size_t at = text.find(mark);
    if (at != std::string::npos)
        text.replace(at, mark.size(), std::to_string(maxTitleBytes));
    return text;
}

// Where an option's help begins, after its names.
const size_t helpColumn = 17;

// The option's words on Windows, "/?, -? and /help".
std::string windowsNamesText(const CliOption& option)
{
    std::string text;
    // The names fill the array from the front, and the first empty entry ends them; when none is
    // empty, the count is the whole array.
    const size_t count = static_cast<size_t>(
        std::find(std::begin(option.windowsNames), std::end(option.windowsNames), std::string_view()) -
        std::begin(option.windowsNames));
    // The test for the first name comes before the one for the last, so a single name gets no "
    // and ". With three, the separators are none, ", " and " and ".
    for (size_t i = 0; i < count; ++i)
        text += (i == 0 ? "" : i + 1 == count ? " and " : ", ") + std::string(option.windowsNames[i]);
    return text;
}

// The option's lines: its names and value, then its help, continued under
// the help's first line.
std::string optionLines(const CliOption& option)
{
    std::string names(option.longName);
    if (!option.shortName.empty())
        names = std::string(option.shortName) + ", " + names;
    if (takesValue(option))
        names += std::string(" ") + option.valueName;
    std::string text = "  " + names;
    // Pads the names to the help column, or by one blank when they already reach it, so resize
    // never cuts them: "  -h, --help" has 12 characters and grows to 17, while 20 characters would
    // grow to 21.
    text.resize(std::max(helpColumn, text.size() + 1), ' ');
    // The bound is tested before the entry, because a help array filled to its end has no null to
    // stop at. Each option needs at least one help line, since the line end and the Windows names
    // are added only inside this loop.
    for (size_t i = 0; i < std::size(option.help) && option.help[i] != nullptr; ++i) {
        if (i > 0)
            text += std::string(helpColumn, ' ');
        text += helpLine(option.help[i]);
        // The Windows names belong after the whole help, so the last line is found by looking one
        // entry ahead, again with the bound first.
        const bool last = i + 1 == std::size(option.help) || option.help[i + 1] == nullptr;
        if (last && windowsHelpWords && !option.windowsNames[0].empty())
            text += " (also " + windowsNamesText(option) + ")";
        text += '\n';
    }
    return text;
}

} // namespace

std::string cliHelpText()
{
    std::string text;
    for (const char* line : usageLines)
        text += std::string(line) + '\n';
    // The order of listing and the order of outputAbouts are independent: the cast picks the words
    // by the output's own value, so reordering publishingOrder cannot mix them up.
    for (Output output : publishingOrder) {
        std::string line = "  " + outputName(output, "TITLE");
        // Here resize would cut a long name as well as pad a short one, so aboutColumn must stay
        // greater than the longest output name plus the two blanks before it.
        line.resize(aboutColumn, ' ');
        text += line + outputAbouts[static_cast<int>(output)] + '\n';
    }
    for (const char* line : beforeOptions)
        text += std::string(line) + '\n';
    for (size_t i = 0; i < cliOptionCount; ++i)
        text += optionLines(cliOptions[i]);
    for (const char* line : afterOptions)
        text += std::string(line) + '\n';
    return text;
}

std::string cliVersionText()
{
    // Starting from a std::string makes each + join text; two plain character pointers cannot be
    // added.
    return std::string("skincolor-cli ") + skinVersion + "\n";
}

std::string cliOwnConsoleText()
{
    // Adjacent literals become one string, so each piece that ends a line has to carry its own
    // line feed.
    return "skincolor-cli.exe is for a Command Prompt (cmd.exe), where\n"
           "  skincolor-cli.exe --help\n"
           "shows how to use it. From Explorer instead:\n"
           "  - drop a pack (a text file of lines TITLE: FORE BACK) on skincolor-cli.exe;\n"
           "    a pack beside a skin's two templates makes its skins there;\n"
           "  - or double-click skincolor.exe, the dialog.\n"
           "README.txt, beside the programs, says more.\n";
}
