// The console keyboard, a key press at a time, straight from the console and
// never from standard input: nothing is echoed, no Enter is needed, and
// Ctrl-C arrives as the code 3 rather than as an interrupt. And the
// interrupts themselves, held back while the file is being saved.
#pragma once

// What readKey returns when no key can be read at all: there is no console,
// it hung up, or reading it failed.
constexpr int kNoKey = -1;

// Throws away the keys typed so far, so that only a key pressed from now on
// counts. Returns false when there is no console to read.
bool discardPendingKeys();

// Waits for the next key press. A key with a character returns that
// character's code (Escape 27, Ctrl-Z 26, Ctrl-C 3); a key without one, such
// as a function or cursor key, returns 0 and then, on the next call, the
// key's own code as the PC console numbers it. Returns kNoKey, at once, when
// no key can be read. The console is in its own state only during the wait.
int readKey();

// From here until releaseInterrupts, an interrupt or a signal that would end
// the process (Ctrl-C, closing the window, a hang-up, kill) is held back, so
// that the file is never left half written and its message is always shown.
void holdInterrupts();

// Lets what was held back act as it would have: the process then ends, as
// by the interrupt or the signal itself.
void releaseInterrupts();

// True when the console window was opened for this run and closes the moment
// the tool ends, so that its last lines could not be read: on Windows, when
// the tool was started from Explorer by a double-click.
bool consoleClosesAtExit();
