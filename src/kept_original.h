// The original kept as "<name>.orig" before the first change, never written again, for `--restore`.
#pragma once

#include "database_file.h"
#include "outcome.h"
#include "platform/files.h"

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

// What the kept name holds, judged by trustOf; the tool's own temporary, left by a cut-off run, is none.
struct KeptEntry {
    KeptState state;
    FileEntry entry;
    int failure;  // with kFailed, the system's error number
};
KeptEntry lookUpKeptOriginal(const FileNames& names, const FileEntry& database);

// The same beside the open file, which database is set to describe.
KeptEntry lookUpKeptBeside(const DatabaseFile& file, FileEntry& database);

// Only a kept original that no one else may write is put back; one the player looks at before the
// question, as a preview does, may be the player's own that others may write, for the player to judge.
enum class KeptRead { kToShow, kToPutBack };
bool mayBeRead(KeptState state, KeptRead read);

// What the kept original is wanted for decides what its state tells.
enum class KeptUse {
    kRestore,  // to be put back
    kKeep,     // its name, to keep the original under
};

void tellKeptState(const KeptEntry& kept, const char* keptName, KeptUse use);

// Under the lock: refuses a stream into any of the names, and removes leftovers, never through a link.
bool readyTheNamesForAWrite(const DatabaseFile& file, const FileEntry& database);

enum class Keeping {
    kNothing,      // --no-backup
    kWhereNoneIs,  // something had the kept name before the question, and what it is decides
    kAsPromised,   // the question said that the original is kept: a change without it stops
};

// Whole under the temporary, the player's alone, synced, then named without
// replacing anything, interrupts held; a failure leaves nothing of it.
Outcome keepOriginal(const DatabaseFile& file, const DatabaseImage& image);

// Before the question: reads one the player may look at, never through a link, refused if it changed.
bool loadKeptOriginal(const DatabaseFile& file, DatabaseImage& image);

// After the question: true when it still holds the bytes read before it.
bool keptOriginalIsAsSeen(const DatabaseFile& file, const DatabaseImage& seen);

// After a change, or a write that failed: where the original is, and how back.
void tellWhereTheOriginalIs(const FileNames& names, const FileEntry& database);
