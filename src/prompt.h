// What the tool asks at the console: the last question before the file is
// touched, and a key before a console window that closes at exit goes.
#pragma once

#include "look_up.h"

// Says what is about to happen to the file, urges a backup, says where the
// original is kept as the look-up found it, and waits for a key: Y pressed
// alone agrees; N, Escape, Ctrl-Z and Ctrl-C refuse; every other key, and a
// Y that comes with other input, is ignored. Returns true when the user
// agreed, false after printing why not.
bool confirmChange(int ratioPercent, const FileNames& names, const LookedUp& found);

// Says that the kept original is to be put back over the file, with its
// values at ratioPercent of the kept ones, and asks as confirmChange does.
bool confirmRestore(const char* name, const char* kept, int ratioPercent);

// Where the console window closes as the tool ends, as after a double-click
// in Explorer, says so and waits for any key pressed once the last lines
// could be read, a second after they are shown; ends at once when no key
// can be read. Elsewhere does nothing.
void holdClosingConsoleForAKey();
