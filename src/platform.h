// The few things besides the console that differ between operating systems.
#pragma once

#include <cstdio>

// Sets up the standard streams before anything is printed: both unbuffered,
// so that each message is shown at once and the report's blocks go out as
// cut, and both binary, since the texts carry their own CR LF.
void setupStandardStreams();

// True when standard output is a character device, such as a console.
bool standardOutputIsCharacterDevice();

// Opens a file with the given fopen mode, letting other programs read and
// write it meanwhile.
std::FILE* openSharedFile(const char* name, const char* mode);

// The operating system's error number of the file call that just failed.
int lastErrorNumber();
