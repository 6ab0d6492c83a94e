// kelvaro: rewrites MONSTERS.DBS in the current folder so that every
// monster's six magic-resistance values become a given percentage of what
// they were. One straight run; the first failure sets `failed`, every later
// phase is skipped but for closing an open stream, and `failed` is the exit
// status.
#include "argument.h"
#include "database.h"
#include "output.h"
#include "prompt.h"
#include "rescale.h"
#include "texts.h"

int main(int argc, char** argv) {
    setupOutput();
    int failed = 0;
    int ratioPercent = 0;
    std::FILE* readStream = nullptr;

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
    if (!failed && !loadDatabase(databaseImage, readStream)) {
        failed = 1;
    }
    if (!failed) {
        rescaleResistances(databaseImage, ratioPercent);
    }
    closeDatabaseStream(readStream);
    if (!failed && !saveDatabase(databaseImage)) {
        failed = 1;
    }
    if (!failed) {
        printMessage(kSuccessMessage, kDatabaseFileName);
    }
    flushReport();  // the report's last part comes after the message, as at exit
    holdClosingConsoleForAKey();
    return failed;
}
