// The journal beside the file, "<name>.journal": what a write will leave, synced before the file is touched,
// so that after a power cut the next run finishes a write part made. Replayed twice, the same bytes.
#pragma once

#include "database_file.h"
#include "platform/files.h"

enum class JournalState {
    kNone,        // no journal: the last write was done, or made without one
    kNotTrusted,  // one that someone but the player or root could have written: passed over
    kCutShort,    // one cut short, or whose checksum fails: the write never began
    kNotDone,     // the file holds what was there before the write
    kDone,        // the file holds what the write left
    kPartlyDone,  // some of each, as a power cut in the write leaves it
    kNeither,     // something else has changed the file since: values of neither side, or another file
};

// kNone, kNotTrusted, or kCutShort for one still to be read and judged.
JournalState lookUpJournal(const FileNames& names, const FileEntry& database);

// Judges the journal against the loaded image; a write part made puts its other side into the image.
JournalState judgeJournal(const FileNames& names, const FileEntry& database, DatabaseImage& image);

// Before a change rescales the image: notes each held record's six values.
void journalValuesBefore(const DatabaseImage& image);

// After the rescale: the journal of the change, with the values now.
void journalValuesAfter(const DatabaseImage& image, const FileEntry& database);

// The journal of a write of after over before: the values where nothing else changes, else the image.
void journalWrite(const DatabaseImage& before, const DatabaseImage& after, const FileEntry& database);

// Syncs the journal made last under the temporary, names it replacing nothing and syncs the folder: the
// point of no return. A failure leaves nothing of it.
int writeJournal(const FileNames& names);

void removeJournal(const FileNames& names);
