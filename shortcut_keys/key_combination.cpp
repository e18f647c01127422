/*
 * Turns the text of a shortcut key into the 16-bit hot key of a shell link, and such a hot key
 * back into text. Parsing splits the text at its plus signs, gathers all parts but the last as
 * modifier bits and looks the last one up as a virtual key. The pair then passes a row of
 * refusals, whose order decides which reason the user reads. A refusal comes back as a value with
 * its message, and no state is kept between calls.
 */
#include "shortcut_keys/key_combination.h"

#include <cctype>
#include <vector>

namespace {

const unsigned firstFunctionKey = 0x70; // VK_F1
const unsigned debuggerKey = 0x7B;      // VK_F12, kept for debuggers
const unsigned escapeKey = 0x1B, tabKey = 0x09, spaceKey = 0x20;

struct NamedKey {
    const char* name;
    unsigned key;
};

// Keys known only to be refused: Windows keeps them with these modifiers.
const NamedKey systemKeys[] = {{"esc", escapeKey}, {"escape", escapeKey}, {"tab", tabKey}, {"space", spaceKey}};

struct KeptCombination {
    unsigned modifiers;
    unsigned key;
};

const KeptCombination keptCombinations[] = {
    {hotkeyControl, escapeKey},               // the Start menu
    {hotkeyControl | hotkeyShift, escapeKey}, // Task Manager
    {hotkeyAlt, escapeKey},                   // the next window
    {hotkeyAlt, tabKey},                      // switching windows
    {hotkeyAlt | hotkeyShift, tabKey},
    {hotkeyAlt, spaceKey},                    // the window menu
    {hotkeyAlt, firstFunctionKey + 3},        // Alt+F4 closes the window
};

// The cast matters: tolower is undefined for a negative char, which a byte above 127 can be.
std::string lower(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The virtual key of a key's name, or 0.
unsigned keyOf(const std::string& name)
{
    const std::string word = lower(name);
    // The virtual key of a letter or digit is its upper-case ASCII code, so "a" gives 0x41.
    if (word.size() == 1 && std::isalnum(static_cast<unsigned char>(word[0])))
        return static_cast<unsigned>(std::toupper(static_cast<unsigned char>(word[0])));
    // "F4" gives 0x70 + 3 = 0x73. A lone "f" was already taken as the letter, and "f13" fails the
    // range below and ends as 0.
    if (word.size() >= 2 && word.size() <= 3 && word[0] == 'f' && std::isdigit(static_cast<unsigned char>(word[1])) &&
        (word.size() == 2 || std::isdigit(static_cast<unsigned char>(word[2])))) {
        const int number = word.size() == 2 ? word[1] - '0' : (word[1] - '0') * 10 + (word[2] - '0');
        if (number >= 1 && number <= 12)
            return firstFunctionKey + static_cast<unsigned>(number - 1);
    }
    for (const NamedKey& named : systemKeys) {
        if (word == named.name)
            return named.key;
    }
    return 0;
}

// F12 is refused with any modifiers; the other entries need exactly theirs. Ctrl+Alt+Tab therefore
// passes here and meets the AltGr refusal instead.
bool keptByWindows(unsigned modifiers, unsigned key)
{
    if (key == debuggerKey)
        return true;
    for (const KeptCombination& kept : keptCombinations) {
        if (kept.modifiers == modifiers && kept.key == key)
            return true;
    }
    return false;
}

KeyCombination refused(const std::string& text, const std::string& why)
{
    return KeyCombination{false, 0, "'" + text + "': " + why};
}

} // namespace

KeyCombination parseKeyCombination(const std::string& text)
{
    // One empty part to begin with keeps back() valid, even for empty text. Blanks are not
    // trimmed, so "Ctrl + A" is refused.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '+')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    const char* written = "write a key as Ctrl+Shift+A: Ctrl or Alt, maybe Shift, and a letter, a digit or F1 to F11";
    unsigned modifiers = 0;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::string word = lower(parts[i]);
        const unsigned bit = word == "ctrl" ? hotkeyControl : word == "shift" ? hotkeyShift : word == "alt" ? hotkeyAlt : 0;
        // An empty part, as in "Ctrl++A", has no bit either, and a modifier written twice is
        // refused.
        if (bit == 0 || (modifiers & bit) != 0)
            return refused(text, written);
        modifiers |= bit;
    }
    const unsigned key = keyOf(parts.back());
    if (key == 0)
        return refused(text, written);
    if (keptByWindows(modifiers, key))
        return refused(text, "Windows keeps this key for itself");
    if ((modifiers & (hotkeyControl | hotkeyAlt)) == (hotkeyControl | hotkeyAlt))
        return refused(text, "Ctrl+Alt is AltGr on many keyboards, which types characters with it; use Ctrl+Shift");
    if ((modifiers & (hotkeyControl | hotkeyAlt)) == 0)
        return refused(text, "Windows takes a shortcut key only with Ctrl or Alt");
    // Keys such as Ctrl+Tab get this far: keyOf knows them and no kept combination matches.
    if (key == escapeKey || key == tabKey || key == spaceKey)
        return refused(text, written);
    // The shift binds tighter than the or: Ctrl+Shift+A is 0x41 | 0x03 << 8 = 0x0341.
    return KeyCombination{true, static_cast<std::uint16_t>(key | modifiers << 8), std::string()};
}

std::string keyCombinationText(std::uint16_t hotkey)
{
    const unsigned key = hotkey & 0xFFu;
    const unsigned modifiers = hotkey >> 8;
    std::string text;
    if (modifiers & hotkeyControl)
        text += "Ctrl+";
    if (modifiers & hotkeyShift)
        text += "Shift+";
    if (modifiers & hotkeyAlt)
        text += "Alt+";
    // Must come before the isalnum test, since 0x70, the code of F1, is also the ASCII code of
    // "p".
    if (key >= firstFunctionKey && key < firstFunctionKey + 12)
        return text + "F" + std::to_string(key - firstFunctionKey + 1);
    if (std::isalnum(static_cast<int>(key)))
        return text + static_cast<char>(key);
    // A hot key read from a link can hold any code; Esc, 0x1B, reads "key 27".
    return text + "key " + std::to_string(key);
}

std::uint16_t ctrlShiftLetter(char letter)
{
    return static_cast<std::uint16_t>(static_cast<unsigned>(std::toupper(static_cast<unsigned char>(letter))) |
                                      (hotkeyControl | hotkeyShift) << 8);
}
