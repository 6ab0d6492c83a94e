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

// Sets found, as long as name, to the one entry that is name but for ASCII
// case, as Windows and the game find it, where name itself is not there, or
// else to name. Returns how many such there are: 1 where found is that one.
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

// Who may change an entry, as POSIX systems tell it. Only the platform's
// answers to the questions below read it; Windows leaves it empty, as the
// rights it grants are met at every open.
struct EntryTrust {
    std::uint32_t owner;  // the owner's user id
    bool othersMayWrite;  // someone but its owner may write it
    bool ownerless;       // on a file system that keeps no owners or modes, such as FAT
    bool inSharedFolder;  // the folder that holds the name is one that othersMayPlantIn
    bool sticky;          // a folder whose files only their owners may remove
};

struct FileEntry {
    EntryKind kind;
    std::uint64_t size;       // of a regular file
    FileIdentity identity;    // where the system tells it
    std::uint32_t linkCount;  // the names the file has, hard links all; 1 where the system tells none
    EntryTrust trust;
};

// The name of the entry's owner, to show: in printable ASCII, as much of it
// as fits, or the owner's id where the system names no user so.
constexpr std::size_t kUserNameRoom = 33;  // Linux's longest name, 32 bytes, and its zero
void ownerNameOf(const FileEntry& entry, char (&name)[kUserNameRoom]);

// True where the regular file has a second name that another user could
// have made, in a folder where othersMayPlantIn: it may be a file of the
// player's linked in from elsewhere, which is never written.
bool hasNamesOthersMayHaveMade(const FileEntry& file);

// True where someone but the player and root may put a file in the folder
// or change its names: a folder that is not the player's, that another user
// may write, or that keeps no owners. There, a link is followed only where
// the player or root made it, and no file with a second name is used.
bool othersMayPlantIn(const FileEntry& folder);

// True where the folder is the player's own, whose permissions the player may change.
bool isPlayersOwn(const FileEntry& folder);

// How far a file that the tool did not make in this run may be trusted, as
// the kept original or a journal, in the folder of the file named
// databaseName and described by database.
enum class Trust {
    kTrusted,  // the player's or root's, or the folder owner's beside the file, and no one else may write it
    kAnotherUsers,    // another user's, or one that someone but the player could have written
    kOthersMayWrite,  // the player's own, which someone else may write
};
Trust trustOf(const FileEntry& file, const FileEntry& folder, const char* databaseName,
              const FileEntry& database);

// True where anyone who uses the computer could have written the file: one
// on a file system that keeps no owners, mounted for all to write.
bool anyoneCouldHaveWritten(const FileEntry& file);

// True where the player may remove the entry from the folder, as a sticky
// folder lets only its files' owners and its own.
bool mayRemoveFrom(const FileEntry& entry, const FileEntry& folder);

// Whether a look-up follows symbolic links, as lookUpEntry's rule has it.
enum class Links {
    kFollowed,
    kNotFollowed,
};

// Looks the name up, reading none of the file's bytes; Windows opens a
// handle that reads its attributes alone, for its identity. Where links are
// followed, one in a folder where othersMayPlantIn is followed only where
// the player or root made it, judged by the folder that holds it; any other
// gives kLink. A missing name gives kMissing, and no failure.
int lookUpEntry(const char* name, Links links, FileEntry& entry);

// The error number, none of the system's, of an open of a name that leads
// through a symbolic link that is not followed, as lookUpEntry has it, or
// through one replaced while it was opened.
constexpr int kLinkNotFollowed = -1;

// The error number, none of the system's, of an open of a name that leads
// to no regular file, such as a FIFO put in place since it was looked up.
constexpr int kNotARegularFile = -2;

// Describes the open file as lookUpEntry describes a name.
int describeFile(FileHandle file, FileEntry& entry);

// True when both are the same file, by what lookUpEntry or describeFile
// told of them; false also when either could not be told.
inline bool isSameFile(const FileIdentity& a, const FileIdentity& b) {
    return a.known && b.known && a.volume == b.volume && a.index == b.index;
}

