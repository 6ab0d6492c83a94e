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

// Only a Y alone agrees, never one in a paste; refusing is safe wherever it comes.
Answer waitForAnswer() {
    for (;;) {
        Key key = readKey();
        switch (key.kind) {
        case KeyKind::kNone: return Answer::kNoKeys;
        case KeyKind::kContinued:
            // Back from a stop, where the screen no longer shows the question.
            printOnTheTerminal(kLineBreak);
            printOnTheTerminal(kQuestion);
            continue;
        case KeyKind::kWithoutCharacter: continue;
        case KeyKind::kCharacter: break;
        }
        if (isNo(key.character)) return Answer::kNo;
        if (isYes(key.character) && !key.cameAfterOthers && !moreInputFollows()) return Answer::kYes;
    }
}

// Asks the question and waits for the answer: true when the user agreed, false after printing why not.
bool askYesOrNo() {
    printMessageAndOnTheTerminal(kQuestion);
    Answer answer = startKeyWait() ? waitForAnswer() : Answer::kNoKeys;
    endKeyWait();
    printMessageAndOnTheTerminal(kAnswerLineBreaks);
    if (answer == Answer::kYes) return true;
    if (answer == Answer::kNo) {
        printMessageAndOnTheTerminal(kRefusedMessage);
        return false;
    }
    // With no key to come, refuse rather than wait for ever.
    printMessageAndOnTheTerminal(kNoConsoleMessage);
    printHint(kNoConsoleHint);
    return false;
}

}  // namespace

bool confirmChange(int ratioPercent, const FileNames& names, const LookedUp& found) {
    printMessageAndOnTheTerminal(kPromptText, ratioPercent, names.file);
    // Right after the line that urges a backup, so that the two read as one thought.
    const char* kept = names.kept;
    char owner[kUserNameRoom];
    switch (found.keepsOriginal ? KeptState::kAbsent : found.keptOriginal.state) {
    case KeptState::kAbsent:
        if (found.keepsOriginal) printOnTheTerminal(kMakesBackupLine, kept);
        break;
    case KeptState::kKept: printOnTheTerminal(kOriginalStaysLine, kept, ratioPercent, ratioPercent); break;
    case KeptState::kNotTrusted:
        ownerNameOf(found.keptOriginal.entry, owner);
        printOnTheTerminal(kOthersKeptLine, kept, owner);
        break;
    case KeptState::kOthersMayWrite: printOnTheTerminal(kKeptWritableByOthersMessage, kept); break;
    default: break;
    }
    return askYesOrNo();
}

bool confirmRestore(const char* name, const char* kept, int ratioPercent) {
    if (ratioPercent == 100) {
        printMessageAndOnTheTerminal(kRestorePromptText, name, kept);
    } else {
        printMessageAndOnTheTerminal(kRestoreAtPromptText, name, kept, ratioPercent);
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
