// The database file as each operating system opens, locks, reads, writes and
// syncs it, on one handle from the load to the save, and the error number of
// a failed file call.
#pragma once

#include <cstddef>
#include <cstdint>

// An open file: a descriptor or a handle.
using FileHandle = std::intptr_t;
constexpr FileHandle kNoFile = -1;

// Opens an existing file for reading and writing, neither creating nor
// truncating it, and letting other programs read and write it meanwhile.
// Where the file system tells case apart and nothing in the folder has
// exactly this name, opens the one entry whose name differs from it only in
// ASCII case, as Windows and the game would find it; with none or several
// such, fails as for a missing file. Sets openedName, which has room bytes,
// to the name opened or tried. Returns kNoFile on failure.
FileHandle openFileForUpdate(const char* name, char* openedName, std::size_t room);

// Waits, for as long as it takes, until no other run of the tool holds the
// file, and then holds it until it is closed. Other programs' reads and
// writes are never refused. A file system without locks is passed over.
void lockFile(FileHandle file);

// Reads from the file's start until its end or until room bytes have come,
// and sets length to the number of bytes read. Returns false on a read error.
bool readFromStart(FileHandle file, unsigned char* bytes, std::size_t room, std::size_t& length);

// Writes length bytes over the file from its first byte. Returns false when
// the system reports an error or fewer bytes reach the file.
bool writeFromStart(FileHandle file, const unsigned char* bytes, std::size_t length);

// Waits until the system has the file's bytes on the disk. A file that cannot
// be synced at all, such as a device, counts as synced.
bool syncFile(FileHandle file);

// Closes the file, and with it the lock. Returns false when the system reports
// a failure, as some file systems do for a write-back that failed.
bool closeFile(FileHandle file);

// The operating system's error number of the file call that just failed.
int lastErrorNumber();
