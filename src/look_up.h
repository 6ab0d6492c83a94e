// What the tool finds out before it asks anything: the file, its kept
// original and their folder, looked up without opening any of them, so that
// nothing is asked about a change that cannot happen.
#pragma once

#include "argument.h"
#include "database_file.h"
#include "platform/files.h"

struct LookedUp {
    char name[kNameRoom];  // the file's name as the folder has it
    char kept[kNameRoom];  // its kept original's
    FileEntry database;
    bool keepsOriginal;  // a change is to keep the original, which is not kept yet
    int writeFailure;    // what writing the file would meet, 0 when nothing
};

// Looks up what the request needs. Returns false after printing the
// message of what stands in its way, and on a terminal what to do.
bool lookUp(const Arguments& arguments, LookedUp& found);
