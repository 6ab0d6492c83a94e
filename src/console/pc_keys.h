// The codes the PC console gives keys without a character, as the second of
// the two codes such a key arrives as.
#pragma once

enum class Modifier { kPlain, kShift, kAlt, kCtrl };

enum class EditingKey { kHome, kUp, kPageUp, kLeft, kRight, kEnd, kDown, kPageDown, kInsert, kDelete };

// Function key 1 to 12 with a modifier: F1 is 59, Shift+F6 89, Ctrl+F12 138.
int functionKeyCode(int number, Modifier modifier);

// A key of the cursor block; Shift gives the plain codes.
int editingKeyCode(EditingKey key, Modifier modifier);

// Alt with a key of the main block, given by its scan code: letters give the
// scan code itself (Alt+Y 21), the digit row 120 onwards (Alt+2 121).
int altKeyCode(int scanCode);
