#include "rewrite.h"

#include "advice.h"
#include "command_name.h"
#include "database_file.h"
#include "journal.h"
#include "kept_original.h"
#include "output.h"
#include "platform/interrupts.h"
#include "rescale.h"
#include "rules.h"
#include "texts.h"

namespace {

// What the rule book asks of a change and of a restore under the lock.
constexpr Needs kChange{false, false, false};
constexpr Needs kRestore{false, true, false};

// The rule book asked again under the lock, its answer told as the look-up tells it; false to stop.
bool allowed(const FileNames& names, Problem problem, const LookedUp& found = {}) {
    if (problem == Problem::kNone) return true;
    LookedUp refused = found;
    refused.problem = problem;
    tellProblem(names, refused);
    return false;
}

enum class Intent { kRead, kWrite };

// Under the lock, where names may have changed since the look-up.
bool checkTheNamesUnderTheLock(const DatabaseFile& file, Intent intent, FileEntry& database) {
    if (describeFile(file.handle, database) != 0) return true;
    if (intent == Intent::kRead) return streamsStayOutOf({{file.names.file, &database}});
    FileEntry named{};
    lookUpEntry(file.names.file, Links::kFollowed, named);
    bool linkedIn = isSameFile(named.identity, database.identity) && hasNamesOthersMayHaveMade(named);
    return allowed(file.names, linkedIn ? Problem::kOtherNames : Problem::kNone) &&
           readyTheNamesForAWrite(file, database);
}

// As its entry was judged; a change asks once the journal is settled, a finished restore may change it.
bool lengthAllowed(const DatabaseFile& file, const DatabaseImage& image, const Needs& needs) {
    LookedUp found{};
    found.database.size = image.bytesLoaded;
    return allowed(file.names, problemOfTheFile(needs, EntryKind::kFile, image.bytesLoaded, 1), found);
}

bool loadAllowed(const DatabaseFile& file, DatabaseImage& image) {
    return loadDatabase(file, image) && lengthAllowed(file, image, kRestore);
}

// A write that the limit on the size of the files this process writes would cut short.
bool withinSizeLimit(const DatabaseFile& file, std::size_t length) {
    LookedUp found{};
    found.error = sizeLimitFor(length);
    return allowed(file.names, found.error != 0 ? Problem::kSizeLimit : Problem::kNone, found);
}

// What has the kept name now, as another run may have kept it meanwhile, or another user taken it.
Outcome keepOriginalAsAgreed(const DatabaseFile& file, const DatabaseImage& image, Keeping keeping) {
    if (keeping == Keeping::kNothing) return Outcome::kDone;
    LookedUp found{};
    found.keptOriginal = lookUpKeptBeside(file, found.database);
    KeptState state = found.keptOriginal.state;
    if (!allowed(file.names, problemOfTheKeptName(state, keeping), found)) return Outcome::kFailed;
    if (makesTheKeptCopy(state, keeping)) return keepOriginal(file, image);
    return streamsStayOutOf({{file.names.kept, &found.keptOriginal.entry}}) ? Outcome::kDone
                                                                            : Outcome::kFailed;
}

// The whole report out before the file's first byte: one that cannot be written stops the change.
bool reportWritten() {
    int failure = flushReport();
    if (failure != 0) printMessage(kReportFailedMessage, failure);
    return failure == 0;
}

// length bytes over the file from its first, and for a restore that length, whatever it had.
struct NewContents {
    const unsigned char* bytes;
    std::size_t length;
    bool setsLength;
};

// Ends the work on a file not written, where a failed close changes nothing.
void closeUnwritten(const DatabaseFile& file) {
    closeFile(file.handle);
}

Outcome unwritten(const DatabaseFile& file, Outcome outcome) {
    closeUnwritten(file);
    return outcome;
}

// The write over the open file, on the disk once it returns 0.
int writeAndSync(const DatabaseFile& file, const NewContents& write) {
    int failure = writeFromStart(file.handle, write.bytes, write.length);
    if (failure == 0 && write.setsLength) failure = setFileLength(file.handle, write.length);
    return failure == 0 ? syncFile(file.handle) : failure;
}

// A write that failed, told with where the original is; false.
bool toldWriteFailed(const DatabaseFile& file, const FileEntry& database, int failure) {
    tellWhereTheOriginalIs(file.names, database);
    printMessage(kWriteFailedMessage, file.names.file, failure);
    return false;
}

// In the caller's hold: a failed write-back shows at the sync or the close.
bool saveDatabase(const DatabaseFile& file, const NewContents& write, const FileEntry& database) {
    int failure = writeAndSync(file, write);
    int closed = closeFile(file.handle);
    if (failure == 0) failure = closed;
    return failure == 0 || toldWriteFailed(file, database, failure);
}

// The end of a hold around a save: what came meanwhile stops the run.
Outcome afterTheHold(bool saved) {
    if (releaseInterrupts()) return Outcome::kInterrupted;
    return saved ? Outcome::kDone : Outcome::kFailed;
}

// Tells what the journal says; where the run may write, one part made is
// finished on the Y that the cut-off run was given, and any other removed,
// but one that fits neither side stops a change until a restore's own Y.
bool settleJournal(const DatabaseFile& file, const DatabaseImage& image, JournalUse use, JournalState found) {
    const FileNames& names = file.names;
    bool writes =
        use == JournalUse::kChange || use == JournalUse::kRestore || use == JournalUse::kRestoreAgreed;
    switch (found) {
    case JournalState::kNone:
    case JournalState::kNotTrusted: return true;  // told by the look-up
    case JournalState::kDone: break;
    case JournalState::kNotDone: printOnTheTerminal(kJournalNotDoneLine, names.file); break;
    case JournalState::kCutShort: printOnTheTerminal(kJournalCutShortLine, names.journal); break;
    case JournalState::kPartlyDone:
        printOnTheTerminal(kJournalPartlyDoneLine, names.file);
        if (!writes) {
            printOnTheTerminal(kJournalToFinishLine);
            return true;
        }
        if (int failure = writeAndSync(file, {image.bytes, image.bytesLoaded, true})) {
            printMessage(kWriteFailedMessage, names.file, failure);
            return false;
        }
        printOnTheTerminal(kJournalFinishedLine);
        break;
    case JournalState::kNeither:
        if (use == JournalUse::kChange || use == JournalUse::kPreviewChange) {
            if (use == JournalUse::kPreviewChange) {  // what a change would meet, and the preview goes on
                printOnTheTerminal(kJournalNotMatchingMessage, names.journal, names.file);
                return true;
            }
            printMessage(kJournalNotMatchingMessage, names.journal, names.file);
            printHint(kJournalNotMatchingHint, toolAsStarted(), names.journal);
            return false;
        }
        if (use != JournalUse::kRestoreAgreed) {
            printOnTheTerminal(kRestoreClearsJournalLine, names.journal, names.file);
            return true;
        }
        break;
    }
    if (writes) removeJournal(names);
    return true;
}

enum class Look { kBeforeARestore, kPreviewOfARestore, kPreviewOfAChange };

// Shared, so no change is seen half made, and let go before the report, whose slow reader holds none up.
bool readShared(DatabaseFile& file, Images& images, Look look) {
    bool restore = look != Look::kPreviewOfAChange;
    bool preview = look != Look::kBeforeARestore;
    if (!openDatabase(file, Access::kRead)) return false;
    FileEntry database{};
    DatabaseImage& image = images.file;
    JournalUse use = restore ? JournalUse::kPreviewRestore : JournalUse::kPreviewChange;
    bool loaded = checkTheNamesUnderTheLock(file, Intent::kRead, database) && loadAllowed(file, image) &&
                  (!preview || settleJournal(file, image, use, judgeJournal(file.names, database, image))) &&
                  (restore ? loadKeptOriginal(file, images.kept) : lengthAllowed(file, image, kChange));
    closeUnwritten(file);
    return loaded;
}

// What the report, values of the records both hold, does not tell.
void tellWhatTheRestoreAlsoDoes(const FileNames& names, const Images& images) {
    std::size_t heldNow = heldRecordCount(images.file.bytesLoaded);
    std::size_t heldKept = heldRecordCount(images.kept.bytesLoaded);
    if (heldKept > heldNow)
        printOnTheTerminal(kMoreRecordsLine, names.file, static_cast<int>(heldKept - heldNow), names.kept);
    if (heldKept < heldNow)
        printOnTheTerminal(kFewerRecordsLine, names.kept, static_cast<int>(heldNow - heldKept), names.file);
    if (differOutsideTheValues(images.file, images.kept))
        printOnTheTerminal(kOtherBytesDifferLine, names.kept, names.file);
}

void rescaleKept(DatabaseImage& kept, int ratioPercent) {
    if (ratioPercent != 100) rescaleWithoutReport(kept, ratioPercent);
}

// Inside the caller's hold: no journal kept fails the write untouched; part-way, it stays for the next run.
bool saveThroughTheJournal(const DatabaseFile& file, const NewContents& contents, Journaling journaling,
                           const FileEntry& database) {
    int failure = journaling == Journaling::kJournal ? writeJournal(file.names) : 0;
    if (failure != 0) {
        closeUnwritten(file);
        return toldWriteFailed(file, database, failure);
    }
    if (!saveDatabase(file, contents, database)) return false;
    if (journaling == Journaling::kJournal) removeJournal(file.names);
    return true;
}

bool lookAtTheRestore(Images& seen, Look look) {
    DatabaseFile file{};
    if (!readShared(file, seen, look)) return false;
    tellWhatTheRestoreAlsoDoes(file.names, seen);
    return true;
}

}  // namespace

