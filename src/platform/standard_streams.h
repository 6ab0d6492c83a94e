// The two standard streams the tool writes to, as the system sees them: what
// each one is, and how bytes reach it, as they are or, on a terminal or
// console, as the characters that it shows.
#pragma once

#include <cstddef>

enum class StandardStream { kOutput, kError };

enum class StreamKind {
    kFileOrPipe,
    kCharacterDevice,  // a device that is no terminal, such as /dev/null or NUL
    kTerminal,         // a terminal or console that a person reads
};

// Makes sure that each of the three standard streams is open, on the null
// device where it was not, so that no file the tool opens can take a
// standard stream's place and receive its output. Returns false when even
// the null device cannot be opened.
bool openStandardStreams();

// Finds out what each stream is, and for a terminal what it can show, and
// makes a write to a pipe whose reader has gone fail rather than end the
// process. Called before anything is written; calling it again looks afresh.
void prepareStandardStreams();

// What the stream was found to be.
StreamKind standardStreamKind(StandardStream stream);

// Writes bytes as they are. A failure, such as a reader that has gone away,
// is passed over: there is nowhere left to report it, and the run must go on
// to its end.
void writeStreamBytes(StandardStream stream, const char* bytes, std::size_t length);

// Writes code page 932 text to a terminal stream so that it shows the same
// characters: converted where the terminal uses another character set that
// holds the tool's texts, otherwise as it is. A byte that begins no valid
// character is shown as U+FFFD (or "?" where there is none), and the text
// goes on with the next byte.
void writeTerminalText(StandardStream stream, const char* text, std::size_t length);
