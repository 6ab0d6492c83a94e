// The console's keys, a press at a time, never from standard input, Ctrl-C a key; and its window's end.
#pragma once

enum class KeyKind {
    kCharacter,         // a key that types a character
    kWithoutCharacter,  // a key that types none: a function or cursor key, Alt with a key, a mouse report
    kContinued,         // no key: the wait goes on after the tool was stopped and continued
    kNone,              // no key can be read: there is no console, it hung up, or reading failed
};

// The keys that refuse beside N.
constexpr int kCtrlC = 3;
constexpr int kCtrlZ = 26;
constexpr int kEscape = 27;

// Input this close to a key came with it, as in a paste or an escape sequence.
constexpr int kAloneMs = 50;

struct Key {
    KeyKind kind;
    int character;         // with kCharacter, its Unicode code point
    bool cameAfterOthers;  // other input came within kAloneMs before it
};

// Throws away the keys typed so far and puts the console in its key mode, given back whenever the process
// stops or ends. False without a console; endKeyWait is called all the same.
bool startKeyWait();

// A whole escape sequence is one key without a character; kNone at once when no key can be read.
Key readKey();

// True when more input follows the last key within kAloneMs, as in a paste.
bool moreInputFollows();

// Gives the console back; a signal that came meanwhile acts only then.
void endKeyWait();

// At the start, before another process can join the console.
void takeNoteOfTheConsole();

// The time a person takes to read the last lines, so that startKeyWait throws away keys typed meanwhile.
void waitForTheEye();

// Keys typed after the answer, as Enter after Y, are left for no batch file's pause; POSIX keeps them.
void dropKeysTypedAfterTheAnswer();

// A window opened for this run, as from Explorer or a shortcut on Windows.
bool consoleClosesAtExit();

// On POSIX systems; Windows' hints name .\kelvaro, as every console there runs it.
bool hintsNameTheToolAsStarted();
