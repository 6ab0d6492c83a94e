#include "prompt.h"

#include "output.h"
#include "platform/console.h"
#include "texts.h"

namespace {

// As the Japanese input method types Y and N: full width, in either case.
constexpr int kFullWidthY = 0xFF39, kFullWidthSmallY = 0xFF59;
constexpr int kFullWidthN = 0xFF2E, kFullWidthSmallN = 0xFF4E;

bool isYes(int c) {
    return c == 'Y' || c == 'y' || c == kFullWidthY || c == kFullWidthSmallY;
}

bool isNo(int c) {
    return c == 'N' || c == 'n' || c == kFullWidthN || c == kFullWidthSmallN || c == kEscape || c == kCtrlZ ||
           c == kCtrlC;
}

enum class Answer { kYes, kNo, kNoKeys };

// Reads keys until one answers. Only a Y that comes alone agrees, never one
// inside a paste, a mouse report or other keys that arrive together; a
// refusal refuses wherever it comes, since refusing is always safe.
Answer waitForAnswer() {
    for (;;) {
        Key key = readKey();
        switch (key.kind) {
        case KeyKind::kNone: return Answer::kNoKeys;
        case KeyKind::kContinued:
            // Back from a stop, where the screen no longer shows the question.
            printOnTerminal(kLineBreak);
            printOnTerminal(kQuestion);
            continue;
        case KeyKind::kWithoutCharacter: continue;
        case KeyKind::kCharacter: break;
        }
        if (isNo(key.character)) return Answer::kNo;
        if (isYes(key.character) && !key.cameAfterOthers && !moreInputFollows()) return Answer::kYes;
    }
}

// Asks the question and waits for the answer: true when the user agreed,
// false after printing why not.
bool askYesOrNo() {
    printToPlayer(kQuestion);
    Answer answer = startKeyWait() ? waitForAnswer() : Answer::kNoKeys;
    endKeyWait();
    printToPlayer(kAnswerLineBreaks);
    if (answer == Answer::kYes) return true;
    if (answer == Answer::kNo) {
        printToPlayer(kRefusedMessage);
        return false;
    }
    // With no key to come, refuse rather than wait for ever.
    printToPlayer(kNoConsoleMessage);
    printHint(kNoConsoleHint);
    return false;
}

}  // namespace

bool confirmChange(int ratioPercent, const char* name, OriginalNote note, const char* kept,
                   const char* keptOwner) {
    printToPlayer(kPromptText, ratioPercent, name);
    switch (note) {
    case OriginalNote::kNone: break;
    case OriginalNote::kKeepsIt: printOnTerminal(kMakesBackupLine, kept); break;
    case OriginalNote::kKeptAlready:
        printOnTerminal(kOriginalStaysLine, kept, ratioPercent, ratioPercent);
        break;
    case OriginalNote::kOthersFile: printOnTerminal(kOthersKeptLine, kept, keptOwner); break;
    }
    return askYesOrNo();
}

bool confirmRestore(const char* name, const char* kept, int ratioPercent) {
    if (ratioPercent == 100) {
        printToPlayer(kRestorePromptText, name, kept);
    } else {
        printToPlayer(kRestoreAtPromptText, name, kept, ratioPercent);
    }
    return askYesOrNo();
}

void holdClosingConsoleForAKey() {
    if (!consoleClosesAtExit()) return;
    printMessage(kPressAnyKeyMessage);
    // Only a key pressed once the result could be read closes the window.
    waitForTheEye();
    if (startKeyWait()) {
        while (readKey().kind == KeyKind::kContinued) {
        }
    }
    endKeyWait();
}
