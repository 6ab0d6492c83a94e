// The one teller: what the rule book or the command line refuses, as its
// message and, on a terminal, what to do.
#pragma once

#include "argument.h"
#include "database_file.h"
#include "rules.h"

// Prints the message of the problem that found holds, and on a terminal what
// to do: as the look-up refuses it, and after a preview's report.
void tellProblem(const FileNames& names, const LookedUp& found);

// A preview's last words: that nothing was changed, and what a change or a
// restore with the same options would meet, as that would tell it.
void endPreview(const FileNames& names, const LookedUp& found);

// The usage, as no percentage for a change gets it.
void tellUsage();

// Says what is wrong with the command line, and on a terminal what to do.
void tellArgumentProblem(ArgumentProblem problem, const Arguments& arguments);
