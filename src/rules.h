// The rule book: what stops a request, asked before the question and under the lock, told by advice.h.
#pragma once

#include <cstdint>

#include "journal.h"
#include "kept_original.h"
#include "platform/files.h"

// What a request needs of the folder, as its arguments have it.
struct Needs {
    bool preview;        // it only reads: what only a write would meet is told, not refused
    bool restore;        // the kept original is read, and a file of any length put back
    bool keepsOriginal;  // a change keeps the original where none is kept yet
};

// What stops every request, then what stops the write alone, which a preview tells after its report.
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
    kKeptTaken,              // another user took the kept name after a question that promised the copy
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

// A preview tells these after its report, and goes on to make it.
bool stopsTheWriteAlone(Problem problem);

// As mayBeRead has it, to show for a preview, else to put back.
Problem problemOfTheKeptToRestore(const Needs& needs, KeptState state);

// By its entry, or by what was loaded; a restore takes any, however short.
Problem problemOfTheFile(const Needs& needs, EntryKind kind, std::uint64_t size, int namesLike);

// What the kept name holds, for a change that keeps as keeping says: kNone
// where the change may go on, with a copy to make where makesTheKeptCopy.
Problem problemOfTheKeptName(KeptState state, Keeping keeping);
bool makesTheKeptCopy(KeptState state, Keeping keeping);
