#include "prompt.h"

#include <cstdio>

#include "console/console.h"
#include "texts.h"

namespace {

// The next key's code; a key without a character comes as 0 and a second
// code, which is never an answer (Shift+F6 would otherwise be "Y").
int nextKey() {
    int code = readKey();
    if (code == 0 && readKey() == kNoKey) return kNoKey;
    return code;
}

}  // namespace

bool confirmChange(int ratioPercent) {
    std::fprintf(stderr, kPromptText, ratioPercent, kDatabaseFileName);
    if (discardPendingKeys()) {
        for (;;) {
            int code = nextKey();
            if (code == kNoKey) break;
            if (code == 'Y' || code == 'y') {
                std::fputs(kAnswerLineBreaks, stderr);
                return true;
            }
            if (code == 'N' || code == 'n' || code == 27 || code == 26 || code == 3) {
                std::fputs(kAnswerLineBreaks, stderr);
                std::fputs(kRefusedMessage, stderr);
                return false;
            }
        }
    }
    // No key can come: refuse rather than wait for ever.
    std::fputs(kAnswerLineBreaks, stderr);
    std::fputs(kNoConsoleMessage, stderr);
    return false;
}
