#include "console_windows_key_event.h"

namespace {

// Virtual-key codes of the keys that press nothing alone, and of Escape.
constexpr int kVkShift = 0x10, kVkControl = 0x11, kVkMenu = 0x12, kVkPause = 0x13, kVkCapital = 0x14;
constexpr int kVkEscape = 0x1B, kVkLeftWin = 0x5B, kVkRightWin = 0x5C, kVkApps = 0x5D;
constexpr int kVkNumLock = 0x90, kVkScroll = 0x91, kVkLeftShift = 0xA0, kVkRightMenu = 0xA5;
// What the input method sends as it composes and before it commits: nothing a terminal would send.
constexpr int kVkProcessKey = 0xE5;

bool isModifierAlone(int virtualKey) {
    return virtualKey == kVkShift || virtualKey == kVkControl || virtualKey == kVkMenu ||
           virtualKey == kVkCapital || virtualKey == kVkLeftWin || virtualKey == kVkRightWin ||
           virtualKey == kVkApps || virtualKey == kVkNumLock || virtualKey == kVkScroll ||
           virtualKey == kVkPause || (virtualKey >= kVkLeftShift && virtualKey <= kVkRightMenu);
}

}  // namespace

bool keyPressOf(bool keyDown, int virtualKey, int character, unsigned controlKeyState, Key& key) {
    if (!keyDown || isModifierAlone(virtualKey)) return false;
    if (virtualKey == kVkProcessKey && character == 0) return false;
    bool alt = (controlKeyState & (kLeftAltPressed | kRightAltPressed)) != 0;
    bool ctrl = (controlKeyState & (kLeftCtrlPressed | kRightCtrlPressed)) != 0;
    if (virtualKey == kVkEscape) {
        key = {KeyKind::kCharacter, kEscape, false};  // even where the console gives it no character
    } else if (character != 0 && !(alt && !ctrl)) {
        key = {KeyKind::kCharacter, character, false};  // Ctrl with Alt is AltGr: a character
    } else {
        key = {KeyKind::kWithoutCharacter, 0, false};
    }
    return true;
}
