// The console: its keys, a press at a time, straight from the console and
// never from standard input, with nothing echoed, no Enter needed and Ctrl-C
// as a key rather than an interrupt; and whether its window closes as the
// tool ends.
#pragma once

// What a call of readKey found.
enum class KeyKind {
    kCharacter,         // a key that types a character
    kWithoutCharacter,  // a key that types none: a function or cursor key, Alt with a key, a mouse report
    kContinued,         // no key: the wait goes on after the tool was stopped and continued
    kNone,              // no key can be read: there is no console, it hung up, or reading failed
};

// The codes of the keys that refuse beside N, as readKey gives them.
constexpr int kCtrlC = 3;
constexpr int kCtrlZ = 26;
constexpr int kEscape = 27;

// Input that comes closer than this to a key, before it or after it, came
// with it, as in a paste, a mouse report or the bytes of one escape
// sequence; a key with none so near is pressed alone.
constexpr int kAloneMs = 50;

struct Key {
    KeyKind kind;
    int character;         // with kCharacter, its Unicode code point
    bool cameAfterOthers;  // other input came within kAloneMs before it
};

// Begins a wait for keys: throws away those typed so far, and puts the
// console in its key mode, given back whenever the process stops or ends.
// False when there is no console; the wait must be ended all the same.
bool startKeyWait();

// Waits for the next key press of the wait; a whole escape sequence from a
// terminal is one key without a character. Returns a key of kind kNone, at
// once, when no key can be read.
Key readKey();

// After the key that readKey gave: true when more input follows it within
// kAloneMs, as in a paste; it is left for the next readKey. Only a key that
// must come alone asks, since the answer takes that long.
bool moreInputFollows();

// Ends the wait and gives the console back as it was; a signal that came at
// the very end acts only now, with the console already given back.
void endKeyWait();

// Finds out, at the start, before another process can join the console,
// whether the console window closes as the tool ends.
void takeNoteOfTheConsole();

// Waits the time a person takes to read the last lines shown, so that keys
// typed meanwhile, as an Enter after Y, are among those that startKeyWait
// throws away.
void waitForTheEye();

// At the end of a run that read keys: throws away those typed since the
// last one, as an Enter after Y, so that the next program, such as a batch
// file's pause, does not take them. On POSIX systems it keeps them, as
// typed ahead for the shell.
void dropKeysTypedAfterTheAnswer();

// True when the console window was opened for this run and closes as it
// ends, as from Explorer, a shortcut or a launcher on Windows.
bool consoleClosesAtExit();

// Whether a hint may name the tool by the path it was started as, which the
// shell runs again as typed: on POSIX systems; not on Windows, whose hints
// name .\kelvaro as every console there runs it.
bool hintsNameTheToolAsStarted();
