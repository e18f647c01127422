// A shortcut key as the user writes it ("Ctrl+Shift+A") and as a shell
// link stores it: the virtual-key code in the low byte, the modifiers in
// the high one.
#pragma once

#include <cstdint>
#include <string>

// The modifier bits of a shell link's hot key.
const unsigned hotkeyShift = 0x01;
const unsigned hotkeyControl = 0x02;
const unsigned hotkeyAlt = 0x04;

struct KeyCombination {
    bool valid;
    std::uint16_t hotkey; // virtual key | modifiers << 8
    std::string problem;  // why it cannot be a shortcut key, when it cannot
};

// Modifiers Ctrl, Shift and Alt (any order, any letter case) and one key,
// joined by '+': a letter, a digit or F1 to F11. Windows honours a
// shortcut key only with Ctrl or Alt; Ctrl and Alt together are refused,
// since many keyboards type characters with them (AltGr); and so are the
// keys Windows keeps for itself (F12, Alt+F4, Alt+Tab, Ctrl+Esc and the
// like).
KeyCombination parseKeyCombination(const std::string& text);

// The hot key as the user writes it, modifiers in the order Ctrl, Shift,
// Alt: "Ctrl+Shift+A".
std::string keyCombinationText(std::uint16_t hotkey);

// The default key of a letter: Ctrl+Shift and the letter.
std::uint16_t ctrlShiftLetter(char letter);
