// kelvaro: rewrites MONSTERS.DBS in the current folder so that every
// monster's six magic-resistance values become a given percentage of what
// they were. One straight run, from the argument to the rewritten file; the
// first failure prints its message and ends the run with status 1.
#include "argument.h"
#include "database_file.h"
#include "look_up.h"
#include "operations.h"
#include "output.h"
#include "platform/characters.h"
#include "platform/console.h"
#include "platform/standard_streams.h"
#include "prompt.h"
#include "texts.h"

namespace {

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
    return streamsStayOutOf({{name, nullptr}, {kept, nullptr}, {temporary, nullptr}});
}

// The percentage's argument as typed, in code page 932.
void percentageAsTyped(const Arguments& arguments, char (&typed)[kArgumentRoom]) {
    argumentInCodePage932(arguments.percentageAt + 1, arguments.percentage, typed, sizeof typed);
}

// A percentage that is no number, typed with the input method on, begins
// with a full-width digit: ０ to ９, 82 4F to 82 58 in code page 932.
bool beginsWithFullWidthDigit(const Arguments& arguments) {
    char typed[kArgumentRoom];
    percentageAsTyped(arguments, typed);
    auto lead = static_cast<unsigned char>(typed[0]);
    auto trail = static_cast<unsigned char>(typed[1]);
    return lead == 0x82 && trail >= 0x4F && trail <= 0x58;
}

// Tells, before the question or a preview's report, what a person would
// otherwise not know: how many monsters a short file holds, the number taken
// from an argument with more than its digits, and where the original is to
// be kept. On a terminal only, where a person reads it.
void tellBeforeTheQuestion(const Arguments& arguments, const LookedUp& found) {
    std::size_t held = heldRecordCount(found.database.size);
    if (arguments.request != Request::kRestore && held < kRecordCount)
        printOnTerminal(kHeldRecordsLine, found.name, static_cast<int>(held));
    if (arguments.percentage != nullptr && hasMoreThanItsNumber(arguments.percentage)) {
        char typed[kArgumentRoom];
        percentageAsTyped(arguments, typed);
        printOnTerminal(kNumberTakenLine, textForTerminal(typed), arguments.ratioPercent);
    }
    if (found.keepsOriginal) printOnTerminal(kKeepsOriginalLine, found.name, found.kept);
}

// Says what is wrong with the command line, and on a terminal what to do.
void reportArgumentProblem(ArgumentProblem problem, const Arguments& arguments) {
    switch (problem) {
    case ArgumentProblem::kNone: return;
    case ArgumentProblem::kNotANumber:
        printMessage(kArgumentMessage);
        printHint(beginsWithFullWidthDigit(arguments) ? kFullWidthDigitsHint : kDigitsHint);
        return;
    case ArgumentProblem::kOutOfRange:
        printMessage(kRangeMessage);
        printHint(kDigitsHint);
        return;
    }
}

// Returns the exit status: 0 when the file was rewritten, restored or
// previewed, or when the user asked for the help or the version, which go
// to standard output; 1 otherwise.
int run(int argc, char** argv) {
    if (!streamsLeadElsewhere()) return 1;
    Arguments arguments{};
    ArgumentProblem problem = readArguments(argc - 1, argv + 1, arguments);
    if (problem != ArgumentProblem::kNone) {
        reportArgumentProblem(problem, arguments);
        return 1;
    }
    switch (arguments.request) {
    case Request::kHelp:
        printForPeople(kHelpText, kDatabaseFileName, kDatabaseFileName, kDatabaseFileName, kDatabaseFileName,
                       kDatabaseFileName, kDatabaseFileName, kDatabaseFileName);
        return 0;
    case Request::kVersion: printForPeople(kVersionText, KELVARO_VERSION); return 0;
    case Request::kUsage:
        printMessage(kUsageText, kDatabaseFileName);
        // A window of its own, as a double-click opens: a shortcut can give the number.
        if (consoleClosesAtExit()) printOnTerminal(kShortcutHint);
        return 1;
    case Request::kChange:
    case Request::kRestore: break;
    }
    LookedUp found{};
    if (!lookUp(arguments, found)) return 1;
    tellBeforeTheQuestion(arguments, found);
    int percent = arguments.ratioPercent;
    bool done = false;
    if (arguments.request == Request::kRestore) {
        done = arguments.preview ? previewRestore(percent, found.writeFailure)
                                 : lookAtTheRestore() && confirmRestore(found.name, found.kept, percent) &&
                                       restoreDatabase(percent);
    } else {
        done = arguments.preview ? previewChange(percent, found.writeFailure)
                                 : confirmChange(percent) && rewriteDatabase(percent, !arguments.noBackup);
    }
    return done ? 0 : 1;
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