// 0 when this user may write the file, or create a file in the folder, of
// that name; otherwise the error number that a write would meet.
int writeAccessTo(const char* name);

// 0 when this user may read the file, or list and sync the folder, of that
// name; otherwise the error number that a read would meet. Where only the
// open can tell, as on Windows, 0.
int readAccessTo(const char* name);

// 0 when this user may reach the names in the current folder; otherwise
// the error number that every look-up there meets.
int searchAccessToCurrentFolder();

// 0 when count more files may be opened at once, as a write opens them
// beside the file; otherwise the error number of the open that could not.
int roomForOpenFiles(int count);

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
    kLinkNotFollowed,
    kNotARegularFile,
    kTooManyOpen,  // the process may open no more files
    kOther,
};
FileProblem problemOf(int error);

// Opens an existing file for reading and writing, neither creating nor
// truncating it, and letting other programs read and write it meanwhile;
// through the links that lookUpEntry follows, and only while each of them
// stays as it was, or kLinkNotFollowed; never waiting, as a FIFO would have
// an open wait, and only a regular file, or kNotARegularFile.
int openFileForUpdate(const char* name, FileHandle& file);

// Opens an existing file for reading only, letting others read and write it,
// through links as openFileForUpdate.
int openFileForReading(const char* name, FileHandle& file);

// Opens an existing file for reading only, never through a symbolic link and
// never waiting, as a FIFO would have an open wait.
int openFileForReadingAsItIs(const char* name, FileHandle& file);

// Creates a file that did not exist, never through a symbolic link, for
// writing by this user alone until it is whole.
int createNewFile(const char* name, FileHandle& file);

// Waits until no other run of the tool holds the file, then holds it until
// it is closed: alone to change it, shared to read it, refusing no other
// program's reads or writes; a file system without locks is passed over.
// Returns 0, or the error of another program's lock over the whole file on
// Windows, which no run of the tool would end.
int lockFile(FileHandle file, bool shared);

// Takes the lock as lockFile does, without waiting: false when another run
// holds it, and so lockFile would wait.
bool tryLockFile(FileHandle file, bool shared);

// True when the name still leads to the open file, which another program
// may have renamed another file over while the tool waited for it.
bool fileStillHasName(FileHandle file, const char* name);

// Reads from offset in the file until its end or until room bytes have
// come, and sets length to the number of bytes read.
int readFrom(FileHandle file, std::uint64_t offset, unsigned char* bytes, std::size_t room,
             std::size_t& length);

// 0 when the current folder's disk has room for size more bytes, for this
// user, or when the system cannot tell; otherwise the error number of a full
// disk. Quotas, and disks that copy on write, are not told.
int roomFor(std::uint64_t size);

// The error that writing a file up to length bytes would meet, found before
// anything is written: a limit on the size of the files this process may
// write (EFBIG), or 0.
int sizeLimitFor(std::size_t length);

// Writes length bytes over the file from its first byte; a failure also when
// fewer bytes reach the file.
int writeFromStart(FileHandle file, const unsigned char* bytes, std::size_t length);

// Sets the file's length, cutting it or adding zero bytes at its end.
int setFileLength(FileHandle file, std::size_t length);

// Gives to, a file made by this user, the read permissions of from, and
// its owner's write permission alone: no one else may change a file that is
// to be trusted, and nothing may run it. A file system that keeps no modes
// is no failure.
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
// the disk. A folder that cannot be synced counts as synced; one that cannot
// be opened gives errno, and the caller then removes the name it made.
int syncCurrentFolder();

// Waits until the system has the file's bytes on the disk. A file that cannot
// be synced at all, such as a device, counts as synced.
int syncFile(FileHandle file);

// Closes the file, and with it the lock. Some file systems report a failed
// write-back only here.
int closeFile(FileHandle file);
