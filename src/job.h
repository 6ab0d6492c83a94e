// The change itself, once the user has agreed: the file loaded, rescaled with
// its report, and saved, on one handle held against other runs, with
// interrupts held back while it is written. The tool, its benchmark, its
// fuzzer and its allocation test all run this one path.
#pragma once

#include "database.h"

// Rewrites the file at ratioPercent and reports success. Returns false after
// printing the one message of a failure; the file is then as it was, unless
// a write failed part-way.
bool rewriteDatabase(DatabaseImage& image, int ratioPercent);
