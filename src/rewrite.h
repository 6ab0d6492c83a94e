// The change and the restore once the player has agreed, each on one locked handle, and their previews.
#pragma once

#include "journal.h"
#include "kept_original.h"
#include "outcome.h"

// A preview tells what it finds of a journal; a change or a restore acts on it.
enum class JournalUse {
    kPreviewChange,
    kPreviewRestore,
    kChange,
    kRestore,
    kRestoreAgreed,  // a restore after its Y, which removes a journal that fits neither side
};

// The file and the kept original as loaded: what a restore read before its question, it writes after.
struct Images {
    DatabaseImage file;
    DatabaseImage kept;
};

enum class Journaling {
    kJournal,
    kNone,
};

// Before the question: judges a journal that the player may trust under the
// file's lock, and acts on it as use says. False after printing why not.
bool settleJournalBeforeTheQuestion(const FileNames& names, JournalUse use, DatabaseImage& image,
                                    JournalState& found);

// The file as it was after a failure, but for a write failed part-way, which the next run finishes.
Outcome rewriteDatabase(DatabaseImage& image, int ratioPercent, Keeping keeping, Journaling journaling);

// Before the question: reads both files, and tells on the terminal what the
// restore does beyond its report. False after printing the failure.
bool lookAtTheRestore(Images& seen);

// Puts the kept original back as lookAtTheRestore read it, while still so, its values at ratioPercent.
Outcome restoreDatabase(Images& seen, int ratioPercent, Journaling journaling);

// The whole report of a change or a restore, changing nothing.
bool previewChange(Images& images, int ratioPercent);
bool previewRestore(Images& images, int ratioPercent);
