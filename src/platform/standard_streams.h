// The three standard streams as the system sees them: that each one is open,
// what the two output streams are, and how bytes reach them.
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

// Finds out what each output stream is, and makes a write to a pipe whose
// reader has gone fail rather than end the process. Called before anything
// is written; calling it again looks afresh.
void prepareStandardStreams();

// What the stream was found to be.
StreamKind standardStreamKind(StandardStream stream);

// Writes bytes as they are. A failure, such as a reader that has gone away,
// is passed over: there is nowhere left to report it, and the run must go on
// to its end.
void writeStreamBytes(StandardStream stream, const char* bytes, std::size_t length);

// Writes text to a stream that is a terminal, in the terminal's character
// set; a Windows console takes it as UTF-8 and shows it whatever its code
// page. Failures are passed over as above.
void writeTerminalText(StandardStream stream, const char* text, std::size_t length);
