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

}  // namespace

void tellProblem(const FileNames& names, const LookedUp& found) {
    char list[kNamesRoom];
    char owner[kUserNameRoom];
    switch (found.problem) {
    case Problem::kNone: return;
    case Problem::kLookUpFailed:
    case Problem::kNotWritable: reportOpenFailure(names.file, found.error); return;
    case Problem::kMissing:
        printMessage(kOpenFailedMessage, names.file, kMissingFileError);
        // A restore whose kept original is there can be made by hand.
        if (found.keptOriginal.state == KeptState::kKept) {
            printHint(kCopyKeptHint, names.kept, names.file);
        } else {
            printHint(kNoFileHint, names.file);
        }
        return;
    case Problem::kSeveralNames:
        listNamesLike(kDatabaseFileName, list, sizeof list);
        printMessage(kSeveralNamesMessage, list);
        printHint(kSeveralNamesHint);
        return;
    case Problem::kFolder:
        printMessage(kOpenFailedMessage, names.file, kFolderError);
        printHint(kFolderHint, names.file);
        return;
    case Problem::kLinkNotFollowed: reportOpenFailure(names.file, kLinkNotFollowed); return;
    case Problem::kNotAFile:
        printMessage(kNotTheGameFileMessage, names.file);
        printHint(kNotTheGameFileHint, names.file);
        return;
    case Problem::kTooLarge:
        printMessage(kTooLargeMessage, names.file);
        printHint(kNotTheGameFileHint, names.file);
        return;
    case Problem::kTooShort:
        printMessage(kTooShortMessage, names.file, static_cast<int>(found.database.size));
        printHint(kNotTheGameFileHint, names.file);
        return;
    case Problem::kNotReadable:
        reportFailure(kOpenFailedMessage, FileTask::kRead, names.file, found.error);
        return;
    case Problem::kSizeLimit:
        printMessage(kSizeLimitMessage, names.file, found.error);
        printHint(kSizeLimitHint);
        return;
    case Problem::kOtherNames:
        printMessage(kOtherNamesMessage, names.file);
        printHint(kOtherNamesHint);
        return;
    case Problem::kKeptToRestore:
    case Problem::kKeptWritableByOthers:
        tellKeptState(found.keptOriginal, names.kept, KeptUse::kRestore);
        return;
    case Problem::kKeptState: tellKeptState(found.keptOriginal, names.kept, KeptUse::kKeep); return;
    case Problem::kKeptTaken:
        ownerNameOf(found.keptOriginal.entry, owner);
        printMessage(kKeptTakenMessage, names.kept);
        printHint(kTemporaryNotRemovableHint, names.kept, owner);
        printHint(kNoBackupHint);
        return;
    case Problem::kKeptNotMade:
        reportFailure(kKeptFailedMessage, FileTask::kMakeKept, names.kept, found.error);
        return;
    case Problem::kFolderNotReadable:
        printMessage(kFolderNotReadableMessage, names.file, found.error);
        printHint(kFolderNotReadableHint);
        printHint(kNoBackupHint);
        return;
    case Problem::kTemporaryIsAFolder:
        printMessage(kTemporaryIsAFolderMessage, names.temporary);
        printHint(kKeptUnusableHint, names.temporary);
        printHint(kNoBackupHint);
        return;
    case Problem::kTemporaryNotRemovable:
        ownerNameOf(found.leftover, owner);
        printMessage(kTemporaryNotRemovableMessage, names.temporary);
        printHint(kTemporaryNotRemovableHint, names.temporary, owner);
        printHint(kNoBackupHint);
        return;
    case Problem::kNoRoomForTheCopy:
        printMessage(kNoRoomMessage, names.kept);
        printHint(kDiskFullHint);
        return;
    case Problem::kNoRoomForTheRestore:
        printMessage(kNoRoomMessage, names.file);
        printHint(kDiskFullHint);
        return;
    }
}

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

void tellArgumentProblem(ArgumentProblem problem, const Arguments& arguments) {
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
