// The original kept beside the file, "<name>.orig": the file as the tool
// first found it in its folder, made before the first change and never
// replaced or written again, so that `kelvaro --restore` can put it back.
#pragma once

#include "database_file.h"
#include "outcome.h"
#include "platform/files.h"

// What is kept beside the file under that name.
enum class KeptState {
    kAbsent,      // nothing: a change keeps the original
    kKept,        // a kept original, which the player may trust
    kNotTrusted,  // a file that could be one, but that another user could have put there or changed
    kUnusable,    // something else: a folder, a link, a device, a file of a size
                  // no database has, or the file itself under a second name
    kFailed,      // the system could not tell, as on a failing disk
};

// What the kept original's name holds beside the file described by
// database, looked up without opening it: the one look-up of every run.
// A file is trusted when it is the player's, or root's or the folder
// owner's where no one else may write it.
struct KeptEntry {
    KeptState state;
    FileEntry entry;
    int failure;  // with kFailed, the system's error number
};
KeptEntry lookUpKeptOriginal(const char* kept, const FileEntry& database);

// What the kept original is wanted for, which decides what its state tells.
enum class KeptUse {
    kRestore,  // to be put back
    kKeep,     // its name, to keep the original under
};

// Prints the message of a state that stops the use, and on a terminal
// what to do.
void tellKeptState(const KeptEntry& kept, const char* keptName, KeptUse use);

// Under the file's lock, before anything is written: refuses a standard
// stream that leads into the file described by database, into its kept
// original or into a leftover "<name>.orig.tmp", whatever names them now;
// then removes that leftover, of a run that was killed or whose removal of
// it failed: whatever it is but a folder, a link itself and not what it
// leads to; and takes from a kept original of the player's the write
// permission of others. A removal that fails is passed over. Returns false
// after printing why a stream was refused.
bool clearTheWay(const DatabaseFile& file, const FileEntry& database);

// Keeps the loaded image of the file as its original, unless one is kept:
// written whole under "<name>.orig.tmp", synced, readable as the file is and
// writable by the player alone, and then named "<name>.orig" without
// replacing anything, with every signal held; one that came meanwhile acts
// once the kept file is whole and named, before the file is touched. A
// failure leaves nothing of the attempt, after its one message, and on a
// terminal what to do.
Outcome keepOriginal(const DatabaseFile& file, const DatabaseImage& image);

// Reads the kept original beside the file into image, opened as it is,
// never through a link and never waiting on a FIFO, and refuses anything
// that is no kept original the player may trust, or that changed while it
// was read. Returns false after printing the one message of a failure.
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
