// Windows console key events, as plain fields, against the codes the PC
// console gives: checked on every platform.
#include <gtest/gtest.h>

#include "console/key_event.h"

namespace {

// A key that types gives its character first and -1 second. A function or arrow key gives 0 first
// and a code second that depends on the modifier: F6 has scan code 64, and Shift gives 89 (64 +
// 25), Ctrl 99 (64 + 35) and Alt 109 (64 + 45).
TEST(KeyEvent, TurnsConsoleEventsIntoCodes) {
    // The AltGr row joins Ctrl and Alt with |, and there the character wins over the Alt code: the
    // key for 2 gives '@' and not 121.
    const unsigned kShift = kShiftPressed, kCtrl = kLeftCtrlPressed, kAlt = kLeftAltPressed;
    const struct {
        const char* what;
        bool down;
        int virtualKey, scanCode, character;
        unsigned state;
        // first is the return value and second what the call leaves in its last argument, which is
        // -1 for an event that is no key press too.
        int first, second;
    } cases[] = {
        {"y", true, 0x59, 21, 'y', 0, 'y', -1},
        {"Shift+Y", true, 0x59, 21, 'Y', kShift, 'Y', -1},
        {"n", true, 0x4E, 49, 'n', 0, 'n', -1},
        {"Ctrl-C", true, 0x43, 46, 3, kCtrl, 3, -1},
        {"Ctrl-Z", true, 0x5A, 44, 26, kCtrl, 26, -1},
        {"Escape", true, 0x1B, 1, 27, 0, 27, -1},
        {"Escape without a character", true, 0x1B, 1, 0, 0, 27, -1},
        {"Enter", true, 0x0D, 28, 13, 0, 13, -1},
        {"a kana from the IME", true, 0xE5, 0, 0x3042, 0, 0x3042, -1},
        {"release of y", false, 0x59, 21, 'y', 0, kNotAKeyPress, -1},
        {"Shift alone", true, 0x10, 42, 0, kShift, kNotAKeyPress, -1},
        {"Ctrl alone", true, 0x11, 29, 0, kCtrl, kNotAKeyPress, -1},
        {"Alt alone", true, 0x12, 56, 0, kAlt, kNotAKeyPress, -1},
        {"Caps Lock", true, 0x14, 58, 0, 0, kNotAKeyPress, -1},
        {"F1", true, 0x70, 59, 0, 0, 0, 59},
        {"F10", true, 0x79, 68, 0, 0, 0, 68},
        {"F11", true, 0x7A, 87, 0, 0, 0, 133},
        {"F12", true, 0x7B, 88, 0, 0, 0, 134},
        {"Shift+F6", true, 0x75, 64, 0, kShift, 0, 89},
        {"Ctrl+F6", true, 0x75, 64, 0, kCtrl, 0, 99},
        {"Alt+F6", true, 0x75, 64, 0, kAlt, 0, 109},
        {"Up", true, 0x26, 72, 0, 0, 0, 72},
        {"Shift+Up", true, 0x26, 72, 0, kShift, 0, 72},
        {"Ctrl+Left", true, 0x25, 75, 0, kCtrl, 0, 115},
        {"Alt+Down", true, 0x28, 80, 0, kAlt, 0, 160},
        {"Delete", true, 0x2E, 83, 0, 0, 0, 83},
        {"Alt+Y", true, 0x59, 21, 'y', kAlt, 0, 21},
        {"Alt+2", true, 0x32, 3, '2', kAlt, 0, 121},
        {"AltGr+2 (Ctrl+Alt) types a character", true, 0x32, 3, '@', kCtrl | kAlt, '@', -1},
        {"Convert", true, 0x1C, 121, 0, 0, 0, 121},
        {"Non-convert", true, 0x1D, 123, 0, 0, 0, 123},
    };
    for (const auto& c : cases) {
        // No row expects -7, so a call that leaves second unwritten fails the check below.
        int second = -7;
        EXPECT_EQ(keyEventCodes(c.down, c.virtualKey, c.scanCode, c.character, c.state, second), c.first)
            << c.what;
        EXPECT_EQ(second, c.second) << c.what;
    }
}

}  // namespace
