// What the tool does to the file once it may: the change, on one handle held
// against other runs, with its original kept first; the restore of that
// original; and the preview, which changes nothing. The tool, its benchmark,
// its fuzzer and its allocation test all run these paths.
#pragma once

// Rewrites the file at ratioPercent, keeping its original first unless told
// not to, and reports success. Returns false after printing the one message
// of a failure; the file is then as it was, unless a write failed part-way.
bool rewriteDatabase(int ratioPercent, bool keepTheOriginal);

// Puts the kept original back over the file, at its length, with a report
// of the values now in the file and those put back. Returns false after
// printing the one message of a failure.
bool restoreDatabase();

// Reports what a change at ratioPercent would print, and changes nothing;
// writeFailure is what a change would meet in writing the file, 0 when
// nothing. Returns false after printing the one message of a failure.
bool previewDatabase(int ratioPercent, int writeFailure);
