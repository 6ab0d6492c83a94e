// What the tool finds out before it asks anything: the file, its kept
// original and their folder, so that nothing is asked about a change that
// cannot happen, and a preview can say what the change would meet. It reads
// no file's bytes; a restore's look before its question reads both files
// (rewrite.h).
#pragma once

#include "argument.h"
#include "database_file.h"
#include "journal.h"
#include "kept_original.h"
#include "platform/files.h"

// Refuses a standard stream that leads into any of the names, before
// anything is written, the usage text among it; where a shell's `>` has
// emptied the file or its kept original, says so and what way back there
// is. False after printing why.
bool streamsLeadElsewhere(const FileNames& names);

// What a request needs of the folder, as its arguments have it.
struct Needs {
    bool preview;        // it only reads: what only a write would meet is told, not refused
    bool restore;        // the kept original is read, and a file of any length put back
    bool keepsOriginal;  // a change keeps the original where none is kept yet
};
Needs needsOf(const Arguments& arguments);

// What the look-up found in the way, the first of it: what stops every
// request, a preview's among them; then what stops the write alone, which a
// preview tells after its report and anything else refuses before the
// question.
enum class Problem {
    kNone,
    kLookUpFailed,     // the file could not be looked up; error is why
    kMissing,          // no file of the name, nor one that is it but for case
    kSeveralNames,     // several that are it but for case, and none of exactly its name
    kFolder,           // a folder of the name
    kLinkNotFollowed,  // a symbolic link on the way that is not followed
    kNotAFile,         // a FIFO, a device or a socket
    kTooLarge,
    kTooShort,
    kNotReadable,    // error is why
    kKeptToRestore,  // no kept original that a restore may put back, as the kept state says
    // What stops the write alone:
    kNotWritable,            // error is why, as when no more files could be opened for the write
    kSizeLimit,              // a limit on the size of the files this process writes; error is why
    kOtherNames,             // the file has a second name that another user could have made
    kKeptWritableByOthers,   // the kept original to put back, which someone else may write
    kKeptState,              // something that is no kept original has its name, or it cannot be looked up
    kKeptNotMade,            // the folder takes no new file; error is why
    kFolderNotReadable,      // the folder cannot be read, and so the copy not synced; error is why
    kTemporaryIsAFolder,     // a folder has the temporary's name
    kTemporaryNotRemovable,  // a leftover temporary that the player may not remove
    kNoRoomForTheCopy,       // the disk has no room for the kept copy
    kNoRoomForTheRestore,    // nor for what a restore adds to the file
};

struct LookedUp {
    FileEntry database;
    FileEntry folder;        // the current folder
    KeptEntry keptOriginal;  // what the kept name holds
    FileEntry leftover;      // what the temporary's name holds, where the original is to be kept
    bool keepsOriginal;      // a change is to keep the original, which is not kept yet
    JournalState journal;    // what the journal's name holds, where nothing has settled it yet
    bool keepsJournal;       // a write can keep its journal: its name is free and the folder takes it
    Problem problem;         // with a preview, the first of the write, kNone when none
    int error;               // with the problem, the system's error number
};

// Looks up what the request needs, in the folder that names gives the names
// of, namesLike being as findFileNames returned it. Returns false after
// printing the message of what stands in its way, and on a terminal what to
// do.
bool lookUp(const Needs& needs, const FileNames& names, int namesLike, LookedUp& found);

// Prints the message of the problem that found holds, and on a terminal what
// to do: as the look-up refuses it, and after a preview's report.
void tellProblem(const FileNames& names, const LookedUp& found);

// Before the question, on the terminal: what the look-up found that a person
// would otherwise not know, and what the tool made of the arguments.
void tellBeforeTheQuestion(const Arguments& arguments, const FileNames& names, const LookedUp& found);

// A preview's last words: that nothing was changed, and what a change or a
// restore with the same options would meet, as that would tell it.
void endPreview(const FileNames& names, const LookedUp& found);
