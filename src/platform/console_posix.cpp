// The key reader on a POSIX terminal: the controlling terminal, /dev/tty, in
// non-canonical mode without echo or signal keys for the whole wait, and in
// the user's own mode whenever the process ends or stops meanwhile. The
// signals that would end or stop it are noted by the signal part and acted
// on here, between reads.
#include <fcntl.h>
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

namespace {

constexpr long long kLongAgo = -1000000;

int terminal = -1;
termios userSettings;               // the user's, put back whenever the tool stops or ends
termios keySettings;                // ours, for the wait
volatile sig_atomic_t keyMode = 0;  // our settings are on the terminal
bool settingsTaken = false;         // userSettings hold what the user had
bool waiting = false;
bool resumed = false;  // continued after a stop, and not yet told

long long lastInputMs = kLongAgo;
int pushedBack = -1;   // a byte read that begins the next key
bool utf8Keys = true;  // the terminal types UTF-8, decoded here; otherwise the locale's set

long long nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// True when the settings are ours for the wait, as far as the wait relies on them.
bool inKeySettings(const termios& settings) {
    constexpr tcflag_t kKeyFlags = ECHO | ICANON | ISIG;
    return (settings.c_lflag & kKeyFlags) == (keySettings.c_lflag & kKeyFlags) &&
           settings.c_cc[VMIN] == keySettings.c_cc[VMIN] && settings.c_cc[VTIME] == keySettings.c_cc[VTIME];
}

// Takes the user's settings, as the terminal has them in the foreground,
// and puts ours on it, with the keys typed so far thrown away. A terminal
// that still has our settings, as a shell may give them back after `fg`,
// keeps the user's taken before. False when the terminal does not take
// them, since a Y could then never come alone.
bool enterKeyMode() {
    termios now{};
    if (tcgetattr(terminal, &now) != 0) return false;
    if (!settingsTaken || !inKeySettings(now)) userSettings = now;
    settingsTaken = true;
    keySettings = userSettings;
    keySettings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
    keySettings.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    keySettings.c_cc[VMIN] = 1;
    keySettings.c_cc[VTIME] = 0;
    tcflush(terminal, TCIFLUSH);
    // tcsetattr succeeds when only some of the changes took effect.
    if (tcsetattr(terminal, TCSANOW, &keySettings) != 0) return false;
    keyMode = 1;
    return tcgetattr(terminal, &now) == 0 && inKeySettings(now);
}

// Gives the terminal the user's settings back, if it is ours to give: in
// the background it is the shell's, which a stop has given back already.
void putUserMode() {
    if (keyMode != 0 && tcgetpgrp(terminal) == getpgrp()) tcsetattr(terminal, TCSANOW, &userSettings);
    keyMode = 0;
}

// Called inside a fault's handler: async-signal-safe calls only.
void giveTerminalBackNow() {
    if (keyMode != 0) tcsetattr(terminal, TCSANOW, &userSettings);
}

// Acts on the signals noted since the last time, each with the terminal the
// user's: a stop stops the process until it is continued, an ending signal
// ends it. If the process goes on, the wait is taken up again.
void actOnSignals() {
    for (int signo = takeArrivedSignal(); signo != 0; signo = takeArrivedSignal()) {
        switch (effectOf(signo)) {
        case SignalEffect::kContinued:
            keyMode = 0;  // the shell may have set the terminal meanwhile
            break;
        case SignalEffect::kStop:
            putUserMode();
            stopBySignal(signo, false);
            break;
        case SignalEffect::kEnd:
        case SignalEffect::kResumed:
            putUserMode();
            endBySignal(signo);
            break;
        }
        resumed = true;
    }
}

// In the background, as after `bg`, the terminal is the shell's and reading
// it would stop the process: stop the whole job, as the terminal driver
// would, so that the shell sees it stopped and `fg` continues it; then take
// the terminal afresh. False when the terminal is gone, the foreground
// cannot be told, no stop can wait for `fg`, as in an orphaned process
// group, or the terminal does not take our settings.
bool takeTheTerminal() {
    for (;;) {
        pid_t group = tcgetpgrp(terminal);
        if (group < 0) return false;
        if (group == getpgrp()) break;
        putUserMode();
        if (!stopBySignal(SIGTTIN, true)) return false;
        resumed = true;
    }
    return keyMode != 0 || enterKeyMode();
}

enum class Input { kReady, kQuiet, kResumed, kFailed };

// Waits at most timeoutMs, or for ever when it is negative, until the
// terminal has input, acting on signals meanwhile.
Input waitForInput(int timeoutMs) {
    long long end = timeoutMs < 0 ? 0 : nowMs() + timeoutMs;
    for (;;) {
        actOnSignals();
        if (!takeTheTerminal()) return Input::kFailed;
        if (resumed) {
            resumed = false;
            return Input::kResumed;
        }
        timespec left{};
        if (timeoutMs >= 0) {
            long long ms = end - nowMs();
            if (ms < 0) ms = 0;
            left.tv_sec = static_cast<time_t>(ms / 1000);
            left.tv_nsec = static_cast<long>(ms % 1000) * 1000000;
        }
        pollfd ready{terminal, POLLIN, 0};
        int got = ppoll(&ready, 1, timeoutMs < 0 ? nullptr : &left, waitingMask());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Input::kFailed;
        return got == 0 ? Input::kQuiet : Input::kReady;
    }
}

// Reads the byte that waitForInput found.
Input readByte(unsigned char& byte) {
    for (;;) {
        ssize_t count = read(terminal, &byte, 1);
        if (count == 1) {
            lastInputMs = nowMs();
            return Input::kReady;
        }
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && errno == EAGAIN) return Input::kQuiet;
        return Input::kFailed;  // end of file, hang-up or error
    }
}

