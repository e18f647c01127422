/*
 * Supplies the wording of the two message boxes that runBrelmo shows. The help is kept as separate
 * lines and joined anew on each call, while the titles and the error text are plain constants.
 */
#include "brelmo/texts.h"

#include <cstddef>
#include <iterator>

namespace {

// An empty string gives a blank line, and the tabs set the columns. Nothing here is drawn from
// optionTable, so a new option needs its own line added by hand.
const char* const helpLines[] = {
    "Brelmo v0.71.04 :)",
    "",
    "Performs operations in Corvane.  (Useful for making shortcut keys.)",
    "NOTE: Brelmo has only been tested with Corvane v0.70 and v0.71.",
    "Other versions are not guaranteed to work, because the makers of Corvane",
    "have not published an official programming interface. Brelmo will NOT",
    "work with older versions. If you try another version, please write to the author.",
    "",
    "Use:\t BRELMO <option>",
    "",
    "OPTIONS",
    "\tpref[erences] \tPreferences",
    "\taway  \t\tEdit Away Messages",
    "\taway+ \t\tAdd Away Message",
    "\tcon[nect] \t\tConnection manager",
    "\trecon \t\tReconnect globally",
    "\tdiscon \t\tDisconnect globally",
    "\tsound \t\tToggle sounds (NEW)",
    "\ttop \t\tToggle 'Always on Top'",
    "\ttogglebuddy \tToggle Buddy List",
    "\tshowbuddy \tBring Buddy List to foreground",
    "\tlaunch \t\tLaunches Corvane (NEW)",
    "\t\t(If Corvane already started, does nothing)",
    "\t\tMust be started from the Corvane directory",
    "\texit \t\tExit Corvane",
    "",
    "",
    "Brelmo by its author",
    "\tmade for Corvane users who like shortcut keys",
    "",
    "Corvane by its makers",
    "\tthe chat client whose menus Brelmo drives",
};

} // namespace

const char helpTitle[] = "Brelmo Help";
const char errorText[] = "Can't find Corvane window\n\nUse 'Brelmo launch' to start Corvane";
const char errorTitle[] = "Brelmo Error";

std::string helpText()
{
    // Starting from the first line and putting the feed before each later one leaves none at the
    // end: "a", "b" give "a\nb".
    std::string text = helpLines[0];
    for (std::size_t i = 1; i < std::size(helpLines); ++i) {
        text += '\n';
        text += helpLines[i];
    }
    return text;
}