bool settleJournalBeforeTheQuestion(const FileNames& names, JournalUse use, DatabaseImage& image,
                                    JournalState& found) {
    FileEntry named{};
    lookUpEntry(names.file, Links::kFollowed, named);
    found = lookUpJournal(names, named);
    if (found == JournalState::kNone || found == JournalState::kNotTrusted) return true;
    DatabaseFile file{};
    if (!openDatabase(file, Access::kUpdate)) return false;
    FileEntry database{};
    bool settled = checkTheNamesUnderTheLock(file, Intent::kWrite, database) && loadAllowed(file, image);
    if (settled) {
        found = judgeJournal(file.names, database, image);
        settled = settleJournal(file, image, use, found);
    }
    closeUnwritten(file);  // what was finished is on the disk by its sync
    return settled;
}

Outcome rewriteDatabase(DatabaseImage& image, int ratioPercent, Keeping keeping, Journaling journaling) {
    DatabaseFile file{};
    if (!openDatabase(file, Access::kUpdate)) return Outcome::kFailed;
    FileEntry database{};
    // A run that waited for the lock looks at the journal again: the run it waited for may have left one.
    if (!checkTheNamesUnderTheLock(file, Intent::kWrite, database) || !loadAllowed(file, image) ||
        !settleJournal(file, image, JournalUse::kChange, judgeJournal(file.names, database, image)) ||
        !lengthAllowed(file, image, kChange) || !withinSizeLimit(file, image.bytesLoaded))
        return unwritten(file, Outcome::kFailed);
    Outcome kept = keepOriginalAsAgreed(file, image, keeping);
    if (kept != Outcome::kDone) return unwritten(file, kept);
    journalValuesBefore(image);
    rescaleResistances(image, ratioPercent);
    journalValuesAfter(image, database);
    if (!reportWritten()) return unwritten(file, Outcome::kFailed);
    holdInterrupts();
    bool saved = saveThroughTheJournal(file, {image.bytes, image.bytesLoaded, false}, journaling, database);
    if (saved) {
        printMessage(kSuccessMessage, file.names.file);
        tellWhereTheOriginalIs(file.names, database);
    }
    return afterTheHold(saved);
}

