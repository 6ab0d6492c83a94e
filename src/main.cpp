// kelvaro: rewrites MONSTERS.DBS in the current folder so that every
// monster's six magic-resistance values become a given percentage of what
// they were. One straight run; the first failure sets `failed`, every later
// phase is skipped but for closing an open stream, and `failed` is the exit
// status.
#include <cstdio>

#include "argument.h"
#include "database.h"
#include "platform.h"
#include "prompt.h"
#include "report_output.h"
#include "rescale.h"
#include "texts.h"

int main(int argc, char** argv) {
    setupStandardStreams();
    setReportStream(stdout, !standardOutputIsCharacterDevice());
    int failed = 0;
    int ratioPercent = 0;
    std::FILE* readStream = nullptr;

    if (argc < 2) {
        std::fprintf(stderr, kUsageText, kDatabaseFileName);
        failed = 1;
    }
    if (!failed) {
        switch (parseRatioArgument(argv[1], ratioPercent)) {
        case RatioArgument::kAccepted: break;
        case RatioArgument::kNotANumber:
            std::fputs(kArgumentMessage, stderr);
            failed = 1;
            break;
        case RatioArgument::kOutOfRange:
            std::fputs(kRangeMessage, stderr);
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
        std::fprintf(stderr, kSuccessMessage, kDatabaseFileName);
    }
    flushReport();  // the report's last part comes after the message, as at exit
    return failed;
}
