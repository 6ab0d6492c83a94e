#include "prompt.h"

#include "database.h"
#include "output.h"
#include "platform/console.h"
#include "texts.h"

namespace {

constexpr int kCtrlC = 3;
constexpr int kCtrlZ = 26;
constexpr int kEscape = 27;

bool agrees(const Key& key) {
    return key.kind == KeyKind::kCharacter && (key.character == 'Y' || key.character == 'y');
}

bool refuses(const Key& key) {
    if (key.kind != KeyKind::kCharacter) return false;
    int c = key.character;
    return c == 'N' || c == 'n' || c == kEscape || c == kCtrlZ || c == kCtrlC;
}

}  // namespace

bool confirmChange(int ratioPercent) {
    printMessage(kPromptText, ratioPercent, kDatabaseFileName);
    if (discardPendingKeys()) {
        for (Key key = readKey(); key.kind != KeyKind::kNone; key = readKey()) {
            if (agrees(key)) {
                printMessage(kAnswerLineBreaks);
                return true;
            }
            if (refuses(key)) {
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
