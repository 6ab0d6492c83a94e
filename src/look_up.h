// What the tool finds out before it asks anything: the file, its kept
// original and their folder, looked up without opening any of them, so that
// nothing is asked about a change that cannot happen, and a preview can say
// what the change would meet.
#pragma once

#include "argument.h"
#include "database_file.h"
#include "kept_original.h"
#include "platform/files.h"

// What a request needs of the folder, as its arguments have it.
struct Needs {
    bool preview;        // it only reads: what only a write would meet is told, not refused
    bool restore;        // the kept original is read, and a file of any length put back
    bool keepsOriginal;  // a change keeps the original where none is kept yet
};
Needs needsOf(const Arguments& arguments);

// What stands in the way of the write alone, which a preview tells after its
// report and anything else refuses before the question.
enum class Obstacle {
    kNone,
    kNotWritable,         // the file may not be written; error is why
    kKeptUnusable,        // something that is no kept original has its name
    kKeptNotLookedUp,     // the kept name could not be looked up; error is why
    kKeptNotMade,         // the folder takes no new file; error is why
    kFolderNotReadable,   // the folder cannot be read, and so the copy not synced
    kTemporaryIsAFolder,  // a folder has the temporary's name
};

struct LookedUp {
    char name[kNameRoom];  // the file's name as the folder has it
    char kept[kNameRoom];  // its kept original's
    FileEntry database;
    KeptEntry keptOriginal;  // what the kept name holds
    bool keepsOriginal;      // a change is to keep the original, which is not kept yet
    Obstacle obstacle;       // the first that a preview met, kNone when none
    int error;               // with the obstacle, the system's error number
};

// Looks up what the request needs. Returns false after printing the
// message of what stands in its way, and on a terminal what to do.
bool lookUp(const Needs& needs, LookedUp& found);

// Prints the message of the obstacle that found holds, and on a terminal
// what to do: as the look-up refuses it, and after a preview's report.
void tellObstacle(const LookedUp& found);
