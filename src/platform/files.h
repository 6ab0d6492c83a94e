// Files as each system has them, and whom to trust; each call that can fail returns 0 or the error number.
#pragma once

#include <cstddef>
#include <cstdint>

// An open file: a descriptor or a handle.
using FileHandle = std::intptr_t;
constexpr FileHandle kNoFile = -1;

// Sets found to name, or else to the one entry that is it but for ASCII case, as the game finds it;
// returns how many such there are.
int findFileName(const char* name, char* found);

// The folder's names that are name but for ASCII case, as many as fit, then "...".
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

// Who may change an entry, as POSIX tells it, read only by the answers below; empty on Windows, whose
// rights are met at every open.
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

// The entry's owner's name in printable ASCII, or the owner's id.
constexpr std::size_t kUserNameRoom = 33;  // Linux's longest name, 32 bytes, and its zero
void ownerNameOf(const FileEntry& entry, char (&name)[kUserNameRoom]);

// A second name that another user could have made, linking in a file of the player's.
bool hasNamesOthersMayHaveMade(const FileEntry& file);

// Someone but the player and root may put a name there: only their links are followed, no second name used.
bool othersMayPlantIn(const FileEntry& folder);

// The player's own folder, whose permissions the player may change.
bool isPlayersOwn(const FileEntry& folder);

// How far a kept original or journal this run did not make may be trusted, beside the file databaseName.
enum class Trust {
    kTrusted,  // the player's or root's, or the folder owner's beside the file, and no one else may write it
    kAnotherUsers,    // another user's, or one that someone but the player could have written
    kOthersMayWrite,  // the player's own, which someone else may write
};
Trust trustOf(const FileEntry& file, const FileEntry& folder, const char* databaseName,
              const FileEntry& database);

// On a file system that keeps no owners, mounted for anyone to write.
bool anyoneCouldHaveWritten(const FileEntry& file);

// As a sticky folder lets only its files' owners and its own.
bool mayRemoveFrom(const FileEntry& entry, const FileEntry& folder);

enum class Links {
    kFollowed,
    kNotFollowed,
};

// Looks the name up, reading none of its bytes (Windows opens a handle on its attributes for its
// identity). A link is followed by the rule of othersMayPlantIn for its folder; any other is kLink.
int lookUpEntry(const char* name, Links links, FileEntry& entry);

// The tool's own errors: an open through a link not followed or replaced meanwhile, or of no regular file.
constexpr int kLinkNotFollowed = -1;
constexpr int kNotARegularFile = -2;

// Describes the open file as lookUpEntry describes a name.
int describeFile(FileHandle file, FileEntry& entry);

// False also when either could not be told.
inline bool isSameFile(const FileIdentity& a, const FileIdentity& b) {
    return a.known && b.known && a.volume == b.volume && a.index == b.index;
}

// The error that a write of the file, or a new file in the folder, would meet.
int writeAccessTo(const char* name);
// The error a read of the file, or a listing and sync of its folder, would meet; 0 where only the open tells.
int readAccessTo(const char* name);
int searchAccessToCurrentFolder();
// The error of an open that count more files at once would meet.
int roomForOpenFiles(int count);

inline constexpr char kCurrentFolder[] = ".";

// The error of a full path too long for a new file of that name here.
int pathLimitFor(const char* name);

// What an open of no file, and of a folder, meets.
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

// Opens an existing regular file, shared with other programs, never creating, truncating or waiting;
// through the links lookUpEntry follows, each as it was, else kLinkNotFollowed or kNotARegularFile.
int openFileForUpdate(const char* name, FileHandle& file);
int openFileForReading(const char* name, FileHandle& file);
// Opens an existing file to read, never through a link and never waiting.
int openFileForReadingAsItIs(const char* name, FileHandle& file);
// Creates a new file, never through a link, writable by this user alone.
int createNewFile(const char* name, FileHandle& file);

// Holds the file until closed, alone to change or shared to read, once no other holder is left; without
// locks, passed over. Fails only on Windows, for another program's lock over the whole file.
int lockFile(FileHandle file, bool shared);
// False where lockFile would wait.
bool tryLockFile(FileHandle file, bool shared);
// False where another file was renamed over the name while the tool waited.
bool fileStillHasName(FileHandle file, const char* name);

// Reads until the file's end or until room bytes have come.
int readFrom(FileHandle file, std::uint64_t offset, unsigned char* bytes, std::size_t room,
             std::size_t& length);

// The error of a full disk for size more bytes here; quotas are not told.
int roomFor(std::uint64_t size);
// EFBIG where this process may not write a file of length bytes.
int sizeLimitFor(std::size_t length);

// A failure also when fewer bytes reach the file.
int writeFromStart(FileHandle file, const unsigned char* bytes, std::size_t length);
int setFileLength(FileHandle file, std::size_t length);

// The read permissions of from, write for its owner alone, so no one else may change it; no modes is fine.
int givePermissionsOf(FileHandle from, FileHandle to);
// As `cp -p` keeps it.
int giveModificationTimeOf(FileHandle from, FileHandle to);

// Removes a file or a link, never a folder; a missing name is no failure.
int removeFile(const char* name);
// Never replaces anything, also without hard links; from may still name the file where its removal failed.
int renameWithoutReplacing(const char* from, const char* to);
// A folder that cannot be synced counts as synced.
int syncCurrentFolder();
// A file that cannot be synced at all, such as a device, counts as synced.
int syncFile(FileHandle file);
// Some file systems report a failed write-back only here.
int closeFile(FileHandle file);