// Waits as waitForInput, then reads a byte of what came.
Input nextByte(unsigned char& byte, int timeoutMs) {
    for (;;) {
        Input input = waitForInput(timeoutMs);
        if (input != Input::kReady) return input;
        input = readByte(byte);
        if (input != Input::kQuiet) return input;
    }
}

// Reads the rest of an escape sequence, to its end or until input is quiet;
// false when nothing followed the ESC, which was then Escape alone.
bool swallowEscapeSequence() {
    EscapeSequence sequence;
    unsigned char byte = 0;
    for (;;) {
        Input input = nextByte(byte, kEscapeSequenceWaitMs);
        if (input == Input::kResumed) resumed = true;  // told after this key
        if (input != Input::kReady) return sequence.length > 0;
        SequenceByte part = followEscapeSequence(sequence, byte);
        if (part == SequenceByte::kNotInIt) {
            pushedBack = byte;
            return true;
        }
        if (part == SequenceByte::kEnds) return true;
    }
}

// The next byte of a key that goes on, within the time a key's bytes take
// to come; false when none comes.
bool nextByteOfTheKey(unsigned char& byte) {
    Input input = nextByte(byte, kEscapeSequenceWaitMs);
    if (input == Input::kResumed) resumed = true;  // told after this key
    return input == Input::kReady;
}

// Reads the rest of a character that begins with lead, in the terminal's
// character set, so that each character is one key, however many bytes it
// takes: with the input method on, a Ｙ is three bytes in UTF-8 and two in
// Shift-JIS, where a trail byte may be an N. UTF-8 is decoded here, so that
// no converter is loaded for it.
Key characterBeginningWith(unsigned char lead) {
    const Key none{KeyKind::kWithoutCharacter, 0, false};
    if (utf8Keys) {
        std::size_t size = utf8LengthOf(lead);
        if (size == 0) return none;
        int character = lead & (0x7F >> size);
        for (std::size_t i = 1; i < size; ++i) {
            unsigned char next = 0;
            if (!nextByteOfTheKey(next)) return none;
            if ((next & 0xC0) != 0x80) {
                pushedBack = next;
                return none;
            }
            character = (character << 6) | (next & 0x3F);
        }
        return {KeyKind::kCharacter, character, false};
    }
    std::mbstate_t state{};
    char byte = static_cast<char>(lead);
    for (;;) {
        wchar_t wide = 0;
        std::size_t used = std::mbrtowc(&wide, &byte, 1, &state);
        if (used == static_cast<std::size_t>(-1)) return none;
        if (used != static_cast<std::size_t>(-2)) return {KeyKind::kCharacter, static_cast<int>(wide), false};
        unsigned char next = 0;
        if (!nextByteOfTheKey(next)) return none;
        byte = static_cast<char>(next);
    }
}

}  // namespace

bool startKeyWait() {
    waiting = true;
    if (terminal < 0) terminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0 || !isatty(terminal)) return false;
    settingsTaken = false;
    CharacterSet set = localeCharacterSet();
    utf8Keys = set == CharacterSet::kUnset || set == CharacterSet::kUtf8;
    catchSignalsOfTheWait(giveTerminalBackNow);
    // Input still coming as the question appears, such as a paste, makes
    // the first key after it part of it.
    pollfd pending{terminal, POLLIN, 0};
    lastInputMs = poll(&pending, 1, 0) > 0 ? nowMs() : kLongAgo;
    pushedBack = -1;
    resumed = false;
    keyMode = 0;
    // In the foreground, take the terminal now, so that only keys pressed
    // from now on count; in the background the first read stops the job.
    if (tcgetpgrp(terminal) == getpgrp()) return enterKeyMode();
    return true;
}

Key readKey() {
    unsigned char byte = 0;
    long long before = lastInputMs;
    if (pushedBack >= 0) {
        byte = static_cast<unsigned char>(pushedBack);
        pushedBack = -1;
    } else if (resumed) {
        resumed = false;
        return {KeyKind::kResumed, 0, false};
    } else {
        switch (nextByte(byte, -1)) {
        case Input::kReady: break;
        case Input::kResumed: return {KeyKind::kResumed, 0, false};
        case Input::kQuiet:
        case Input::kFailed: return {KeyKind::kNone, 0, false};
        }
    }
    Key key{KeyKind::kCharacter, byte, false};
    if (byte == kEscape) {
        if (swallowEscapeSequence()) key.kind = KeyKind::kWithoutCharacter;  // else Escape alone
    } else if (byte == 0) {
        key.kind = KeyKind::kWithoutCharacter;  // Ctrl-@
    } else if (byte >= 0x80) {
        key = characterBeginningWith(byte);
    }
    // Alone: nothing came in the 50 ms before it, nor comes in the 50 ms after.
    bool cameWithOthers = lastInputMs - before < kEscapeSequenceWaitMs || pushedBack >= 0;
    Input after = waitForInput(kEscapeSequenceWaitMs);
    if (after == Input::kResumed) resumed = true;
    key.alone = !cameWithOthers && after == Input::kQuiet;
    return key;
}

void endKeyWait() {
    if (!waiting) return;
    waiting = false;
    if (terminal >= 0) putUserMode();
    releaseSignalsOfTheWait();
}

void takeNoteOfTheConsole() {}

bool consoleClosesAtExit() {
    return false;  // a terminal outlives the programs started in it
}
