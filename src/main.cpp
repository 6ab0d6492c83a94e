// kelvaro: rewrites MONSTERS.DBS in the current folder so that every
// monster's six magic-resistance values become a given percentage of what
// they were. One straight run, from the argument to the rewritten file; the
// first failure prints its message and ends the run with status 1.
#include "argument.h"
#include "database.h"
#include "job.h"
#include "look_up.h"
#include "output.h"
#include "platform/standard_streams.h"
#include "prompt.h"
#include "texts.h"

namespace {

// A standard stream that leads into the file or its kept original, as
// `kelvaro 50 > MONSTERS.DBS` has it, stops the run before it writes
// anything, even the usage.
bool streamsLeadElsewhere() {
    char name[kNameRoom];
    char kept[kNameRoom];
    findDatabaseName(name);
    keptNameOf(name, kept);
    const StandardStream outputs[] = {StandardStream::kOutput, StandardStream::kError};
    const char* const files[] = {name, kept};
    for (StandardStream stream : outputs) {
        for (const char* file : files) {
            if (standardStreamIsNamedFile(stream, file)) {
                refuseStreamInto(stream, file);
                return false;
            }
        }
    }
    return true;
}

// Tells, before the question, what the change does beyond it: on a terminal
// only, where a person reads it.
void tellBeforeTheQuestion(const LookedUp& found) {
    if (found.keepsOriginal) printOnTerminal(kKeepsOriginalLine, found.name, found.kept);
}

// Returns the exit status: 0 when the file was rewritten, restored or
// previewed, or when the user asked for the help or the version, which go
// to standard output; 1 otherwise.
int run(int argc, char** argv) {
    if (!streamsLeadElsewhere()) return 1;
    Arguments arguments{};
    switch (readArguments(argc - 1, argv + 1, arguments)) {
    case ArgumentProblem::kNone: break;
    case ArgumentProblem::kNotANumber: printMessage(kArgumentMessage); return 1;
    case ArgumentProblem::kOutOfRange: printMessage(kRangeMessage); return 1;
    case ArgumentProblem::kRestoreWithOthers: printMessage(kRestoreWithOthersMessage); return 1;
    }
    switch (arguments.request) {
    case Request::kHelp: printReport(kUsageText, kDatabaseFileName); return 0;
    case Request::kVersion: printReport(kVersionText, KELVARO_VERSION); return 0;
    case Request::kUsage: printMessage(kUsageText, kDatabaseFileName); return 1;
    case Request::kChange:
    case Request::kPreview:
    case Request::kRestore: break;
    }
    LookedUp found{};
    if (!lookUp(arguments, found)) return 1;
    tellBeforeTheQuestion(found);
    switch (arguments.request) {
    case Request::kPreview:
        return previewDatabase(databaseImage, arguments.ratioPercent, found.writeFailure) ? 0 : 1;
    case Request::kRestore:
        if (!confirmRestore(found.name, found.kept)) return 1;
        return restoreDatabase(databaseImage) ? 0 : 1;
    default: break;
    }
    if (!confirmChange(arguments.ratioPercent)) return 1;
    return rewriteDatabase(databaseImage, arguments.ratioPercent, !arguments.noBackup) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Before any file is opened, so that none can take a standard stream's place.
    if (!openStandardStreams()) return 1;
    setupOutput();
    int status = run(argc, argv);
    flushReport();
    holdClosingConsoleForAKey();
    return status;
}
