// The journal beside the file, "<name>.journal": what a write of the file
// will leave there, synced before the file is touched, so that after a
// power cut the next run can tell the write that never began, the one that
// was done, and the one that a cut left part made, and finish that one.
// Replaying it twice gives the same bytes.
#pragma once

#include "database_file.h"
#include "platform/files.h"

// What a journal beside the file says of it.
enum class JournalState {
    kNone,        // no journal: the last write was done, or made without one
    kNotTrusted,  // one that someone but the player or root could have written: passed over
    kCutShort,    // one cut short, or whose checksum fails: the write never began
    kNotDone,     // the file holds what was there before the write
    kDone,        // the file holds what the write left
    kPartlyDone,  // some of each, as a power cut in the write leaves it
    kNeither,     // something else has changed the file since: values of neither side, or another file
};

// Whether the journal's name holds one that may be used: kNone where the
// name is free, kNotTrusted where it holds anything the player may not
// trust, and otherwise kCutShort, to be read and judged.
JournalState lookUpJournal(const FileNames& names, const FileEntry& database);

// Judges the journal beside the open file, whose loaded image is given and
// whose description is database; where the write was part made, puts its
// other side into the image. Reads nothing and returns kNone or kNotTrusted
// where lookUpJournal would.
JournalState judgeJournal(const FileNames& names, const FileEntry& database, DatabaseImage& image);

// Before a change rescales the image: notes each held record's six values.
void journalValuesBefore(const DatabaseImage& image);

// After the rescale: the journal of a change that leaves image over the
// file described by database, its values as they are now.
void journalValuesAfter(const DatabaseImage& image, const FileEntry& database);

// The journal of a write that leaves after over before, in the file
// described by database: the six values of each record where nothing else
// changes, else the whole image.
void journalWrite(const DatabaseImage& before, const DatabaseImage& after, const FileEntry& database);

// Writes the journal made last under the temporary, writable by the player
// alone, syncs it, names it without replacing anything, and syncs the
// folder: once that returns 0, the next run finishes a write cut short. On
// a failure nothing of it is left.
int writeJournal(const FileNames& names);

// Removes the journal: a write it describes is done.
void removeJournal(const FileNames& names);
