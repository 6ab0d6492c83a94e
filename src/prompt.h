// What the tool asks at the console: the last question before the file is
// touched, and a key before a console window that closes at exit goes.
#pragma once

#include "look_up.h"

// Y pressed alone agrees; N, Escape, Ctrl-Z and Ctrl-C refuse; any other key,
// and a Y in a paste, is ignored. False after printing why not.
bool confirmChange(int ratioPercent, const FileNames& names, const LookedUp& found);

// Says that the kept original is to be put back over the file, with its
// values at ratioPercent of the kept ones, and asks as confirmChange does.
bool confirmRestore(const char* name, const char* kept, int ratioPercent);

// Where the window closes as the tool ends: waits for a key pressed once the
// last lines could be read.
void holdClosingConsoleForAKey();
