// kelvaro: rewrites MONSTERS.DBS in the current folder so that every
// monster's six magic-resistance values become a given percentage of what
// they are, or puts back the original kept beside it. One straight run:
// find the folder's names and what the request needs, look it up, tell,
// act; the first failure prints its message and ends the run with status 1.
#include <cstring>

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

// A shell's `>` empties the file before the tool starts: say so, and the way back.
void tellWhatTheShellDid(const FileNames& names, const char* refused) {
    FileEntry database{};
    FileEntry kept{};
    lookUpEntry(names.file, true, database);
    lookUpEntry(names.kept, false, kept);
    const FileEntry& emptied = refused == names.file ? database : kept;
    if (emptied.kind != EntryKind::kFile || emptied.size != 0) return;
    printOnTheTerminal(kEmptiedByTheShellLine, refused);
    if (refused == names.kept) {
        printOnTheTerminal(kKeptEmptiedLine);
    } else if (lookUpKeptOriginal(names, database).state == KeptState::kKept) {
        printOnTheTerminal(kWayBackLine, toolAsStarted(), names.kept);
    } else {
        printOnTheTerminal(kNoWayBackLine);
    }
}

// A stream into any of the names stops the run before it writes, even the usage.
bool streamsLeadElsewhere(const FileNames& names) {
    const char* refused = nullptr;
    if (streamsStayOutOf({{names.file, nullptr},
                          {names.kept, nullptr},
                          {names.temporary, nullptr},
                          {names.journal, nullptr},
                          {names.journalTemporary, nullptr}},
                         &refused))
        return true;
    tellWhatTheShellDid(names, refused);
    return false;
}

// What a person at the terminal would otherwise not know, before the question.
void tellBeforeTheQuestion(const Arguments& arguments, const FileNames& names, const LookedUp& found) {
    if (found.journal == JournalState::kNotTrusted) printOnTheTerminal(kJournalPassedOverLine, names.journal);
    if (!arguments.preview && !found.keepsJournal)
        printOnTheTerminal(kNoJournalLine, names.journal, names.file);
    if (found.keptOriginal.state == KeptState::kKept && anyoneCouldHaveWritten(found.keptOriginal.entry))
        printOnTheTerminal(kAnyoneCouldHaveWrittenLine, names.kept);
    std::size_t held = heldRecordCount(found.database.size);
    if (arguments.request != Request::kRestore && held < kRecordCount)
        printOnTheTerminal(kHeldRecordsLine, names.file, static_cast<int>(held));
    char typed[kArgumentRoom];
    if (arguments.percentage.text != nullptr && hasMoreThanItsNumber(arguments.percentage.text)) {
        argumentAsTyped(arguments.percentage, typed);
        printOnTheTerminal(kNumberTakenLine, textForTerminal(typed), arguments.ratioPercent);
    }
    if (arguments.ignoredCount > 0) {
        ignoredAsTyped(arguments, typed);
        printOnTheTerminal(kIgnoredArgumentsLine, textForTerminal(typed));
    }
}

// Says what is wrong with the command line, and on a terminal what to do.
void reportArgumentProblem(ArgumentProblem problem, const Arguments& arguments) {
    char typed[kArgumentRoom];
    switch (problem) {
    case ArgumentProblem::kNone: return;
    case ArgumentProblem::kNotANumber:
        argumentAsTyped(arguments.percentage, typed);
        printMessage(kArgumentMessage);
        printHint(beginsWithFullWidthDigit(typed) ? kFullWidthDigitsHint : kDigitsHint, toolAsStarted());
        // A file dropped on the tool in Explorer: a shortcut is what gives the number.
        if (consoleClosesAtExit()) printOnTheTerminal(kShortcutHint);
        return;
    case ArgumentProblem::kOutOfRange:
        printMessage(kRangeMessage);
        printHint(kRangeHint);
        return;
    case ArgumentProblem::kNoSuchOption:
        argumentAsTyped(arguments.refused, typed);
        printMessageOnArgument(kNoSuchOptionMessage, typed);
        printHint(
            std::strncmp(arguments.refused.text, "--restore=", 10) == 0 ? kRestoreEqualsHint : kOptionsHint,
            toolAsStarted());
        return;
    }
}

