#include "cli/help_text.h"

#include "skintools/version.h"

#include <cstddef>
#include <iterator>

namespace {

// The Windows build takes the system's own words for the help too.
#ifdef _WIN32
const char helpOptionLine[] = "  -h, --help     this text (also /? and -?)";
#else
const char helpOptionLine[] = "  -h, --help     this text";
#endif

const char* const helpLines[] = {
    "Usage: skincolor-cli --fore COLOR --back COLOR --title TITLE [--skin DIR] [OPTIONS]",
    "       skincolor-cli --batch FILE [--skin DIR] [OPTIONS]",
    "       skincolor-cli FILE         (the same as --batch FILE)",
    "",
    "Recolors a Corvane skin: from the templates message-base.bmp and icons.bmp",
    "in the skin folder it writes, beside them, the same five files as the",
    "skincolor dialog, byte for byte:",
    "  message-window-TITLE.bmp   the message window in the new colors",
    "  icons-TITLE.bmp            the icon bar: the template's icons on new spheres",
    "  required-background.bmp    the icon backgrounds (rewritten by every skin)",
    "  TITLE.xml                  the color file that points the skin at the bitmaps",
    "  TITLE.bat                  copies TITLE.xml onto Color\\files.xml",
    "",
    "Options:",
    "  --fore COLOR   the fore color: R,G,B with channels 0 to 255, or #RRGGBB",
    "  --back COLOR   the back color, written the same way",
    "  --title TITLE  names the outputs: at most 63 bytes, none of / \\ : * ? \" < > |",
    "                 and no device name of Windows (CON, PRN, AUX, NUL, COM1..9, LPT1..9,",
    "                 CONIN$, CONOUT$)",
    "  --skin DIR     the skin folder (default: the current directory)",
    "  --batch FILE   one skin a line, all written in one run (FILE is read from",
    "                 the current directory, not from DIR; - is standard input)",
    "  --install SKIN also places each skin into the Corvane skin folder SKIN:",
    "                 Imagez\\message-window-TITLE.bmp, Imagez\\icons-TITLE.bmp,",
    "                 Color\\TITLE.xml and TITLE.bat (Imagez and Color made if missing)",
    "  --activate     with --install: makes the skin (of a batch, the last) the",
    "                 skin's active colors by replacing Color\\files.xml; the first",
    "                 files.xml replaced is kept as Color\\files-original.xml",
    "  -q, --quiet    prints nothing when all goes well",
    "  -n, --dry-run  checks everything and lists what would be written; writes nothing",
    helpOptionLine,
    "  --version      the version",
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
    "the skin folder, checked, then moved into place whole; one that cannot be",
    "written leaves the earlier files as they were and ends the run; so does one",
    "that cannot be installed whole. Runs on one skin folder take turns. Problems",
    "go to standard error, one line each.",
    "",
    "Exit codes: 0 done, 1 a skin (or standard output) could not be written,",
    "2 bad usage or input.",
};

} // namespace

std::string cliHelpText()
{
    std::string text;
    for (std::size_t i = 0; i < std::size(helpLines); ++i) {
        text += helpLines[i];
        text += '\n';
    }
    return text;
}

std::string cliVersionText()
{
    return std::string("skincolor-cli ") + skinVersion + "\n";
}
