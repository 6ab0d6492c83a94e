// kelvaro: rewrites MONSTERS.DBS in the current folder so that every
// monster's six magic-resistance values become a given percentage of what
// they are, or puts back the original kept beside it. One straight run:
// find the folder's names and what the request needs, look it up, tell,
// act; the first failure prints its message and ends the run with status 1.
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

// Previews, or asks and then does, what the request is, with the file and
// its kept original loaded into images.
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

enum class Wanted { kHelp, kVersion };

// Writes the help or the version: a failure when they could not be written,
// after saying so where a person sees it.
Outcome tellPeople(Wanted wanted) {
    if (wanted == Wanted::kHelp) {
        printForPeople(kHelpText);
    } else {
        printForPeople(kVersionText, KELVARO_VERSION);
    }
    int failure = flushReport();
    if (failure == 0) return Outcome::kDone;
    printMessage(kReportFailedMessage, failure);
    return Outcome::kFailed;
}

// Done when the file was rewritten, restored or previewed, or when the user
// asked for the help or the version, which go to standard output.
Outcome run(int argc, char** argv) {
    rememberHowTheToolWasStarted(argc > 0 ? argv[0] : nullptr);
    // The names as the folder has them now, for the streams' check and the
    // look-up; each open finds them again, as they may change meanwhile.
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
    case Request::kHelp: return tellPeople(Wanted::kHelp);
    case Request::kVersion: return tellPeople(Wanted::kVersion);
    case Request::kUsage:
        printMessage(kUsageText, kDatabaseFileName);
        printHint(kUsageHint);
        // A window of its own, as a double-click opens: a shortcut can give the number.
        if (consoleClosesAtExit()) printOnTheTerminal(kShortcutHint);
        return Outcome::kFailed;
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
