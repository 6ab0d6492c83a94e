// The standard streams as the system sees them: that each one is open, what
// the two output streams are, whether either is a given file, and how bytes
// reach them; and the terminal or console that keys are read from, as an
// output of its own for what a person must see where standard error is not
// that terminal.
#pragma once

#include <cstddef>

#include "files.h"

enum class StandardStream {
    kOutput,
    kError,
    kConsole,  // the terminal keys are read from, when standard error is not it
};

enum class StreamKind {
    kNone,  // nowhere: a console that there is not, or that standard error is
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
// reader has gone, or past a file size limit, fail rather than end the
// process. Called before anything is written; calling it again looks afresh.
void prepareStandardStreams();

// What the stream was found to be.
StreamKind standardStreamKind(StandardStream stream);

// True when standard error is the terminal or console that keys are read
// from, where a person sees what it gets as the key is asked for.
bool errorStreamIsTheConsole();

// True when the stream writes into the file of that name, found without
// opening it, or into the file described, as `> MONSTERS.DBS` or `2>>`
// would have it; the second tells by the file's identity alone, whatever
// names it has now.
bool standardStreamIsNamedFile(StandardStream stream, const char* name);
bool standardStreamIsFile(StandardStream stream, const FileEntry& file);

// Writes bytes as they are, waiting while a pipe is full, even one set not to
// block. Returns 0, also when the reader of a pipe has gone away, which stops
// nothing; or the system's error number of a write that failed.
int writeStreamBytes(StandardStream stream, const char* bytes, std::size_t length);

// True where the help and the version, which people read and scripts need
// not compare, go out in the locale's characters with LF line ends, into a
// file or a pipe too, as POSIX tools write them; false where they go out as
// the report does.
bool helpFollowsTheLocale();

// Writes text to a stream that is a terminal, in the terminal's character
// set: given as UTF-8, or as code page 932 for a Shift-JIS terminal, and
// converted where the terminal takes neither; a Windows console takes it as
// UTF-8 and shows it whatever its code page. Returns as writeStreamBytes.
int writeTerminalText(StandardStream stream, const char* text, std::size_t length);
