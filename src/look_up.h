// What the tool finds out before it asks anything: the file, its kept
// original and their folder, so that nothing is asked about a change that
// cannot happen, and a preview can say what the change would meet. It reads
// no file's bytes; a restore's look before its question reads both files
// (rewrite.h).
#pragma once

#include "argument.h"
#include "database_file.h"
#include "rules.h"

// Refuses a standard stream that leads into any of the names, before
// anything is written, the usage text among it; where a shell's `>` has
// emptied the file or its kept original, says so and what way back there
// is. False after printing why.
bool streamsLeadElsewhere(const FileNames& names);

// What a request needs of the folder, as its arguments have it.
Needs needsOf(const Arguments& arguments);

// Looks up what the request needs, in the folder that names gives the names
// of, namesLike being as findFileNames returned it. Returns false after
// printing the message of what stands in its way, and on a terminal what to
// do.
bool lookUp(const Needs& needs, const FileNames& names, int namesLike, LookedUp& found);

// Before the question, on the terminal: what the look-up found that a person
// would otherwise not know, and what the tool made of the arguments.
void tellBeforeTheQuestion(const Arguments& arguments, const FileNames& names, const LookedUp& found);
