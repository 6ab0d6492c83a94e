// POSIX: a descriptor opened read-write, flock for the lock, errno for the
// error number, fsync to wait for the disk, and a link, a rename that does
// not replace or a placeholder to name the kept copy.
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "ascii.h"
#include "files.h"

namespace {

constexpr int kUpdateFlags = O_RDWR | O_NOCTTY | O_CLOEXEC;

int descriptorOf(FileHandle file) {
    return static_cast<int>(file);
}

// The entries of the current folder whose name is name but for ASCII case,
// and so as long: how many, each handed to take in turn.
template <typename Take>
int eachIgnoringCase(const char* name, Take take) {
    DIR* folder = opendir(".");
    if (folder == nullptr) return 0;
    int matches = 0;
    for (const dirent* entry = readdir(folder); entry != nullptr; entry = readdir(folder)) {
        if (sameIgnoringAsciiCase(entry->d_name, name)) take(entry->d_name, matches++);
    }
    closedir(folder);
    return matches;
}

void entryOf(const struct stat& status, FileEntry& entry) {
    entry.kind = S_ISREG(status.st_mode)   ? EntryKind::kFile
                 : S_ISDIR(status.st_mode) ? EntryKind::kFolder
                 : S_ISLNK(status.st_mode) ? EntryKind::kLink
                                           : EntryKind::kOther;
    entry.size = entry.kind == EntryKind::kFile ? static_cast<std::uint64_t>(status.st_size) : 0;
    entry.identity = {true, static_cast<std::uint64_t>(status.st_dev),
                      static_cast<std::uint64_t>(status.st_ino)};
}

bool sameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int opened(int descriptor, FileHandle& file) {
    file = descriptor < 0 ? kNoFile : descriptor;
    return descriptor < 0 ? errno : 0;
}

}  // namespace

int findFileName(const char* name, char* found) {
    std::size_t size = std::strlen(name) + 1;
    std::memcpy(found, name, size);
    struct stat status {};
    if (lstat(name, &status) == 0) return 0;
    int matches = eachIgnoringCase(name, [&](const char* entry, int index) {
        if (index == 0) std::memcpy(found, entry, size);
    });
    if (matches != 1) std::memcpy(found, name, size);
    return matches;
}

void listNamesLike(const char* name, char* list, std::size_t room) {
    constexpr char kMore[] = " ...";
    std::size_t size = std::strlen(name);
    std::size_t used = 0;
    bool full = false;
    list[0] = '\0';
    eachIgnoringCase(name, [&](const char* entry, int index) {
        std::size_t separator = index == 0 ? 0 : 1;
        // Each name whole, with room left for what says that more came.
        full = full || used + separator + size + sizeof kMore > room;
        if (full) return;
        if (separator != 0) list[used++] = ' ';
        std::memcpy(list + used, entry, size + 1);
        used += size;
    });
    if (full) std::memcpy(list + used, kMore, sizeof kMore);
}

const int kMissingFileError = ENOENT;
const int kFolderError = EISDIR;

FileProblem problemOf(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return FileProblem::kMissing;
    case EACCES:
    case EPERM: return FileProblem::kNoPermission;
    case EROFS: return FileProblem::kReadOnlyDisk;
    case EIO: return FileProblem::kDiskError;
    case ENOSPC:
    case EDQUOT: return FileProblem::kDiskFull;
    case ETXTBSY: return FileProblem::kInUse;
    case EISDIR: return FileProblem::kFolder;
    case ENAMETOOLONG: return FileProblem::kPathTooLong;
    default: return FileProblem::kOther;
    }
}

int lookUpEntry(const char* name, bool followLinks, FileEntry& entry) {
    struct stat status {};
    entry = FileEntry{EntryKind::kMissing, 0, {false, 0, 0}};
    if ((followLinks ? stat(name, &status) : lstat(name, &status)) != 0) return errno == ENOENT ? 0 : errno;
    entryOf(status, entry);
    return 0;
}

int describeFile(FileHandle file, FileEntry& entry) {
    struct stat status {};
    entry = FileEntry{EntryKind::kMissing, 0, {false, 0, 0}};
    if (fstat(descriptorOf(file), &status) != 0) return errno;
    entryOf(status, entry);
    return 0;
}

