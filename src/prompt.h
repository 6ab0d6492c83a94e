// What the tool asks: the last question before the file is touched, and a key before a closing window goes.
#pragma once

#include "look_up.h"

// Y alone agrees; N, Escape, Ctrl-Z, Ctrl-C refuse; other keys and a pasted Y are ignored; false once told.
bool confirmChange(int ratioPercent, const FileNames& names, const LookedUp& found);

// Says the kept original goes back over the file, its values at ratioPercent; asks as confirmChange does.
bool confirmRestore(const char* name, const char* kept, int ratioPercent);

// Where the window closes as the tool ends: waits for a key pressed once the last lines could be read.
void holdClosingConsoleForAKey();
