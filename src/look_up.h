// What the tool finds out before it asks, reading no file's bytes, so it asks of no change that cannot be.
#pragma once

#include "argument.h"
#include "database_file.h"
#include "rules.h"

// Before anything, usage too: a stream into a name is refused, with what `>` emptied and the way back.
bool streamsLeadElsewhere(const FileNames& names);

// What a request needs of the folder, as its arguments have it.
Needs needsOf(const Arguments& arguments);

// False after telling what stands in the way; namesLike as findFileNames gave it.
bool lookUp(const Needs& needs, const FileNames& names, int namesLike, LookedUp& found);

// Before the question, on the terminal: what a person would not know of the look-up and of the arguments.
void tellBeforeTheQuestion(const Arguments& arguments, const FileNames& names, const LookedUp& found);
