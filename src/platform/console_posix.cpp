// Keys from /dev/tty, in raw mode for the wait and in the user's own whenever the process ends or
// stops; signals act here between reads, as readpassphrase has them act.
#include <poll.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cwchar>

#include "characters_posix.h"
#include "console.h"
#include "console_posix_sequences.h"
#include "signals_posix.h"
#include "terminal_posix.h"

namespace {

constexpr long long kLongAgo = -1000000;

// The terminal that keys are read from, and the settings the wait puts on it.
struct Terminal {
    int descriptor = -1;      // /dev/tty, not blocking, so that another reader can never hold a read up
    termios users{};          // put back whenever the tool stops or ends
    termios ours{};           // for the wait
    bool usersTaken = false;  // users holds what the user had
    volatile sig_atomic_t oursOn = 0;  // ours are on it; read by a fault's handler
};

// What the wait holds of the keys.
struct KeyInput {
    bool waiting = false;  // from startKeyWait to endKeyWait
    int pushedBack = -1;   // a byte read that begins the next key
    long long lastInputMs = kLongAgo;
    bool utf8 = true;              // the terminal types UTF-8, decoded here; otherwise the locale's set
    bool continuedUntold = false;  // continued after a stop, and not yet told by readKey
};

Terminal terminal;
KeyInput keys;

long long nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// True when the settings are ours for the wait, as far as the wait relies on them.
bool inOurSettings(const termios& settings) {
    constexpr tcflag_t kKeyFlags = ECHO | ICANON | ISIG;
    return (settings.c_lflag & kKeyFlags) == (terminal.ours.c_lflag & kKeyFlags) &&
           settings.c_cc[VMIN] == terminal.ours.c_cc[VMIN] &&
           settings.c_cc[VTIME] == terminal.ours.c_cc[VTIME];
}

// One that still has ours, as after `fg`, keeps the user's taken before; one refusing ours gives no lone Y.
bool enterKeyMode() {
    termios now{};
    if (tcgetattr(terminal.descriptor, &now) != 0) return false;
    if (!terminal.usersTaken || !inOurSettings(now)) terminal.users = now;
    terminal.usersTaken = true;
    terminal.ours = terminal.users;
    terminal.ours.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
    terminal.ours.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    terminal.ours.c_cc[VMIN] = 1;
    terminal.ours.c_cc[VTIME] = 0;
    tcflush(terminal.descriptor, TCIFLUSH);
    // tcsetattr succeeds when only some of the changes took effect.
    if (tcsetattr(terminal.descriptor, TCSANOW, &terminal.ours) != 0) return false;
    terminal.oursOn = 1;
    return tcgetattr(terminal.descriptor, &now) == 0 && inOurSettings(now);
}

// The user's settings back, where ours to give: in the background the shell's, as a stop gave them back.
void giveTerminalBack() {
    if (terminal.oursOn != 0 && tcgetpgrp(terminal.descriptor) == getpgrp())
        tcsetattr(terminal.descriptor, TCSANOW, &terminal.users);
    terminal.oursOn = 0;
}

// The same inside a fault's handler: async-signal-safe calls only.
void giveTerminalBackNow() {
    if (terminal.oursOn != 0) tcsetattr(terminal.descriptor, TCSANOW, &terminal.users);
}

// The one place that learns the process went on after a stop: the wait is taken up again, readKey tells.
void noteContinued() {
    keys.continuedUntold = true;
}

// In the background the whole job stops, as the driver would stop it, for `fg`; false where none can wait.
bool takeTheTerminal() {
    for (;;) {
        pid_t group = tcgetpgrp(terminal.descriptor);
        if (group < 0) return false;
        if (group == getpgrp()) break;
        giveTerminalBack();
        if (!stopTheJob()) return false;
        noteContinued();
    }
    return terminal.oursOn != 0 || enterKeyMode();
}

enum class Input { kReady, kQuiet, kContinued, kFailed };

// For ever where timeoutMs is negative; signals act here, the terminal the user's, and a continue ends it.
Input waitForInput(int timeoutMs) {
    long long end = timeoutMs < 0 ? 0 : nowMs() + timeoutMs;
    for (;;) {
        if (actOnArrivedSignals(giveTerminalBack)) noteContinued();
        if (!takeTheTerminal()) return Input::kFailed;
        if (keys.continuedUntold) return Input::kContinued;
        timespec left{};
        if (timeoutMs >= 0) {
            long long ms = end - nowMs();
            if (ms < 0) ms = 0;
            left.tv_sec = static_cast<time_t>(ms / 1000);
            left.tv_nsec = static_cast<long>(ms % 1000) * 1000000;
        }
        pollfd ready{terminal.descriptor, POLLIN, 0};
        int got = ppoll(&ready, 1, timeoutMs < 0 ? nullptr : &left, waitingMask());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Input::kFailed;
        return got == 0 ? Input::kQuiet : Input::kReady;
    }
}

// A byte pushed back, or the next to come; one that another reader took is waited for again.
Input nextByte(unsigned char& byte, int timeoutMs) {
    if (keys.pushedBack >= 0) {
        byte = static_cast<unsigned char>(keys.pushedBack);
        keys.pushedBack = -1;
        return Input::kReady;
    }
    for (;;) {
        Input input = waitForInput(timeoutMs);
        if (input != Input::kReady) return input;
        ssize_t count = read(terminal.descriptor, &byte, 1);
        if (count == 1) {
            keys.lastInputMs = nowMs();
            return Input::kReady;
        }
        if (count < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        return Input::kFailed;  // end of file, hang-up or error
    }
}

// The rest of an escape sequence, to its end or until input is quiet; false for Escape alone.
bool swallowEscapeSequence() {
    EscapeSequence sequence;
    unsigned char byte = 0;
    for (;;) {
        if (nextByte(byte, kAloneMs) != Input::kReady) return sequence.length > 0;
        SequenceByte part = followEscapeSequence(sequence, byte);
        if (part == SequenceByte::kNotInIt) {
            keys.pushedBack = byte;
            return true;
        }
        if (part == SequenceByte::kEnds) return true;
    }
}

// One key for one character, as a full-width Ｙ whose Shift-JIS trail byte
// may be an N; UTF-8 is decoded here, so that no converter is loaded.
Key characterBeginningWith(unsigned char lead) {
    const Key none{KeyKind::kWithoutCharacter, 0, false};
    if (keys.utf8) {
        unsigned char bytes[4] = {lead};
        std::size_t size = utf8LengthOf(lead);
        if (size == 0) return none;
        for (std::size_t i = 1; i < size; ++i) {
            if (nextByte(bytes[i], kAloneMs) != Input::kReady) return none;
            if ((bytes[i] & 0xC0) != 0x80) {
                keys.pushedBack = bytes[i];
                return none;
            }
        }
        char32_t character = 0;
        decodeUtf8(bytes, character);
        return {KeyKind::kCharacter, static_cast<int>(character), false};
    }
    std::mbstate_t state{};
    char byte = static_cast<char>(lead);
    for (;;) {
        wchar_t wide = 0;
        std::size_t used = std::mbrtowc(&wide, &byte, 1, &state);
        if (used == static_cast<std::size_t>(-1)) return none;
        if (used != static_cast<std::size_t>(-2)) return {KeyKind::kCharacter, static_cast<int>(wide), false};
        unsigned char next = 0;
        if (nextByte(next, kAloneMs) != Input::kReady) return none;
        byte = static_cast<char>(next);
    }
}

// Tells that the process was continued after a stop, the screen no longer showing the question.
Key tellContinued() {
    keys.continuedUntold = false;
    return {KeyKind::kContinued, 0, false};
}

}  // namespace

bool startKeyWait() {
    keys = KeyInput{};
    keys.waiting = true;
    terminal.descriptor = controllingTerminal();
    if (terminal.descriptor < 0 || !isatty(terminal.descriptor)) return false;
    terminal.usersTaken = false;
    terminal.oursOn = 0;
    CharacterSet set = localeCharacterSet();
    keys.utf8 = set == CharacterSet::kUnset || set == CharacterSet::kUtf8;
    catchSignalsOfTheWait(giveTerminalBackNow);
    // Input still coming as the question appears, such as a paste, makes the next key part of it.
    pollfd pending{terminal.descriptor, POLLIN, 0};
    if (poll(&pending, 1, 0) > 0) keys.lastInputMs = nowMs();
    // In the foreground only keys pressed from now on count; in the background the first read stops the job.
    if (tcgetpgrp(terminal.descriptor) == getpgrp()) return enterKeyMode();
    return true;
}

Key readKey() {
    if (keys.pushedBack < 0 && keys.continuedUntold) return tellContinued();
    long long before = keys.lastInputMs;
    unsigned char byte = 0;
    switch (nextByte(byte, -1)) {
    case Input::kReady: break;
    case Input::kContinued: return tellContinued();
    case Input::kQuiet:
    case Input::kFailed: return {KeyKind::kNone, 0, false};
    }
    Key key{KeyKind::kCharacter, byte, false};
    if (byte == kEscape) {
        if (swallowEscapeSequence()) key.kind = KeyKind::kWithoutCharacter;  // else Escape alone
    } else if (byte == 0) {
        key.kind = KeyKind::kWithoutCharacter;  // Ctrl-@
    } else if (byte >= 0x80) {
        key = characterBeginningWith(byte);
    }
    key.cameAfterOthers = keys.lastInputMs - before < kAloneMs;
    return key;
}

bool moreInputFollows() {
    return keys.pushedBack >= 0 || waitForInput(kAloneMs) != Input::kQuiet;
}

void endKeyWait() {
    if (!keys.waiting) return;
    keys.waiting = false;
    if (terminal.descriptor >= 0) giveTerminalBack();
    releaseSignalsOfTheWait();
}

void waitForTheEye() {}  // a terminal keeps what it shows: nothing waits for a key at the end

void takeNoteOfTheConsole() {}

bool consoleClosesAtExit() {
    return false;  // a terminal outlives the programs started in it
}

bool hintsNameTheToolAsStarted() {
    return true;
}

void dropKeysTypedAfterTheAnswer() {}  // what is typed ahead is the shell's next command line
