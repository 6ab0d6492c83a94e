#include "prompt.h"

#include "console/console.h"
#include "output.h"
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
    printMessage(kPromptText, ratioPercent, kDatabaseFileName);
    if (discardPendingKeys()) {
        for (;;) {
            int code = nextKey();
            if (code == kNoKey) break;
            if (code == 'Y' || code == 'y') {
                printMessage(kAnswerLineBreaks);
                return true;
            }
            if (code == 'N' || code == 'n' || code == 27 || code == 26 || code == 3) {
                printMessage(kAnswerLineBreaks);
                printMessage(kRefusedMessage);
                return false;
            }
        }
    }
    // No key can come: refuse rather than wait for ever.
    printMessage(kAnswerLineBreaks);
    printMessage(kNoConsoleMessage);
    return false;
}

void holdClosingConsoleForAKey() {
    if (!consoleClosesAtExit()) return;
    printMessage(kPressAnyKeyMessage);
    if (discardPendingKeys()) readKey();
}
