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
    kNotWritable,            // the file may not be written; error is why
    kKeptState,              // the kept name holds no kept original, or cannot be looked up
    kKeptNotMade,            // the folder takes no new file; error is why
    kFolderNotReadable,      // the folder cannot be read, and so the copy not synced
    kTemporaryIsAFolder,     // a folder has the temporary's name
    kTemporaryNotRemovable,  // a leftover temporary that the player may not remove
    kNoRoomForTheCopy,       // the disk has no room for the kept copy
    kNoRoomForTheRestore,    // nor for what a restore adds to the file
};

struct LookedUp {
    char name[kNameRoom];  // the file's name as the folder has it
    char kept[kNameRoom];  // its kept original's
    FileEntry database;
    FileEntry folder;        // the current folder
    KeptEntry keptOriginal;  // what the kept name holds
    FileEntry leftover;      // what the temporary's name holds, where the original is to be kept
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
