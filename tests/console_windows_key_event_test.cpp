// Windows console key events, as plain fields, against the key each one
// presses: checked on every platform.
#include <gtest/gtest.h>

#include "platform/console_windows_key_event.h"

namespace {

// Runs each row of the table through keyPressOf and compares the returned flag and the Key it
// fills in. A new kind of event needs only a new row.
TEST(KeyEvent, PressesACharacterAKeyWithoutOneOrNothing) {
    const unsigned kShift = 0x0010, kCtrl = kLeftCtrlPressed, kAlt = kLeftAltPressed;
    // kNothing stands for a false return; the other two expect true and differ in the kind left in
    // the key.
    enum Pressed { kNothing, kWithout, kCharacter };
    const struct {
        const char* what;
        bool down;
        // A character of 0 means the event brought none, as for F1 or Shift alone.
        int virtualKey, character;
        // Modifiers can decide the outcome: '2' with Alt alone is a key without a character, while
        // '@' with Ctrl and Alt together is typed.
        unsigned state;
        Pressed pressed;
        // Differs from the character passed in just for Escape without one: 0 goes in, 27 is
        // expected.
        int expected;  // the character, when one is typed
    } cases[] = {
        {"y", true, 0x59, 'y', 0, kCharacter, 'y'},
        {"Shift+Y", true, 0x59, 'Y', kShift, kCharacter, 'Y'},
        {"n", true, 0x4E, 'n', 0, kCharacter, 'n'},
        {"Ctrl-C", true, 0x43, 3, kCtrl, kCharacter, 3},
        {"Ctrl-Z", true, 0x5A, 26, kCtrl, kCharacter, 26},
        {"Escape", true, 0x1B, 27, 0, kCharacter, 27},
        {"Escape without a character", true, 0x1B, 0, 0, kCharacter, 27},
        {"Enter", true, 0x0D, 13, 0, kCharacter, 13},
        {"a kana from the IME", true, 0xE5, 0x3042, 0, kCharacter, 0x3042},
        {"the IME at work, before what it commits", true, 0xE5, 0, 0, kNothing, 0},
        {"AltGr+2 (Ctrl+Alt) types a character", true, 0x32, '@', kCtrl | kAlt, kCharacter, '@'},
        {"release of y", false, 0x59, 'y', 0, kNothing, 0},
        {"Shift alone", true, 0x10, 0, kShift, kNothing, 0},
        {"Ctrl alone", true, 0x11, 0, kCtrl, kNothing, 0},
        {"Alt alone", true, 0x12, 0, kAlt, kNothing, 0},
        {"Caps Lock", true, 0x14, 0, 0, kNothing, 0},
        {"F1", true, 0x70, 0, 0, kWithout, 0},
        {"Shift+F6", true, 0x75, 0, kShift, kWithout, 0},
        {"Up", true, 0x26, 0, 0, kWithout, 0},
        {"Alt+Y", true, 0x59, 'y', kAlt, kWithout, 0},
        {"Alt+2", true, 0x32, '2', kAlt, kWithout, 0},
        {"Convert", true, 0x1C, 0, 0, kWithout, 0},
    };
    for (const auto& c : cases) {
        // Made anew for each row, so a kind or character left by an earlier row cannot satisfy the
        // checks.
        Key key{KeyKind::kNone, -1, false};
        bool pressed = keyPressOf(c.down, c.virtualKey, c.character, c.state, key);
        EXPECT_EQ(pressed, c.pressed != kNothing) << c.what;
        if (c.pressed == kCharacter) {
            EXPECT_EQ(key.kind, KeyKind::kCharacter) << c.what;
            EXPECT_EQ(key.character, c.expected) << c.what;
        } else if (c.pressed == kWithout) {
            // The character is not compared here, so the 0 in these rows' last column is unused.
            EXPECT_EQ(key.kind, KeyKind::kWithoutCharacter) << c.what;
        }
    }
}

}  // namespace
