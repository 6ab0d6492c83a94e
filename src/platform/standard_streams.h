// The standard streams and the terminal keys are read from, an output of its own: what each is, and how.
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

// The null device on each closed standard stream, so that no file the tool opens can take its place.
bool openStandardStreams();

// What each stream is; a write to a pipe whose reader has gone, or past a size limit, then fails.
void prepareStandardStreams();

StreamKind standardStreamKind(StandardStream stream);

bool errorStreamIsTheConsole();

// The stream writes into the file of that name, or by identity the one described, as `> MONSTERS.DBS`.
bool standardStreamIsNamedFile(StandardStream stream, const char* name);
bool standardStreamIsFile(StandardStream stream, const FileEntry& file);

// Waits while a pipe is full, even one set not to block; 0 also when a pipe's reader has gone.
int writeStreamBytes(StandardStream stream, const char* bytes, std::size_t length);

// The help and version go out in the locale's characters, to files and pipes too, as POSIX tools write.
bool helpFollowsTheLocale();

// UTF-8, or code page 932 for a Shift-JIS terminal; a Windows console takes UTF-8 at any code page.
int writeTerminalText(StandardStream stream, const char* text, std::size_t length);
