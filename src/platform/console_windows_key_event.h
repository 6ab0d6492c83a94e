// A Windows key event's fields as the key readKey gives, testable anywhere.
#pragma once

#include "console.h"

// Bits of the event's control key state, as the console reports them.
constexpr unsigned kRightAltPressed = 0x0001;
constexpr unsigned kLeftAltPressed = 0x0002;
constexpr unsigned kRightCtrlPressed = 0x0004;
constexpr unsigned kLeftCtrlPressed = 0x0008;

// False for a release, a modifier or lock key alone, or the input method; character is UTF-16, or 0.
bool keyPressOf(bool keyDown, int virtualKey, int character, unsigned controlKeyState, Key& key);
