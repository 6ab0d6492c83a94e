#include "key_event.h"

#include "pc_keys.h"

namespace {

// Virtual-key codes of the keys the answer ignores or treats apart.
constexpr int kVkShift = 0x10, kVkControl = 0x11, kVkMenu = 0x12, kVkPause = 0x13, kVkCapital = 0x14;
constexpr int kVkEscape = 0x1B, kVkLeftWin = 0x5B, kVkRightWin = 0x5C, kVkApps = 0x5D;
constexpr int kVkNumLock = 0x90, kVkScroll = 0x91, kVkLeftShift = 0xA0, kVkRightMenu = 0xA5;

bool isModifierAlone(int virtualKey) {
    return virtualKey == kVkShift || virtualKey == kVkControl || virtualKey == kVkMenu ||
           virtualKey == kVkCapital || virtualKey == kVkLeftWin || virtualKey == kVkRightWin ||
           virtualKey == kVkApps || virtualKey == kVkNumLock || virtualKey == kVkScroll ||
           virtualKey == kVkPause || (virtualKey >= kVkLeftShift && virtualKey <= kVkRightMenu);
}

Modifier modifierOf(unsigned state) {
    if (state & (kLeftCtrlPressed | kRightCtrlPressed)) return Modifier::kCtrl;
    if (state & (kLeftAltPressed | kRightAltPressed)) return Modifier::kAlt;
    if (state & kShiftPressed) return Modifier::kShift;
    return Modifier::kPlain;
}

// The PC code of a key without a character, from its scan code.
int codeWithoutCharacter(int scanCode, Modifier modifier) {
    if (scanCode >= 59 && scanCode <= 68) return functionKeyCode(scanCode - 58, modifier);
    if (scanCode == 87 || scanCode == 88) return functionKeyCode(scanCode - 76, modifier);
    static const struct {
        int scanCode;
        EditingKey key;
    } cursorBlock[] = {
        {71, EditingKey::kHome},   {72, EditingKey::kUp},       {73, EditingKey::kPageUp},
        {75, EditingKey::kLeft},   {77, EditingKey::kRight},    {79, EditingKey::kEnd},
        {80, EditingKey::kDown},   {81, EditingKey::kPageDown}, {82, EditingKey::kInsert},
        {83, EditingKey::kDelete},
    };
    for (const auto& entry : cursorBlock) {
        if (entry.scanCode == scanCode) return editingKeyCode(entry.key, modifier);
    }
    return scanCode;  // the Convert key of a Japanese keyboard gives 121, and so on
}

}  // namespace

int keyEventCodes(bool keyDown, int virtualKey, int scanCode, int character, unsigned controlKeyState,
                  int& secondCode) {
    secondCode = -1;
    if (!keyDown || isModifierAlone(virtualKey)) return kNotAKeyPress;
    if (virtualKey == kVkEscape) return 27;  // even where the console gives it no character

    bool alt = (controlKeyState & (kLeftAltPressed | kRightAltPressed)) != 0;
    bool ctrl = (controlKeyState & (kLeftCtrlPressed | kRightCtrlPressed)) != 0;
    if (character != 0 && !(alt && !ctrl)) return character;  // Ctrl with Alt is AltGr: a character

    secondCode = alt && character != 0 ? altKeyCode(scanCode)
                                       : codeWithoutCharacter(scanCode, modifierOf(controlKeyState));
    return 0;
}
