/*
 * Turns a look-up's problem or a command-line problem into a message, often with a hint on what to
 * do. tellProblem first tries toldAsItsCause, for problems that a system error or the kept file's
 * state explains; what that declines goes to tellMessage and then tellWhatToDo, so the message
 * stands before the hint. endPreview words success and two problems itself and leaves the rest to
 * tellProblem. The switches share the Problem value and no state, and a problem that has no case
 * in them passes in silence.
 */
#include "advice.h"

#include <cstring>

#include "command_name.h"
#include "failure.h"
#include "output.h"
#include "platform/console.h"
#include "texts.h"

namespace {

// Five names like the file's on a line of 80 columns, and what says more came.
constexpr std::size_t kNamesRoom = 72;

// What a system's error, or the kept file's state, tells whole.
bool toldAsItsCause(const FileNames& names, const LookedUp& found) {
    // True means the problem has been told in full and tellProblem stops there. The default prints
    // nothing and returns false, which hands the problem on to tellMessage.
    switch (found.problem) {
    case Problem::kLookUpFailed:
    case Problem::kNotWritable: reportOpenFailure(names.file, found.error); return true;
    // found.error is not used here: the constant kLinkNotFollowed takes the place the system's
    // error has in the cases above.
    case Problem::kLinkNotFollowed: reportOpenFailure(names.file, kLinkNotFollowed); return true;
    case Problem::kNotReadable:
        reportFailure(kOpenFailedMessage, FileTask::kRead, names.file, found.error);
        return true;
    case Problem::kKeptNotMade:
        reportFailure(kKeptFailedMessage, FileTask::kMakeKept, names.kept, found.error);
        return true;
    case Problem::kKeptToRestore:
    case Problem::kKeptWritableByOthers:
        tellKeptState(found.keptOriginal, names.kept, KeptUse::kRestore);
        return true;
    case Problem::kKeptState: tellKeptState(found.keptOriginal, names.kept, KeptUse::kKeep); return true;
    default: return false;
    }
}

// Prints the message alone, for the problems toldAsItsCause declines. A new Problem needs a case
// here or there, or the user reads nothing about it.
void tellMessage(const FileNames& names, const LookedUp& found) {
    char list[kNamesRoom];
    const char* file = names.file;
    switch (found.problem) {
    case Problem::kMissing: printMessage(kOpenFailedMessage, file, kMissingFileError); return;
    case Problem::kSeveralNames:
        // The names are gathered first, within the bytes of list, because the message takes them
        // as one string.
        listNamesLike(kDatabaseFileName, list, sizeof list);
        printMessage(kSeveralNamesMessage, list);
        return;
    case Problem::kFolder: printMessage(kOpenFailedMessage, file, kFolderError); return;
    case Problem::kNotAFile: printMessage(kNotTheGameFileMessage, file); return;
    case Problem::kTooLarge: printMessage(kTooLargeMessage, file); return;
    case Problem::kTooShort:
        printMessage(kTooShortMessage, file, static_cast<int>(found.database.size));
        return;
    case Problem::kSizeLimit: printMessage(kSizeLimitMessage, file, found.error); return;
    case Problem::kOtherNames: printMessage(kOtherNamesMessage, file); return;
    case Problem::kKeptTaken: printMessage(kKeptTakenMessage, names.kept); return;
    case Problem::kFolderNotReadable: printMessage(kFolderNotReadableMessage, file, found.error); return;
    case Problem::kTemporaryIsAFolder: printMessage(kTemporaryIsAFolderMessage, names.temporary); return;
    case Problem::kTemporaryNotRemovable:
        printMessage(kTemporaryNotRemovableMessage, names.temporary);
        return;
    case Problem::kNoRoomForTheCopy: printMessage(kNoRoomMessage, names.kept); return;
    case Problem::kNoRoomForTheRestore: printMessage(kNoRoomMessage, file); return;
    default: return;
    }
}

// What to do, on a terminal; the copy's problems end with the way to change without a copy.
void tellWhatToDo(const FileNames& names, const LookedUp& found) {
    // Filled only in the two cases whose hint names an owner; no other case reads it.
    char owner[kUserNameRoom];
    // How a case ends matters: return stops the advice, while break goes on to kNoBackupHint after
    // the switch, as kKeptTaken and kFolderNotReadable do.
    switch (found.problem) {
    case Problem::kMissing:
        // A restore whose kept original is there can be made by hand.
        if (found.keptOriginal.state == KeptState::kKept) {
            printHint(kCopyKeptHint, names.kept, names.file);
        } else {
            printHint(kNoFileHint, names.file);
        }
        return;
    case Problem::kSeveralNames: printHint(kSeveralNamesHint); return;
    case Problem::kFolder: printHint(kFolderHint, names.file); return;
    case Problem::kNotAFile:
    case Problem::kTooLarge:
    case Problem::kTooShort: printHint(kNotTheGameFileHint, names.file); return;
    case Problem::kSizeLimit: printHint(kSizeLimitHint); return;
    case Problem::kOtherNames: printHint(kOtherNamesHint); return;
    case Problem::kNoRoomForTheCopy:
    case Problem::kNoRoomForTheRestore: printHint(kDiskFullHint); return;
    case Problem::kKeptTaken:
        ownerNameOf(found.keptOriginal.entry, owner);
        printHint(kTemporaryNotRemovableHint, names.kept, owner);
        break;
    case Problem::kTemporaryNotRemovable:
        ownerNameOf(found.leftover, owner);
        // The same hint serves kKeptTaken; only the name and the entry whose owner is looked up
        // differ, here the leftover temporary file.
        printHint(kTemporaryNotRemovableHint, names.temporary, owner);
        break;
    case Problem::kTemporaryIsAFolder: printHint(kKeptUnusableHint, names.temporary); break;
    case Problem::kFolderNotReadable: printHint(kFolderNotReadableHint); break;
    default: return;
    }
    printHint(kNoBackupHint);
}

}  // namespace

