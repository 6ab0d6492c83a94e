// A Windows console key event, given as its plain fields, turned into the key
// readKey delivers; kept apart from the console calls so that it can be
// tested anywhere.
#pragma once

#include "console.h"

// Bits of the event's control key state, as the console reports them.
constexpr unsigned kRightAltPressed = 0x0001;
constexpr unsigned kLeftAltPressed = 0x0002;
constexpr unsigned kRightCtrlPressed = 0x0004;
constexpr unsigned kLeftCtrlPressed = 0x0008;

// Sets key to the key that the event presses and returns true; returns false
// for an event that presses none: a release, Shift, Ctrl, Alt or a lock key
// pressed alone, or the input method at work. character is the event's UTF-16 character, 0 when it has none.
bool keyPressOf(bool keyDown, int virtualKey, int character, unsigned controlKeyState, Key& key);
