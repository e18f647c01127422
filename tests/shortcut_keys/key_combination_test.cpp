/*
 * Checks the text of a shortcut key in both directions: parseKeyCombination makes a 16-bit hot key
 * or a problem of it, and keyCombinationText writes the hot key back in one fixed spelling. Two
 * tables drive the first test, one with a result for each text and one whose texts share a single
 * message.
 */
#include "shortcut_keys/key_combination.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* text;
    // The low byte is the virtual key and the high byte the modifiers (Shift 1, Ctrl 2, Alt 4), so
    // Ctrl+Shift+A is 0x03 above 0x41.
    std::uint16_t hotkey; // 0: refused
    const char* shown;    // as written back, or the problem
};

const char* const written =
    "write a key as Ctrl+Shift+A: Ctrl or Alt, maybe Shift, and a letter, a digit or F1 to F11";

const KeyCase keyCases[] = {
    {"Ctrl+Shift+A", 0x0341, "Ctrl+Shift+A"},
    {"shift+ctrl+q", 0x0351, "Ctrl+Shift+Q"},
    {"Alt+Shift+7", 0x0537, "Shift+Alt+7"},
    {"Ctrl+F5", 0x0274, "Ctrl+F5"},
    {"Alt+F11", 0x047A, "Alt+F11"},
    {"Ctrl+0", 0x0230, "Ctrl+0"},
    {"ctrl+f", 0x0246, "Ctrl+F"},
    {"Ctrl+Alt+A", 0, "'Ctrl+Alt+A': Ctrl+Alt is AltGr on many keyboards, which types characters with it; use Ctrl+Shift"},
    {"Alt+Ctrl+Shift+B", 0, "'Alt+Ctrl+Shift+B': Ctrl+Alt is AltGr on many keyboards, which types characters with it; use Ctrl+Shift"},
    {"Shift+A", 0, "'Shift+A': Windows takes a shortcut key only with Ctrl or Alt"},
    {"A", 0, "'A': Windows takes a shortcut key only with Ctrl or Alt"},
    {"F5", 0, "'F5': Windows takes a shortcut key only with Ctrl or Alt"},
    {"Ctrl+F12", 0, "'Ctrl+F12': Windows keeps this key for itself"},
    {"Alt+F4", 0, "'Alt+F4': Windows keeps this key for itself"},
    {"Ctrl+Esc", 0, "'Ctrl+Esc': Windows keeps this key for itself"},
    {"Ctrl+Shift+Esc", 0, "'Ctrl+Shift+Esc': Windows keeps this key for itself"},
    {"Alt+Tab", 0, "'Alt+Tab': Windows keeps this key for itself"},
    {"Alt+Space", 0, "'Alt+Space': Windows keeps this key for itself"},
};

// Ctrl+Tab and Ctrl+Shift+Space get the general message, while Alt+Tab and Alt+Space in the table
// above are refused as keys that Windows keeps.
const char* const badTexts[] = {"", "Ctrl+", "+A", "Ctrl+Ctrl+A", "Ctrl+Win+A", "Ctrl+AB", "Ctrl+F13", "Ctrl+F0",
                                "Ctrl+Tab", "Ctrl+Shift+Space", "Ctrl+%", "Ctrl A"};

TEST(KeyCombination, ReadsWhatWindowsHonoursAndRefusesTheRest)
{
    for (const KeyCase& c : keyCases) {
        SCOPED_TRACE(c.text);
        const KeyCombination key = parseKeyCombination(c.text);
        EXPECT_EQ(c.hotkey != 0, key.valid);
        // A refused text must also leave the hot key at 0, not at a half-read value.
        EXPECT_EQ(c.hotkey, key.hotkey);
        EXPECT_EQ(c.shown, key.valid ? keyCombinationText(key.hotkey) : key.problem);
    }
    for (const char* text : badTexts) {
        SCOPED_TRACE(text);
        const KeyCombination key = parseKeyCombination(text);
        EXPECT_FALSE(key.valid);
        EXPECT_EQ("'" + std::string(text) + "': " + written, key.problem);
    }
}

TEST(KeyCombination, TheDefaultIsCtrlShiftAndTheLetter)
{
    // Either case of the letter gives the capital's virtual key, 0x42 for b.
    EXPECT_EQ(0x0342, ctrlShiftLetter('b'));
    EXPECT_EQ("Ctrl+Shift+B", keyCombinationText(ctrlShiftLetter('B')));
    EXPECT_TRUE(parseKeyCombination(keyCombinationText(ctrlShiftLetter('X'))).valid);
}

} // namespace
