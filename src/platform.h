// The few things besides the console that differ between operating systems.
#pragma once

#include <cstdio>

// Sets up the standard streams before anything is printed: standard error
// unbuffered, standard output unbuffered on a character device and buffered
// in 512-byte blocks otherwise; both binary, since the texts carry CR LF.
void setupStandardStreams();

// Opens a file with the given fopen mode, letting other programs read and
// write it meanwhile.
std::FILE* openSharedFile(const char* name, const char* mode);

// The operating system's error number of the file call that just failed.
int lastErrorNumber();