bool lookAtTheRestore(Images& seen) {
    return lookAtTheRestore(seen, Look::kBeforeARestore);
}

Outcome restoreDatabase(Images& seen, int ratioPercent, Journaling journaling) {
    DatabaseFile file{};
    DatabaseImage& image = seen.file;  // the file as it is now, over what was seen
    DatabaseImage& keptImage = seen.kept;
    if (!openDatabase(file, Access::kUpdate)) return Outcome::kFailed;
    // The kept original as it was read before the question, and as it still is.
    FileEntry database{};
    if (!checkTheNamesUnderTheLock(file, Intent::kWrite, database) || !loadAllowed(file, image) ||
        !settleJournal(file, image, JournalUse::kRestoreAgreed, judgeJournal(file.names, database, image)) ||
        !keptOriginalIsAsSeen(file, keptImage) || !withinSizeLimit(file, keptImage.bytesLoaded))
        return unwritten(file, Outcome::kFailed);
    rescaleKept(keptImage, ratioPercent);
    reportRestore(image, keptImage);
    journalWrite(image, keptImage, database);
    if (!reportWritten()) return unwritten(file, Outcome::kFailed);
    holdInterrupts();
    bool saved =
        saveThroughTheJournal(file, {keptImage.bytes, keptImage.bytesLoaded, true}, journaling, database);
    if (saved && ratioPercent == 100) printMessage(kRestoredMessage, file.names.file);
    if (saved && ratioPercent != 100) printMessage(kRestoredAtMessage, file.names.file, ratioPercent);
    return afterTheHold(saved);
}

bool previewChange(Images& images, int ratioPercent) {
    DatabaseFile file{};
    if (!readShared(file, images, Look::kPreviewOfAChange)) return false;
    rescaleResistances(images.file, ratioPercent);
    return reportWritten();
}

bool previewRestore(Images& images, int ratioPercent) {
    if (!lookAtTheRestore(images, Look::kPreviewOfARestore)) return false;
    rescaleKept(images.kept, ratioPercent);
    reportRestore(images.file, images.kept);
    return reportWritten();
}