int writeAccessTo(const char* name) {
    // As the user the tool runs as, which is what a write meets.
    return faccessat(AT_FDCWD, name, W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

int readAccessTo(const char* name) {
    return faccessat(AT_FDCWD, name, R_OK, AT_EACCESS) == 0 ? 0 : errno;
}

int pathLimitFor(const char* /*name*/) {
    return 0;  // a name in the current folder is opened as it is, however deep the folder
}

int openFileForUpdate(const char* name, FileHandle& file) {
    return opened(open(name, kUpdateFlags), file);
}

int openFileForReading(const char* name, FileHandle& file) {
    return opened(open(name, O_RDONLY | O_NOCTTY | O_CLOEXEC), file);
}

int openFileForReadingAsItIs(const char* name, FileHandle& file) {
    return opened(open(name, O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK), file);
}

int createNewFile(const char* name, FileHandle& file) {
    return opened(open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600), file);
}

void lockFile(FileHandle file, bool shared) {
    // Any failure, such as ENOLCK or EOPNOTSUPP from a file system without
    // locks, leaves the run to go on unlocked: nothing else can hold the file then.
    while (flock(descriptorOf(file), shared ? LOCK_SH : LOCK_EX) != 0 && errno == EINTR) {
    }
}

bool tryLockFile(FileHandle file, bool shared) {
    for (;;) {
        if (flock(descriptorOf(file), (shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0) return true;
        if (errno != EINTR) return errno != EWOULDBLOCK;  // without locks, nothing to wait for
    }
}

bool fileStillHasName(FileHandle file, const char* name) {
    struct stat named {};
    struct stat opened {};
    return fstat(descriptorOf(file), &opened) == 0 && stat(name, &named) == 0 && sameInode(named, opened);
}

int readFromStart(FileHandle file, unsigned char* bytes, std::size_t room, std::size_t& length) {
    length = 0;
    if (lseek(descriptorOf(file), 0, SEEK_SET) != 0) return errno;
    while (length < room) {
        ssize_t got = read(descriptorOf(file), bytes + length, room - length);
        if (got == 0) break;  // the end of the file
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        length += static_cast<std::size_t>(got);
    }
    return 0;
}

int sizeLimitFor(std::size_t length) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
    return limit.rlim_cur < length ? EFBIG : 0;
}

int writeFromStart(FileHandle file, const unsigned char* bytes, std::size_t length) {
    if (lseek(descriptorOf(file), 0, SEEK_SET) != 0) return errno;
    // A write cut short, by a full disk or a file size limit (SIGXFSZ is
    // ignored), is followed by one that fails with the reason.
    while (length > 0) {
        ssize_t written = write(descriptorOf(file), bytes, length);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;  // never seen for a file; a failure all the same
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return 0;
}

int setFileLength(FileHandle file, std::size_t length) {
    while (ftruncate(descriptorOf(file), static_cast<off_t>(length)) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

int givePermissionsOf(FileHandle from, FileHandle to) {
    struct stat status {};
    if (fstat(descriptorOf(from), &status) != 0) return errno;
    constexpr mode_t kReadAndWrite = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    return fchmod(descriptorOf(to), status.st_mode & kReadAndWrite) == 0 ? 0 : errno;
}

int giveModificationTimeOf(FileHandle from, FileHandle to) {
    struct stat status {};
    if (fstat(descriptorOf(from), &status) != 0) return errno;
    // The access time as it is now; the modification time as from has it.
    const timespec times[2] = {{0, UTIME_OMIT}, status.st_mtim};
    return futimens(descriptorOf(to), times) == 0 ? 0 : errno;
}

int removeFile(const char* name) {
    return unlink(name) == 0 || errno == ENOENT ? 0 : errno;
}

namespace {

// Where neither a link nor a rename can refuse to replace, as on many FUSE
// and network file systems: an empty placeholder takes the name first,
// made only where there was nothing, and the file is renamed over it while
// the name still leads to the placeholder.
int renameOverAPlaceholder(const char* from, const char* to) {
    int placeholder = open(to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (placeholder < 0) return errno;
    struct stat made {};
    int failure = fstat(placeholder, &made) == 0 ? 0 : errno;
    close(placeholder);
    struct stat named {};
    bool stillOurs = failure == 0 && lstat(to, &named) == 0 && sameInode(named, made);
    if (failure == 0 && !stillOurs) failure = EEXIST;  // another program put something there
    if (failure == 0 && rename(from, to) != 0) failure = errno;
    if (failure != 0 && stillOurs) unlink(to);
    return failure;
}

}  // namespace

int renameWithoutReplacing(const char* from, const char* to) {
    // A second name that fails where one exists already, then the first
    // name gone. Once the second name is there the file is named, whether or
    // not the first goes: a run that finds it left over removes it.
    if (link(from, to) == 0) {
        unlink(from);
        return 0;
    }
    // Without hard links: a rename that refuses to replace, or a placeholder.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != ENOSYS) return errno;
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    return renameOverAPlaceholder(from, to);
}

int syncCurrentFolder() {
    int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return errno;
    int failure = fsync(folder) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno;
    close(folder);
    return failure;
}

int syncFile(FileHandle file) {
    if (fsync(descriptorOf(file)) == 0) return 0;
    // A file that cannot be synced at all, such as a device.
    return errno == EINVAL || errno == ENOTSUP ? 0 : errno;
}

int closeFile(FileHandle file) {
    return close(descriptorOf(file)) == 0 ? 0 : errno;
}
