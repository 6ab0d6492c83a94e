// Opening the database file, getting its bytes onto the disk, and the error
// number of a failed file call, as each operating system does them.
#pragma once

#include <cstdio>

// Opens a file with the given fopen mode, letting other programs read and
// write it meanwhile.
std::FILE* openSharedFile(const char* name, const char* mode);

// Flushes the stream and waits until the system has the file's bytes on the
// disk. Returns false when that fails, with lastErrorNumber() telling why; a
// file that cannot be synced at all, such as a device, counts as synced.
bool syncFile(std::FILE* stream);

// The operating system's error number of the file call that just failed.
int lastErrorNumber();
