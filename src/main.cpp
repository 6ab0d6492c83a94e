// kelvaro: rescales MONSTERS.DBS's magic resistances, or puts back the original; a failure ends it with 1.
#include "advice.h"
#include "argument.h"
#include "command_name.h"
#include "database_file.h"
#include "kept_original.h"
#include "look_up.h"
#include "output.h"
#include "platform/console.h"
#include "platform/interrupts.h"
#include "platform/standard_streams.h"
#include "prompt.h"
#include "rewrite.h"
#include "texts.h"

namespace {

// Previews, or asks and then does, the request, with the file and its kept original loaded into images.
Outcome carryOut(const Arguments& arguments, const FileNames& names, const LookedUp& found, Images& images) {
    int percent = arguments.ratioPercent;
    Journaling journaling = found.keepsJournal ? Journaling::kJournal : Journaling::kNone;
    bool restore = arguments.request == Request::kRestore;
    if (arguments.preview) {
        if (!(restore ? previewRestore(images, percent) : previewChange(images, percent)))
            return Outcome::kFailed;
        endPreview(names, found);
        return Outcome::kDone;
    }
    if (restore) {
        if (!lookAtTheRestore(images) || !confirmRestore(names.file, names.kept, percent))
            return Outcome::kFailed;
        return restoreDatabase(images, percent, journaling);
    }
    if (!confirmChange(percent, names, found)) return Outcome::kFailed;
    Keeping keeping = arguments.noBackup    ? Keeping::kNothing
                      : found.keepsOriginal ? Keeping::kAsPromised
                                            : Keeping::kWhereNoneIs;
    return rewriteDatabase(images.file, percent, keeping, journaling);
}

// The help or the version: a failure where it could not be written.
Outcome tellPeople(Request request) {
    if (request == Request::kHelp) printForPeople(kHelpText);
    if (request == Request::kVersion) printForPeople(kVersionText, KELVARO_VERSION);
    int failure = flushReport();
    if (failure == 0) return Outcome::kDone;
    printMessage(kReportFailedMessage, failure);
    return Outcome::kFailed;
}

Outcome run(int argc, char** argv) {
    rememberHowTheToolWasStarted(argc > 0 ? argv[0] : nullptr);
    // As the folder has them now; each open finds them again, as they may change.
    FileNames names{};
    int namesLike = findFileNames(names);
    if (!streamsLeadElsewhere(names)) return Outcome::kFailed;
    Arguments arguments{};
    ArgumentProblem problem = readArguments(argc - 1, argv + 1, arguments);
    if (problem != ArgumentProblem::kNone) {
        tellArgumentProblem(problem, arguments);
        return Outcome::kFailed;
    }
    switch (arguments.request) {
    case Request::kHelp:
    case Request::kVersion: return tellPeople(arguments.request);
    case Request::kUsage: tellUsage(); return Outcome::kFailed;
    case Request::kChange:
    case Request::kRestore: break;
    }
    // Static: too large for a stack under a sanitizer or in Windows' megabyte.
    static Images images;
    // A write cut off before is dealt with first, under the file's lock.
    bool restore = arguments.request == Request::kRestore;
    JournalState settled = JournalState::kNone;
    if (!arguments.preview &&
        !settleJournalBeforeTheQuestion(names, restore ? JournalUse::kRestore : JournalUse::kChange,
                                        images.file, settled))
        return Outcome::kFailed;
    LookedUp lookedUp{};
    if (!lookUp(needsOf(arguments), names, namesLike, lookedUp)) return Outcome::kFailed;
    tellBeforeTheQuestion(arguments, names, lookedUp);
    return carryOut(arguments, names, lookedUp, images);
}

}  // namespace

int main(int argc, char** argv) {
    // Before any file is opened, so that none can take a standard stream's place.
    if (!openStandardStreams()) return 1;
    takeNoteOfTheConsole();
    setupOutput();
    Outcome outcome = run(argc, argv);
    flushReport();
    holdClosingConsoleForAKey();
    dropKeysTypedAfterTheAnswer();
    if (outcome == Outcome::kInterrupted) endByTheInterrupt();
    return outcome == Outcome::kDone ? 0 : 1;
}
