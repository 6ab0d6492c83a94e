// kelvaro: rewrites MONSTERS.DBS in the current folder so that every
// monster's six magic-resistance values become a given percentage of what
// they are, or puts back the original kept beside it. One straight run:
// find what the request needs, look it up, tell, act; the first failure
// prints its message and ends the run with status 1.
#include <cstring>

#include "advice.h"
#include "argument.h"
#include "database_file.h"
#include "kept_original.h"
#include "look_up.h"
#include "output.h"
#include "platform/characters.h"
#include "platform/console.h"
#include "platform/standard_streams.h"
#include "prompt.h"
#include "rewrite.h"
#include "texts.h"

namespace {

// Says on the terminal what a shell's `>` into the file or its kept original
// did before the tool started, where it is empty now, and what way back
// there is.
void tellWhatTheShellDid(const char* name, const char* kept, const char* refused) {
    FileEntry database{};
    FileEntry keptEntry{};
    lookUpEntry(name, true, database);
    lookUpEntry(kept, false, keptEntry);
    const FileEntry& emptied = refused == name ? database : keptEntry;
    if (emptied.kind != EntryKind::kFile || emptied.size != 0) return;
    printOnTerminal(kEmptiedByTheShellLine, refused);
    if (refused == kept) {
        printOnTerminal(kKeptEmptiedLine);
    } else if (lookUpKeptOriginal(kept, database).state == KeptState::kKept) {
        printOnTerminal(kWayBackLine, kept);
    } else {
        printOnTerminal(kNoWayBackLine);
    }
}

// A standard stream that leads into the file, its kept original or the
// temporary that the original is kept in, as `kelvaro 50 > MONSTERS.DBS`
// has it, stops the run before it writes anything, even the usage.
bool streamsLeadElsewhere() {
    char name[kNameRoom];
    char kept[kNameRoom];
    char temporary[kNameRoom];
    findDatabaseName(name);
    keptNameOf(name, kept);
    temporaryNameOf(name, temporary);
    const char* refused = nullptr;
    if (streamsStayOutOf({{name, nullptr}, {kept, nullptr}, {temporary, nullptr}}, &refused)) return true;
    tellWhatTheShellDid(name, kept, refused);
    return false;
}

// The argument at place among those after the program's name, as typed, in
// code page 932.
void argumentAsTyped(const char* const* arguments, int place, char (&typed)[kArgumentRoom]) {
    argumentInCodePage932(place + 1, arguments[place], typed, sizeof typed);
}

// A percentage that is no number, typed with the input method on, begins
// with a full-width digit: ０ to ９, 82 4F to 82 58 in code page 932.
bool beginsWithFullWidthDigit(const char (&typed)[kArgumentRoom]) {
    auto lead = static_cast<unsigned char>(typed[0]);
    auto trail = static_cast<unsigned char>(typed[1]);
    return lead == 0x82 && trail >= 0x4F && trail <= 0x58;
}

// The arguments ignored after the percentage, as typed, a space between
// each, as many as fit whole.
void ignoredAsTyped(const Arguments& arguments, const char* const* given, char (&list)[kArgumentRoom]) {
    std::size_t used = 0;
    list[0] = '\0';
    int told = arguments.ignoredCount < kToldIgnored ? arguments.ignoredCount : kToldIgnored;
    for (int i = 0; i < told; ++i) {
        char typed[kArgumentRoom];
        argumentAsTyped(given, arguments.ignoredAt[i], typed);
        std::size_t length = std::strlen(typed);
        std::size_t separator = used == 0 ? 0 : 1;
        if (used + separator + length >= sizeof list) break;
        if (separator != 0) list[used++] = ' ';
        std::memcpy(list + used, typed, length + 1);
        used += length;
    }
}

// Tells, before the question or a preview's report, what a person would
// otherwise not know: how many monsters a short file holds, the number taken
// from an argument with more than its digits, and the arguments ignored. On
// a terminal only, where a person reads it.
void tellBeforeTheQuestion(const Arguments& arguments, const char* const* given, const LookedUp& found) {
    std::size_t held = heldRecordCount(found.database.size);
    if (arguments.request != Request::kRestore && held < kRecordCount)
        printOnTerminal(kHeldRecordsLine, found.name, static_cast<int>(held));
    if (arguments.percentage != nullptr && hasMoreThanItsNumber(arguments.percentage)) {
        char typed[kArgumentRoom];
        argumentAsTyped(given, arguments.percentageAt, typed);
        printOnTerminal(kNumberTakenLine, textForTerminal(typed), arguments.ratioPercent);
    }
    if (arguments.ignoredCount > 0) {
        char ignored[kArgumentRoom];
        ignoredAsTyped(arguments, given, ignored);
        printOnTerminal(kIgnoredArgumentsLine, textForTerminal(ignored));
    }
}

// Says what is wrong with the command line, and on a terminal what to do.
void reportArgumentProblem(ArgumentProblem problem, const Arguments& arguments, const char* const* given) {
    char typed[kArgumentRoom];
    switch (problem) {
    case ArgumentProblem::kNone: return;
    case ArgumentProblem::kNotANumber:
        argumentAsTyped(given, arguments.percentageAt, typed);
        printMessage(kArgumentMessage);
        printHint(beginsWithFullWidthDigit(typed) ? kFullWidthDigitsHint : kDigitsHint);
        return;
    case ArgumentProblem::kOutOfRange:
        printMessage(kRangeMessage);
        printHint(kRangeHint);
        return;
    case ArgumentProblem::kNoSuchOption:
        argumentAsTyped(given, arguments.refusedAt, typed);
        printMessageOnArgument(kNoSuchOptionMessage, typed);
        if (std::strncmp(given[arguments.refusedAt], "--restore=", 10) == 0) {
            printHint(kRestoreEqualsHint);
        } else {
            printHint(kOptionsHint);
        }
        return;
    }
}

// What the question tells of the original, as the look-up found it.
OriginalNote noteOf(const LookedUp& found) {
    if (found.keepsOriginal) return OriginalNote::kKeepsIt;
    switch (found.keptOriginal.state) {
    case KeptState::kKept: return OriginalNote::kKeptAlready;
    case KeptState::kNotTrusted: return OriginalNote::kOthersFile;
    default: return OriginalNote::kNone;
    }
}

// A preview's last words: that nothing was changed, and what a change or a
// restore with the same options would meet, as that would tell it.
void endPreview(const LookedUp& found) {
    switch (found.obstacle) {
    case Obstacle::kNone: printMessage(kPreviewMessage, found.name); return;
    case Obstacle::kNotWritable:
        reportFailure(kPreviewNotWritableMessage, FileTask::kUse, found.name, found.error);
        return;
    default:
        printMessage(kPreviewWouldFailMessage, found.name);
        tellObstacle(found);
        return;
    }
}

// Previews, or asks and then does, what the request is.
bool act(const Arguments& arguments, const LookedUp& found) {
    int percent = arguments.ratioPercent;
    bool previewed = false;
    if (arguments.request == Request::kRestore) {
        if (!arguments.preview) {
            return lookAtTheRestore() && confirmRestore(found.name, found.kept, percent) &&
                   restoreDatabase(percent);
        }
        previewed = previewRestore(percent);
    } else {
        if (!arguments.preview) {
            OriginalNote note = noteOf(found);
            char owner[kUserNameRoom] = "";
            if (note == OriginalNote::kOthersFile) userNameOf(found.keptOriginal.entry.owner, owner);
            return confirmChange(percent, found.name, note, found.kept, owner) &&
                   rewriteDatabase(percent, !arguments.noBackup);
        }
        previewed = previewChange(percent);
    }
    if (previewed) endPreview(found);
    return previewed;
}

// Writes the help or the version, and returns the exit status: 1 when they
// could not be written, after saying so where a person sees it.
int tellPeople(bool help) {
    if (help) {
        printForPeople(kHelpText);
    } else {
        printForPeople(kVersionText, KELVARO_VERSION);
    }
    int failure = flushReport();
    if (failure == 0) return 0;
    printMessage(kReportFailedMessage, failure);
    return 1;
}

// Returns the exit status: 0 when the file was rewritten, restored or
// previewed, or when the user asked for the help or the version, which go
// to standard output; 1 otherwise.
int run(int argc, char** argv) {
    if (!streamsLeadElsewhere()) return 1;
    const char* const* given = argv + 1;
    Arguments arguments{};
    ArgumentProblem problem = readArguments(argc - 1, given, arguments);
    if (problem != ArgumentProblem::kNone) {
        reportArgumentProblem(problem, arguments, given);
        return 1;
    }
    switch (arguments.request) {
    case Request::kHelp: return tellPeople(true);
    case Request::kVersion: return tellPeople(false);
    case Request::kUsage:
        printMessage(kUsageText, kDatabaseFileName);
        printHint(kUsageHint);
        // A window of its own, as a double-click opens: a shortcut can give the number.
        if (consoleClosesAtExit()) printOnTerminal(kShortcutHint);
        return 1;
    case Request::kChange:
    case Request::kRestore: break;
    }
    LookedUp found{};
    if (!lookUp(needsOf(arguments), found)) return 1;
    tellBeforeTheQuestion(arguments, given, found);
    return act(arguments, found) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Before any file is opened, so that none can take a standard stream's place.
    if (!openStandardStreams()) return 1;
    takeNoteOfTheConsole();
    setupOutput();
    int status = run(argc, argv);
    flushReport();
    holdClosingConsoleForAKey();
    return status;
}
