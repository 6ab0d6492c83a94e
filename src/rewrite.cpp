#include "rewrite.h"

#include "database_file.h"
#include "kept_original.h"
#include "output.h"
#include "platform/interrupts.h"
#include "rescale.h"
#include "texts.h"

namespace {

// The file as loaded, and the kept original while a restore puts it back:
// static, since each is too large for a stack under a sanitizer or in
// Windows' one megabyte.
DatabaseImage image;
DatabaseImage keptImage;

// Under the lock, where a stream's name cannot tell, as on Windows, or a
// file was renamed meanwhile: no stream into the file, and for a run that
// writes none into its kept names and no leftover of an earlier copy.
bool clearTheWayOf(const DatabaseFile& file, bool writes) {
    FileEntry database{};
    if (describeFile(file.handle, database) != 0) return true;
    return writes ? clearTheWay(file, database) : streamsStayOutOf({{file.name, &database}});
}

// Refuses, before anything is written, a write that a limit on the size of
// the files this process may write would cut short.
bool withinSizeLimit(const DatabaseFile& file, std::size_t length) {
    int failure = sizeLimitFor(length);
    if (failure != 0) printMessage(kWriteFailedMessage, file.name, failure);
    return failure == 0;
}

// The report is out, all of it, before the first byte of the file is
// written: one that cannot be written, as on a full disk, stops the change.
bool reportWritten() {
    int failure = flushReport();
    if (failure != 0) printMessage(kReportFailedMessage, failure);
    return failure == 0;
}

// What is to be written over the file, once it is ready: length bytes,
// and, for a restore, the file's length set to length after them; and what
// the write does, which its success message says.
struct Write {
    const unsigned char* bytes;
    std::size_t length;
    bool restores;
    int ratioPercent;
};

// Ends the work on the file with the one close of every path: with the
// write first, when it is ready, synced before the close and with every
// signal held, so that from its first byte until its message is out nothing
// but a power cut or SIGKILL ends the run. Returns true when the write was
// ready and reached the disk.
bool finish(const DatabaseFile& file, const Write* write) {
    if (write == nullptr) {
        closeFile(file.handle);  // nothing was written, so a failure here changes nothing
        return false;
    }
    holdInterrupts();
    int failure = writeFromStart(file.handle, write->bytes, write->length);
    // Whatever length the file had, or has come to since it was loaded.
    if (failure == 0 && write->restores) failure = setFileLength(file.handle, write->length);
    // Success means the bytes are on the disk: a failure of the disk's own
    // write-back shows only here, and a closed file may still sit in a cache.
    if (failure == 0) failure = syncFile(file.handle);
    // Told of the file while it is open, for a failure of the close.
    FileEntry database{};
    describeFile(file.handle, database);
    // Some file systems report a failed write-back only at the close.
    int closed = closeFile(file.handle);
    if (failure == 0) failure = closed;
    if (failure != 0) {
        tellWhereTheOriginalIs(file.name, database);
        printMessage(kWriteFailedMessage, file.name, failure);
    } else if (!write->restores) {
        printMessage(kSuccessMessage, file.name);
        tellWhereTheOriginalIs(file.name, database);
    } else if (write->ratioPercent == 100) {
        printMessage(kRestoredMessage, file.name);
    } else {
        printMessage(kRestoredAtMessage, file.name, write->ratioPercent);
    }
    releaseInterrupts();
    return failure == 0;
}

// A file too short to hold one record, as it may have become since it was
// looked up, is none of the game's.
bool holdsRecords(const DatabaseFile& file) {
    if (image.bytesLoaded >= kSmallestFileSize) return true;
    printMessage(kTooShortMessage, file.name, static_cast<int>(image.bytesLoaded));
    return false;
}

// Reads the file, and for a restore its kept original too, under a lock
// shared with other readers, so that a change in progress is never seen
// half made; lets go before anything is reported, so that a slow reader of
// the report holds up no change.
bool readShared(DatabaseFile& file, bool restore) {
    if (!openDatabase(file, Access::kRead)) return false;
    bool loaded = clearTheWayOf(file, false) && loadDatabase(file, image) &&
                  (restore ? loadKeptOriginal(file, keptImage) : holdsRecords(file));
    finish(file, nullptr);
    return loaded;
}

// Says on the terminal what a restore puts back that its report, which has
// a line for each record held in both files and shows only the values,
// does not tell.
void tellWhatTheRestoreAlsoDoes(const DatabaseFile& file) {
    char kept[kNameRoom];
    keptNameOf(file.name, kept);
    std::size_t heldNow = heldRecordCount(image.bytesLoaded);
    std::size_t heldKept = heldRecordCount(keptImage.bytesLoaded);
    if (heldKept > heldNow)
        printOnTerminal(kMoreRecordsLine, file.name, static_cast<int>(heldKept - heldNow), kept);
    if (heldKept < heldNow)
        printOnTerminal(kFewerRecordsLine, kept, static_cast<int>(heldNow - heldKept), file.name);
    if (differOutsideTheValues(image, keptImage)) printOnTerminal(kOtherBytesDifferLine, kept, file.name);
}

// The kept original's values at the percentage, as a restore writes them.
void rescaleKept(int ratioPercent) {
    if (ratioPercent != 100) rescaleWithoutReport(keptImage, ratioPercent);
}

}  // namespace

bool rewriteDatabase(int ratioPercent, bool keepTheOriginal) {
    DatabaseFile file{};
    if (!openDatabase(file, Access::kUpdate)) return false;
    bool ready = clearTheWayOf(file, true) && loadDatabase(file, image) && holdsRecords(file) &&
                 withinSizeLimit(file, image.bytesLoaded) && (!keepTheOriginal || keepOriginal(file, image));
    if (ready) {
        rescaleResistances(image, ratioPercent);
        ready = reportWritten();
    }
    const Write write{image.bytes, image.bytesLoaded, false, ratioPercent};
    return finish(file, ready ? &write : nullptr);
}

bool lookAtTheRestore() {
    DatabaseFile file{};
    if (!readShared(file, true)) return false;
    tellWhatTheRestoreAlsoDoes(file);
    return true;
}

bool restoreDatabase(int ratioPercent) {
    DatabaseFile file{};
    if (!openDatabase(file, Access::kUpdate)) return false;
    // The kept original as it was read before the question, and as it still is.
    bool ready = clearTheWayOf(file, true) && loadDatabase(file, image) &&
                 keptOriginalIsAsSeen(file, keptImage) && withinSizeLimit(file, keptImage.bytesLoaded);
    if (ready) {
        rescaleKept(ratioPercent);
        reportRestore(image, keptImage);
        ready = reportWritten();
    }
    const Write write{keptImage.bytes, keptImage.bytesLoaded, true, ratioPercent};
    return finish(file, ready ? &write : nullptr);
}

bool previewChange(int ratioPercent) {
    DatabaseFile file{};
    if (!readShared(file, false)) return false;
    rescaleResistances(image, ratioPercent);
    return reportWritten();
}

bool previewRestore(int ratioPercent) {
    if (!lookAtTheRestore()) return false;
    rescaleKept(ratioPercent);
    reportRestore(image, keptImage);
    return reportWritten();
}
