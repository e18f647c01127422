/*
 * Holds the option table and the lookups over it, each a walk from the first row that stops at the
 * first match. findCliOption compares long and short names only, while namesOption also accepts
 * the Windows words where the platform has them. Both share isLongOrShortName, so the two agree on
 * the ordinary names.
 */
#include "cli/options.h"

#include "platform/platform_rules.h"

#include <iterator>

// Slots a row leaves out are value-initialized: empty views in windowsNames, null pointers in
// help. Each array has room for four, which --help and --install already fill. A new OptionId
// needs a row here, or cliOptionOf falls back to the first one, --fore.
const CliOption cliOptions[] = {
    {OptionId::fore, "--fore", "", "COLOR", {}, {"the fore color: R,G,B with channels 0 to 255, #RRGGBB or #RGB"}},
    {OptionId::back, "--back", "", "COLOR", {}, {"the back color, written the same way"}},
    {OptionId::title, "--title", "", "TITLE", {},
     {"names the outputs: printable ASCII, at most {maxTitleBytes} bytes, none of",
      "/ \\ : * ? \" < > |, no device name of Windows (CON, PRN, AUX,",
      "NUL, COM0..9, LPT0..9, CONIN$, CONOUT$)"}},
    {OptionId::skin, "--skin", "", "DIR", {}, {"the skin folder (default: the current directory)"}},
    {OptionId::batch, "--batch", "", "FILE", {},
     {"one skin a line, all written in one run (FILE is read from",
      "the current directory, not from DIR; - is standard input)"}},
    {OptionId::install, "--install", "", "SKIN", {},
     {"places each skin into the Corvane skin folder SKIN instead",
      "(DIR is only read): Imagez\\message-window-TITLE.bmp,",
      "Imagez\\icons-TITLE.bmp, Color\\TITLE.xml and TITLE.bat",
      "(Imagez and Color are made when missing)"}},
    {OptionId::activate, "--activate", "", "", {},
     {"with --install: makes the skin (of a batch, the last) the",
      "skin's active colors by replacing Color\\files.xml; the first",
      "files.xml replaced is kept as Color\\files-original.xml"}},
    {OptionId::newSkin, "--new-skin", "", "", {},
     {"with --install: makes SKIN a new Corvane skin when it holds",
      "neither Color\\files.xml nor Imagez (else it is refused)"}},
    {OptionId::quiet, "--quiet", "-q", "", {}, {"prints nothing when all goes well"}},
    {OptionId::dryRun, "--dry-run", "-n", "", {}, {"checks everything and lists what would be written;", "writes nothing"}},
    {OptionId::help, "--help", "-h", "", {"/?", "-?", "/help", "-help"}, {"this text"}},
    {OptionId::version, "--version", "", "", {}, {"the version"}},
};
// Counted here because the header declares the array without its bound, so std::size cannot work
// in other files.
const std::size_t cliOptionCount = std::size(cliOptions);

bool takesValue(const CliOption& option)
{
    // Reads the first character, so a flag's valueName must be "" and not null.
    return option.valueName[0] != '\0';
}

namespace {

bool isLongOrShortName(const CliOption& option, std::string_view name)
{
    // Without the empty check, an empty name would equal the empty short name of --fore and find
    // that option.
    return name == option.longName || (!option.shortName.empty() && name == option.shortName);
}

} // namespace

// Matches whole names, case included: "--title=Omega" finds nothing until the caller cuts it at
// the equals sign. The pointer is into the static table, so nobody frees it.
const CliOption* findCliOption(std::string_view name)
{
    for (const CliOption& option : cliOptions) {
        if (isLongOrShortName(option, name))
            return &option;
    }
    return nullptr;
}

const CliOption& cliOptionOf(OptionId id)
{
    for (const CliOption& option : cliOptions) {
        if (option.id == id)
            return option;
    }
    return cliOptions[0]; // every id has its line in the table
}

bool namesOption(const CliOption& option, std::string_view word)
{
    if (isLongOrShortName(option, word))
        return true;
    if (!windowsHelpWords)
        return false;
    for (std::string_view name : option.windowsNames) {
        // Unused slots are empty, so an empty word must not count as a match.
        if (!name.empty() && word == name)
            return true;
    }
    return false;
}
