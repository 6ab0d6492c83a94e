// kelvaro: rewrites MONSTERS.DBS in the current folder so that every
// monster's six magic-resistance values become a given percentage of what
// they were. One straight run, from the argument to the rewritten file; the
// first failure prints its message and ends the run with status 1.
#include "argument.h"
#include "database.h"
#include "job.h"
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

// Returns the exit status: 0 when the file was rewritten, or when the user
// asked for the usage or the version, which go to standard output.
int run(int argc, char** argv) {
    if (!streamsLeadElsewhere()) return 1;
    if (argc < 2) {
        printMessage(kUsageText, kDatabaseFileName);
        return 1;
    }
    switch (optionOf(argv[1])) {
    case Option::kNone: break;
    case Option::kHelp: printReport(kUsageText, kDatabaseFileName); return 0;
    case Option::kVersion: printReport(kVersionText, KELVARO_VERSION); return 0;
    }
    int ratioPercent = 0;
    switch (parseRatioArgument(argv[1], ratioPercent)) {
    case RatioArgument::kAccepted: break;
    case RatioArgument::kNotANumber: printMessage(kArgumentMessage); return 1;
    case RatioArgument::kOutOfRange: printMessage(kRangeMessage); return 1;
    }
    if (!confirmChange(ratioPercent)) return 1;
    return rewriteDatabase(databaseImage, ratioPercent) ? 0 : 1;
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
