// A Windows console key event, given as its plain fields, turned into the
// codes readKey delivers; kept apart from the console calls so that it can
// be tested anywhere.
#pragma once

// What keyEventCodes returns for an event that is no key press to deliver:
// a key release, or Shift, Ctrl, Alt or a lock key pressed alone.
constexpr int kNotAKeyPress = -2;

// Bits of the event's control key state, as the console reports them.
constexpr unsigned kRightAltPressed = 0x0001;
constexpr unsigned kLeftAltPressed = 0x0002;
constexpr unsigned kRightCtrlPressed = 0x0004;
constexpr unsigned kLeftCtrlPressed = 0x0008;
constexpr unsigned kShiftPressed = 0x0010;

// The first code of the key; for a key without a character that is 0, and
// secondCode receives the PC console's code for the key (otherwise -1).
// character is the event's UTF-16 character, 0 when it has none.
int keyEventCodes(bool keyDown, int virtualKey, int scanCode, int character, unsigned controlKeyState,
                  int& secondCode);
