// What the tool finds out before it asks anything, reading no file's bytes,
// so that nothing is asked about a change that cannot happen.
#pragma once

#include "argument.h"
#include "database_file.h"
#include "rules.h"

// Before anything is written, the usage among it: a stream into one of the
// names is refused, with what a shell's `>` emptied and the way back.
bool streamsLeadElsewhere(const FileNames& names);

// What a request needs of the folder, as its arguments have it.
Needs needsOf(const Arguments& arguments);

// False after telling what stands in the way; namesLike as findFileNames gave it.
bool lookUp(const Needs& needs, const FileNames& names, int namesLike, LookedUp& found);

// Before the question, on the terminal: what the look-up found that a person
// would otherwise not know, and what the tool made of the arguments.
void tellBeforeTheQuestion(const Arguments& arguments, const FileNames& names, const LookedUp& found);
