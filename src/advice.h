// The one teller: what the rule book or the command line refuses, its message and on a terminal what to do.
#pragma once

#include "argument.h"
#include "database_file.h"
#include "rules.h"

// The message of found's problem, and on a terminal what to do: as the look-up refuses, and after a preview.
void tellProblem(const FileNames& names, const LookedUp& found);

// A preview's last words: nothing was changed, and what the write with the same options would meet.
void endPreview(const FileNames& names, const LookedUp& found);

// The usage, as no percentage for a change gets it.
void tellUsage();

// Says what is wrong with the command line, and on a terminal what to do.
void tellArgumentProblem(ArgumentProblem problem, const Arguments& arguments);