// What the question tells of the original, as the look-up found it.
OriginalNote noteOf(const LookedUp& found) {
    if (found.keepsOriginal) return OriginalNote::kKeepsIt;
    switch (found.keptOriginal.state) {
    case KeptState::kKept: return OriginalNote::kKeptAlready;
    case KeptState::kNotTrusted: return OriginalNote::kOthersFile;
    case KeptState::kOthersMayWrite: return OriginalNote::kOthersMayWrite;
    default: return OriginalNote::kNone;
    }
}

// A preview's last words: that nothing was changed, and what a change or a
// restore with the same options would meet, as that would tell it.
void endPreview(const FileNames& names, const LookedUp& found) {
    switch (found.problem) {
    case Problem::kNone: printMessage(kPreviewMessage, names.file); return;
    case Problem::kNotWritable:
    case Problem::kSizeLimit:
        reportFailure(kPreviewNotWritableMessage, FileTask::kUse, names.file, found.error);
        return;
    default:
        printMessage(kPreviewWouldFailMessage, names.file);
        tellProblem(names, found);
        return;
    }
}

// Previews, or asks and then does, what the request is.
Outcome act(const Arguments& arguments, const FileNames& names, const LookedUp& found) {
    int percent = arguments.ratioPercent;
    bool previewed = false;
    Journaling journaling = found.keepsJournal ? Journaling::kJournal : Journaling::kNone;
    if (arguments.request == Request::kRestore) {
        if (!arguments.preview) {
            if (!lookAtTheRestore(false) || !confirmRestore(names.file, names.kept, percent))
                return Outcome::kFailed;
            return restoreDatabase(percent, journaling);
        }
        previewed = previewRestore(percent);
    } else {
        if (!arguments.preview) {
            OriginalNote note = noteOf(found);
            char owner[kUserNameRoom] = "";
            if (note == OriginalNote::kOthersFile) userNameOf(found.keptOriginal.entry.owner, owner);
            if (!confirmChange(percent, names.file, note, names.kept, owner)) return Outcome::kFailed;
            Keeping keeping = arguments.noBackup    ? Keeping::kNothing
                              : found.keepsOriginal ? Keeping::kAsPromised
                                                    : Keeping::kWhereNoneIs;
            return rewriteDatabase(percent, keeping, journaling);
        }
        previewed = previewChange(percent);
    }
    if (previewed) endPreview(names, found);
    return previewed ? Outcome::kDone : Outcome::kFailed;
}

// Writes the help or the version: a failure when they could not be written,
// after saying so where a person sees it.
Outcome tellPeople(bool help) {
    if (help) {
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
    // Once, for everything the run names; the streams' check comes first.
    FileNames names{};
    int namesLike = findFileNames(names);
    if (!streamsLeadElsewhere(names)) return Outcome::kFailed;
    Arguments arguments{};
    ArgumentProblem problem = readArguments(argc - 1, argv + 1, arguments);
    if (problem != ArgumentProblem::kNone) {
        reportArgumentProblem(problem, arguments);
        return Outcome::kFailed;
    }
    switch (arguments.request) {
    case Request::kHelp: return tellPeople(true);
    case Request::kVersion: return tellPeople(false);
    case Request::kUsage:
        printMessage(kUsageText, kDatabaseFileName);
        printHint(kUsageHint);
        // A window of its own, as a double-click opens: a shortcut can give the number.
        if (consoleClosesAtExit()) printOnTheTerminal(kShortcutHint);
        return Outcome::kFailed;
    case Request::kChange:
    case Request::kRestore: break;
    }
    // A write cut off before is dealt with first, under the file's lock.
    bool restore = arguments.request == Request::kRestore;
    JournalState settled = JournalState::kNone;
    if (!arguments.preview &&
        !settleJournalBeforeTheQuestion(restore ? JournalUse::kRestore : JournalUse::kChange, settled))
        return Outcome::kFailed;
    LookedUp lookedUp{};
    if (!lookUp(needsOf(arguments), names, namesLike, lookedUp)) return Outcome::kFailed;
    tellBeforeTheQuestion(arguments, names, lookedUp);
    return act(arguments, names, lookedUp);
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
