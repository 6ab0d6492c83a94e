// The database file as each operating system opens, locks, reads, writes and
// syncs it, on one handle from the load to the save. Every call that can fail
// returns 0 on success, or the system's error number from the call that
// failed, which the messages show.
#pragma once

#include <cstddef>
#include <cstdint>

// An open file: a descriptor or a handle.
using FileHandle = std::intptr_t;
constexpr FileHandle kNoFile = -1;

// Finds the file by its name: where the file system tells case apart and
// nothing in the folder has exactly this name, the one entry whose name
// differs from it only in ASCII case, as Windows and the game would find it;
// with none or several such, the name itself. Sets found, which has room for
// the name, to the name found, which is as long.
void findFileName(const char* name, char* found);

// Opens an existing file for reading and writing, neither creating nor
// truncating it, and letting other programs read and write it meanwhile.
int openFileForUpdate(const char* name, FileHandle& file);

// Waits, for as long as it takes, until no other run of the tool holds the
// file, and then holds it until it is closed. Other programs' reads and
// writes are never refused. A file system without locks is passed over.
void lockFile(FileHandle file);

// True when the name still leads to the open file, which another program
// may have renamed another file over while the tool waited for it.
bool fileStillHasName(FileHandle file, const char* name);

// Reads from the file's start until its end or until room bytes have come,
// and sets length to the number of bytes read.
int readFromStart(FileHandle file, unsigned char* bytes, std::size_t room, std::size_t& length);

// The error that writing a file up to length bytes would meet, found before
// anything is written: a limit on the size of the files this process may
// write (EFBIG), or 0.
int sizeLimitFor(std::size_t length);

// Writes length bytes over the file from its first byte; a failure also when
// fewer bytes reach the file.
int writeFromStart(FileHandle file, const unsigned char* bytes, std::size_t length);

// Waits until the system has the file's bytes on the disk. A file that cannot
// be synced at all, such as a device, counts as synced.
int syncFile(FileHandle file);

// Closes the file, and with it the lock. Some file systems report a failed
// write-back only here.
int closeFile(FileHandle file);
