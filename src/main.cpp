// kelvaro: rewrites MONSTERS.DBS in the current folder so that every
// monster's six magic-resistance values become a given percentage of what
// they were. One straight run; the first failure sets `failed`, every later
// phase is skipped, and `failed` is the exit status.
#include "argument.h"
#include "database.h"
#include "job.h"
#include "output.h"
#include "platform/standard_streams.h"
#include "prompt.h"
#include "texts.h"

int main(int argc, char** argv) {
    // Before any file is opened, so that none can take a standard stream's place.
    if (!openStandardStreams()) return 1;
    setupOutput();
    int failed = 0;
    int ratioPercent = 0;

    if (argc < 2) {
        printMessage(kUsageText, kDatabaseFileName);
        failed = 1;
    }
    if (!failed) {
        switch (parseRatioArgument(argv[1], ratioPercent)) {
        case RatioArgument::kAccepted: break;
        case RatioArgument::kNotANumber:
            printMessage(kArgumentMessage);
            failed = 1;
            break;
        case RatioArgument::kOutOfRange:
            printMessage(kRangeMessage);
            failed = 1;
            break;
        }
    }
    if (!failed && !confirmChange(ratioPercent)) {
        failed = 1;
    }
    if (!failed && !rewriteDatabase(databaseImage, ratioPercent)) {
        failed = 1;
    }
    holdClosingConsoleForAKey();
    return failed;
}
