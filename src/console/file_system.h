// Opening the database file and the error number of a failed file call, as
// each operating system does them.
#pragma once

#include <cstdio>

// Opens a file with the given fopen mode, letting other programs read and
// write it meanwhile.
std::FILE* openSharedFile(const char* name, const char* mode);

// The operating system's error number of the file call that just failed.
int lastErrorNumber();
