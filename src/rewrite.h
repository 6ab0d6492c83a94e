// The rewrites of the file, once the tool may: the change, on one handle
// held against other runs, with its original kept first; the restore of that
// original, at a percentage of its values; and the previews of both, which
// change nothing. The tool, its benchmark, its fuzzer and its allocation
// test all run these paths.
#pragma once

#include "journal.h"
#include "kept_original.h"
#include "outcome.h"

// What a run does with a journal beside the file: a preview tells what it
// found; a change or a restore, before its question or under the lock once
// agreed, also acts on it.
enum class JournalUse {
    kPreviewChange,
    kPreviewRestore,
    kChange,
    kRestore,
    kRestoreAgreed,  // a restore after its Y, which removes a journal that fits neither side
};

// The file and the kept original as a run loads them: what a restore read
// before its question is what it writes after it. Each is too large for a
// stack under a sanitizer or in Windows' megabyte, so a run keeps them in
// static storage.
struct Images {
    DatabaseImage file;
    DatabaseImage kept;
};

// Whether a write keeps a journal, which the look-up may find it cannot.
enum class Journaling {
    kJournal,
    kNone,
};

// Before the question of a change or a restore: where a journal that the
// player may trust is beside the file, judges it under the file's lock and
// acts on it as use says, and sets found to what it was. False after
// printing why the run stops.
bool settleJournalBeforeTheQuestion(const FileNames& names, JournalUse use, DatabaseImage& image,
                                    JournalState& found);

// Rewrites the file at ratioPercent, keeping its original first as keeping
// says and its journal as journaling says, and reports success; the file is
// as it was after a failure, unless a write failed part-way, which the next
// run finishes from the journal.
Outcome rewriteDatabase(DatabaseImage& image, int ratioPercent, Keeping keeping, Journaling journaling);

// Before the question of a restore: reads the file and its kept original,
// and tells on the terminal what the restore does beyond its report: more
// records than the file holds, or fewer, or other bytes than the values.
// Returns false after printing the one message of a failure.
bool lookAtTheRestore(Images& seen);

// After lookAtTheRestore and the question: puts the kept original back over
// the file, as it was read then and only while it is still so, at its
// length, with each of its values at ratioPercent of the kept one, and a
// report of the values now in the file and those put back.
Outcome restoreDatabase(Images& seen, int ratioPercent, Journaling journaling);

// Report what a change, or a restore, at ratioPercent would print, all of
// it, and change nothing. Return false after printing the one message of a
// failure to read what the report needs, or to write the report.
bool previewChange(Images& images, int ratioPercent);
bool previewRestore(Images& images, int ratioPercent);
