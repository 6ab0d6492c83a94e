#include "job.h"

#include "output.h"
#include "platform/console.h"
#include "rescale.h"
#include "texts.h"

namespace {

// Refuses, before anything is written, a change that a limit on the size
// of the files this process may write would cut short.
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

bool saveWithSignalsHeld(const DatabaseFile& file, const DatabaseImage& image) {
    // From the first write until its message is out, nothing but a power
    // cut or SIGKILL ends the run.
    holdInterrupts();
    bool saved = saveDatabase(file, image);
    saved = closeDatabase(file, saved) && saved;
    if (saved) printMessage(kSuccessMessage, file.name);
    releaseInterrupts();
    return saved;
}

// Where a stream's name cannot tell, as on Windows, the open file can.
bool streamsLeadElsewhere(const DatabaseFile& file) {
    const StandardStream outputs[] = {StandardStream::kOutput, StandardStream::kError};
    for (StandardStream stream : outputs) {
        if (standardStreamIsOpenFile(stream, file.handle)) {
            refuseStreamInto(stream, file.name);
            return false;
        }
    }
    return true;
}

}  // namespace

bool rewriteDatabase(DatabaseImage& image, int ratioPercent) {
    DatabaseFile file{};
    if (!openDatabase(file)) return false;
    bool ready =
        streamsLeadElsewhere(file) && loadDatabase(file, image) && withinSizeLimit(file, image.bytesLoaded);
    if (ready) {
        rescaleResistances(image, ratioPercent);
        ready = reportWritten();
    }
    if (!ready) {
        closeDatabase(file, false);
        return false;
    }
    return saveWithSignalsHeld(file, image);
}
