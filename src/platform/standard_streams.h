// The standard streams, and the terminal that keys are read from as an
// output of its own: what each is, and how bytes reach it.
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

// Opens the null device on each closed standard stream, so that no file the
// tool opens can take its place.
bool openStandardStreams();

// Finds out what each stream is; a write to a pipe whose reader has gone, or
// past a file size limit, then fails rather than ends the process.
void prepareStandardStreams();

StreamKind standardStreamKind(StandardStream stream);

bool errorStreamIsTheConsole();

// True when the stream writes into the file of that name, or the file
// described, told by its identity, as `> MONSTERS.DBS` would have it.
bool standardStreamIsNamedFile(StandardStream stream, const char* name);
bool standardStreamIsFile(StandardStream stream, const FileEntry& file);

// Waits while a pipe is full, even one set not to block; 0 also when a
// pipe's reader has gone away.
int writeStreamBytes(StandardStream stream, const char* bytes, std::size_t length);

// True where the help and the version go out in the locale's characters,
// into files and pipes too, as POSIX tools write them.
bool helpFollowsTheLocale();

// Writes UTF-8, or code page 932 for a Shift-JIS terminal, in the
// terminal's character set; a Windows console takes UTF-8 whatever its code page.
int writeTerminalText(StandardStream stream, const char* text, std::size_t length);