void tellProblem(const FileNames& names, const LookedUp& found) {
    if (found.problem == Problem::kNone || toldAsItsCause(names, found)) return;
    tellMessage(names, found);
    tellWhatToDo(names, found);
}

void endPreview(const FileNames& names, const LookedUp& found) {
    switch (found.problem) {
    case Problem::kNone: printMessage(kPreviewMessage, names.file); return;
    case Problem::kNotWritable:
    // Both return with one preview message, so tellProblem adds nothing. Outside a preview,
    // kSizeLimit gets kSizeLimitMessage and a hint instead.
    case Problem::kSizeLimit:
        reportFailure(kPreviewNotWritableMessage, FileTask::kUse, names.file, found.error);
        return;
    default:
        printMessage(kPreviewWouldFailMessage, names.file);
        tellProblem(names, found);
        return;
    }
}

void tellUsage() {
    printMessage(kUsageText, kDatabaseFileName);
    printHint(kUsageHint);
    // A window of its own, as a double-click opens: a shortcut can give the number.
    if (consoleClosesAtExit()) printOnTheTerminal(kShortcutHint);
}

void tellArgumentProblem(ArgumentProblem problem, const Arguments& arguments) {
    char typed[kArgumentRoom];
    switch (problem) {
    case ArgumentProblem::kNone: return;
    case ArgumentProblem::kNotANumber:
        // Needed before the hint is chosen. A full-width 5 is no ASCII digit, so it was refused as
        // a number, but as typed it is 82 54 in code page 932 and gets kFullWidthDigitsHint.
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
        // Options match only as whole arguments, so "--restore=50" ends up refused. The first 10
        // characters, "--restore=", tell it from other mistyped options and pick its own hint.
        printHint(
            std::strncmp(arguments.refused.text, "--restore=", 10) == 0 ? kRestoreEqualsHint : kOptionsHint,
            toolAsStarted());
        return;
    }
}
