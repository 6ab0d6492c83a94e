// The last question before the file is touched.
#pragma once

// Says what is about to happen, urges a backup and waits for a key: Y agrees;
// N, Escape, Ctrl-Z and Ctrl-C refuse; every other key is ignored. Returns
// true when the user agreed, false after printing why not.
bool confirmChange(int ratioPercent);
