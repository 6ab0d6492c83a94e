// The original kept beside the file, "<name>.orig": the file as the tool
// first found it in its folder, made before the first change and never
// replaced or written again, so that `kelvaro --restore` can put it back.
#pragma once

#include "database_file.h"
#include "outcome.h"
#include "platform/files.h"

// What is kept beside the file under that name.
enum class KeptState {
    kAbsent,          // nothing: a change keeps the original
    kKept,            // a kept original, which the player may trust
    kNotTrusted,      // a file that could be one, but that another user could have put there or changed
    kOthersMayWrite,  // the player's own, which someone else may write: looked at, never put back
    kOtherNames,      // one with a second name, which whoever made that name could have written
    kUnusable,        // something else: a folder, a link, a device, a file of a size
                      // no database has, or the file itself under a second name
    kFailed,          // the system could not tell, as on a failing disk
};

// What the kept original's name holds beside the file described by
// database, looked up as lookUpEntry does, and judged by trustOf. The tool's
// own temporary, left as a second name of it by a cut-off run, is no other
// name.
struct KeptEntry {
    KeptState state;
    FileEntry entry;
    int failure;  // with kFailed, the system's error number
};
KeptEntry lookUpKeptOriginal(const FileNames& names, const FileEntry& database);

// The kept original beside the open file, as it is now; database is set to
// the open file's description.
KeptEntry lookUpKeptBeside(const DatabaseFile& file, FileEntry& database);

// What the kept original is wanted for, which decides what its state tells.
enum class KeptUse {
    kRestore,  // to be put back
    kKeep,     // its name, to keep the original under
};

// Prints the message of a state that stops the use, and on a terminal
// what to do.
void tellKeptState(const KeptEntry& kept, const char* keptName, KeptUse use);

// Under the file's lock, before anything is written: refuses a standard
// stream into the file, its kept original, the journal or a leftover
// temporary, by identity; removes the leftovers, never through a link.
// False after printing why; a removal that fails is passed over.
bool readyTheNamesForAWrite(const DatabaseFile& file, const FileEntry& database);

// How a change keeps the original, as its question told it.
enum class Keeping {
    kNothing,      // --no-backup
    kWhereNoneIs,  // something had the kept name before the question, and what it is decides
    kAsPromised,   // the question said that the original is kept: a change without it stops
};

// Keeps the loaded image as the original, where nothing has the kept name:
// whole under the temporary, writable by the player alone, synced, then
// named without replacing anything, with interrupts held until then. A
// failure leaves nothing of the attempt, after its message and what to do.
Outcome keepOriginal(const DatabaseFile& file, const DatabaseImage& image);

// Before the question: reads the kept original beside the file into image,
// opened as it is, never through a link and never waiting on a FIFO, and
// refuses anything that is no kept original the player may trust or look
// at, or that changed while it was read. Returns false after printing the
// one message of a failure.
bool loadKeptOriginal(const DatabaseFile& file, DatabaseImage& image);

// After the question: true when the kept original beside the file, opened
// and judged as loadKeptOriginal opens and judges it, holds exactly the
// bytes that seen holds, as loadKeptOriginal read them before the question.
// Returns false after printing why not.
bool keptOriginalIsAsSeen(const DatabaseFile& file, const DatabaseImage& seen);

// Says on the terminal where the original of the file described is kept
// and how to put it back, when it is kept: after a change, and after a
// write of the file that failed.
void tellWhereTheOriginalIs(const FileNames& names, const FileEntry& database);
