// The original kept beside the file, "<name>.orig": the file as the tool
// first found it in its folder, made before the first change and never
// replaced or written again, so that `kelvaro --restore` can put it back.
#pragma once

#include "database_file.h"
#include "platform/files.h"

// What is kept beside the file under that name.
enum class KeptState {
    kAbsent,    // nothing: a change keeps the original
    kKept,      // a kept original
    kUnusable,  // something else: a folder, a link, a device, a file of a size
                // no database has, or the file itself under a second name
};

// Tells what the entry of the kept original's name is, beside the file
// described by database.
KeptState keptStateOf(const FileEntry& kept, const FileEntry& database);

// Keeps the loaded image of the file as its original, unless one is kept:
// written whole under "<name>.orig.tmp", a leftover of that name removed
// first, synced, given the file's read and write permissions and then named
// "<name>.orig" without replacing anything, with every signal held; one that
// came meanwhile acts once the kept file is whole and named, before the file
// is touched. Returns false after printing the one message of a failure,
// with nothing left of the attempt.
bool keepOriginal(const DatabaseFile& file, const DatabaseImage& image);

// Reads the kept original beside the file into image, opened as it is,
// never through a link and never waiting on a FIFO, and refuses anything
// that is no kept original. Returns false after printing the one message of
// a failure.
bool loadKeptOriginal(const DatabaseFile& file, DatabaseImage& image);
