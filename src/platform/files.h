// Files as each operating system has them: the database found by its name,
// looked up, opened, locked, read, written and synced on one handle from the
// load to the save; the kept copy made, named without replacing anything,
// and removed; and what an error number says. Every call that can fail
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
// the name, to the name found, which is as long, and returns how many such
// entries there are: 0 where the name itself is there or nothing is like
// it, 1 where found is that one, more where none was taken.
int findFileName(const char* name, char* found);

// Writes into list, of room bytes, the names of the folder's entries that
// are name but for ASCII case, separated by spaces, as many as fit whole,
// and "..." after them where more did not fit.
void listNamesLike(const char* name, char* list, std::size_t room);

// What a name in the folder leads to, as far as the tool tells files apart.
enum class EntryKind {
    kMissing,
    kFile,  // a regular file
    kFolder,
    kLink,   // a symbolic link, when links are not followed
    kOther,  // a FIFO, a device or a socket
};

// Tells one file from another, whatever its names.
struct FileIdentity {
    bool known;
    std::uint64_t volume;
    std::uint64_t index;
};

struct FileEntry {
    EntryKind kind;
    std::uint64_t size;     // of a regular file
    FileIdentity identity;  // where the system tells it
};

// Looks the name up without opening it, following a symbolic link or not.
// A missing name is no failure: it gives kMissing.
int lookUpEntry(const char* name, bool followLinks, FileEntry& entry);

// Describes the open file as lookUpEntry describes a name.
int describeFile(FileHandle file, FileEntry& entry);

// True when both are the same file, by what lookUpEntry or describeFile
// told of them; false also when either could not be told.
inline bool isSameFile(const FileEntry& a, const FileEntry& b) {
    return a.identity.known && b.identity.known && a.identity.volume == b.identity.volume &&
           a.identity.index == b.identity.index;
}

// 0 when this user may write the file, or create a file in the folder, of
// that name; otherwise the error number that a write would meet.
int writeAccessTo(const char* name);

// 0 when this user may read the file, or list and sync the folder, of that
// name; otherwise the error number that a read would meet. Where only the
// open can tell, as on Windows, 0.
int readAccessTo(const char* name);

// The name of the current folder, as writeAccessTo and readAccessTo take it.
inline constexpr char kCurrentFolder[] = ".";

// 0 when a file of that name in the current folder can be made and opened
// by its full path, as long as it is; otherwise the error number that its
// creation would meet, where the system limits a path's length.
int pathLimitFor(const char* name);

// The error numbers that opening a file meets where the name leads to no
// file, and where it leads to a folder.
extern const int kMissingFileError;
extern const int kFolderError;

// What the error number of a failed call says that a person can act on.
enum class FileProblem {
    kMissing,       // no such file, or no such folder on the way
    kNoPermission,  // the file's or the folder's permissions, or a read-only file
    kReadOnlyDisk,  // a disk or a mount that takes no writes, whatever the permissions
    kDiskError,     // the disk failed to read or to write
    kDiskFull,      // no room left on the disk, or in the user's quota
    kInUse,         // another program holds the file, as the game does
    kFolder,        // a folder of that name
    kPathTooLong,   // the full path is longer than the system takes
    kOther,
};
FileProblem problemOf(int error);

// Opens an existing file for reading and writing, neither creating nor
// truncating it, and letting other programs read and write it meanwhile.
int openFileForUpdate(const char* name, FileHandle& file);

// Opens an existing file for reading only, letting others read and write it.
int openFileForReading(const char* name, FileHandle& file);

// Opens an existing file for reading only, never through a symbolic link and
// never waiting, as a FIFO would have an open wait.
int openFileForReadingAsItIs(const char* name, FileHandle& file);

// Creates a file that did not exist, never through a symbolic link, for
// writing by this user alone until it is whole.
int createNewFile(const char* name, FileHandle& file);

// Waits, for as long as it takes, until no other run of the tool holds the
// file, and then holds it until it is closed: alone, to change it, or
// shared with other readers, to read it. Other programs' reads and
// writes are never refused. A file system without locks is passed over.
void lockFile(FileHandle file, bool shared);

// Takes the lock as lockFile does, without waiting: false when another run
// holds it, and so lockFile would wait.
bool tryLockFile(FileHandle file, bool shared);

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

// Sets the file's length, cutting it or adding zero bytes at its end.
int setFileLength(FileHandle file, std::size_t length);

// Gives to, a file made whole by this user, the read and write permissions
// of from, never more: no execute or set-id bits.
int givePermissionsOf(FileHandle from, FileHandle to);

// Gives to the time at which from was last modified, as `cp -p` keeps it.
int giveModificationTimeOf(FileHandle from, FileHandle to);

// Removes the file of that name, or the link itself where it is a symbolic
// link, never a folder; a name that is not there is no failure.
int removeFile(const char* name);

// Gives the file from the name to, without replacing anything of that name,
// also where the file system has no hard links and no rename that refuses
// to replace. Once to names the file, from may still name it too, where
// its removal failed: the call has succeeded all the same.
int renameWithoutReplacing(const char* from, const char* to);

// Waits until the current folder's entries, a new name among them, are on
// the disk. A folder that cannot be synced counts as synced.
int syncCurrentFolder();

// Waits until the system has the file's bytes on the disk. A file that cannot
// be synced at all, such as a device, counts as synced.
int syncFile(FileHandle file);

// Closes the file, and with it the lock. Some file systems report a failed
// write-back only here.
int closeFile(FileHandle file);
