// POSIX: both locks, fsync, and names walked a component at a time, so the kernel follows no link.
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "ascii.h"
#include "files.h"
#include "files_posix.h"

namespace {

int descriptorOf(FileHandle file) {
    return static_cast<int>(file);
}

// How many entries of the current folder are name but for ASCII case, each handed to take.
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

// FAT, exFAT, NTFS, CIFS and SMB2: every file shows as the mount's owner's, with its modes.
constexpr long kOwnerlessTypes[] = {
    0x4d44, 0x2011BAB0, 0x7366746e, 0x5346544e, static_cast<long>(0xFF534D42), static_cast<long>(0xFE534D42)};
constexpr long kFuseType = 0x65735546;

// FUSE on a block device, as ntfs-3g and exFAT mount, keeps no owners either: the mount table tells.
bool isFuseBlockDevice(dev_t device) {
    std::FILE* table = std::fopen("/proc/self/mountinfo", "re");
    if (table == nullptr) return false;
    char wanted[32];
    std::snprintf(wanted, sizeof wanted, "%u:%u", major(device), minor(device));
    bool found = false;
    char line[4096];
    while (!found && std::fgets(line, sizeof line, table) != nullptr) {
        // "id parent major:minor root point options ... - type source options"
        const char* field = std::strchr(line, ' ');
        if (field != nullptr) field = std::strchr(field + 1, ' ');
        std::size_t length = std::strlen(wanted);
        if (field == nullptr || std::strncmp(field + 1, wanted, length) != 0 || field[1 + length] != ' ')
            continue;
        const char* type = std::strstr(line, " - ");
        found = type != nullptr && std::strncmp(type + 3, "fuseblk ", 8) == 0;
    }
    std::fclose(table);
    return found;
}

// Whether the folder's file system keeps no owners, asked once for each device met in a row.
bool keepsNoOwners(int folder, dev_t device) {
    static dev_t askedFor;
    static bool asked = false;
    static bool answer = false;
    if (asked && askedFor == device) return answer;
    struct statfs system {};
    answer = false;
    if (fstatfs(folder, &system) == 0) {
        for (long type : kOwnerlessTypes) answer = answer || static_cast<long>(system.f_type) == type;
        if (static_cast<long>(system.f_type) == kFuseType) answer = isFuseBlockDevice(device);
    }
    askedFor = device;
    asked = true;
    return answer;
}

// As Debian's ssh has it: a primary group named as the player, with no other member, is the player's.
bool isPlayersOwnGroup(gid_t group) {
    char buffer[4096];
    passwd user{};
    passwd* foundUser = nullptr;
    if (getpwuid_r(geteuid(), &user, buffer, sizeof buffer, &foundUser) != 0 || foundUser == nullptr ||
        user.pw_gid != group)
        return false;
    char groupBuffer[4096];
    struct group entry {};
    struct group* foundGroup = nullptr;
    if (getgrgid_r(group, &entry, groupBuffer, sizeof groupBuffer, &foundGroup) != 0 ||
        foundGroup == nullptr || std::strcmp(entry.gr_name, user.pw_name) != 0)
        return false;
    for (char** member = entry.gr_mem; *member != nullptr; ++member) {
        if (std::strcmp(*member, user.pw_name) != 0) return false;
    }
    return true;
}

// Someone but the owner may write it: others, or a group that is not the player's own.
bool othersMayWriteIt(const struct stat& status) {
    if ((status.st_mode & S_IWOTH) != 0) return true;
    return (status.st_mode & S_IWGRP) != 0 && !isPlayersOwnGroup(status.st_gid);
}

void entryOf(const struct stat& status, bool ownerless, FileEntry& entry) {
    entry.kind = S_ISREG(status.st_mode)   ? EntryKind::kFile
                 : S_ISDIR(status.st_mode) ? EntryKind::kFolder
                 : S_ISLNK(status.st_mode) ? EntryKind::kLink
                                           : EntryKind::kOther;
    entry.size = entry.kind == EntryKind::kFile ? static_cast<std::uint64_t>(status.st_size) : 0;
    entry.identity = identityOf(status);
    entry.trust.owner = status.st_uid;
    entry.linkCount = static_cast<std::uint32_t>(status.st_nlink);
    entry.trust.othersMayWrite = othersMayWriteIt(status);
    entry.trust.ownerless = ownerless;
    entry.trust.sticky = (status.st_mode & S_ISVTX) != 0;
}

// What the folder of the descriptor says of the entries it holds, as othersMayPlantIn has it.
bool folderIsShared(int folder, bool& ownerless) {
    struct stat status {};
    FileEntry entry{};
    if (fstat(folder, &status) == 0) entryOf(status, keepsNoOwners(folder, status.st_dev), entry);
    ownerless = entry.trust.ownerless;
    return entry.kind == EntryKind::kMissing || othersMayPlantIn(entry);
}

// As many links as Linux follows for one name.
constexpr int kMostLinks = 40;

struct LinkSeen {
    dev_t device;
    ino_t inode;
    uid_t owner;
};

// A name walked to its last component: its folder, open until endWalk, and the links on the way.
struct Walk {
    int folder;
    char last[NAME_MAX + 1];
    int linkCount;
    LinkSeen links[kMostLinks];
};

void moveTo(Walk& walk, int folder) {
    if (walk.folder >= 0) close(walk.folder);
    walk.folder = folder;
}

void endWalk(Walk& walk) {
    moveTo(walk, -1);
}

// Where others may plant one, only the player's or root's link is followed; where no owners are, none.
bool mayFollow(const struct stat& link, int folder) {
    bool ownerless = false;
    bool shared = folderIsShared(folder, ownerless);
    if (ownerless) return false;
    return !shared || link.st_uid == geteuid() || link.st_uid == 0;
}

// Puts what the link leads to in place of the link at the front of path, before its rest.
int followLink(Walk& walk, const char* link, const char* rest, char (&path)[PATH_MAX]) {
    char next[PATH_MAX];
    ssize_t length = readlinkat(walk.folder, link, next, sizeof next);
    if (length < 0) return errno;
    std::size_t used = static_cast<std::size_t>(length);
    std::size_t restLength = std::strlen(rest);
    if (used + 1 + restLength >= sizeof next) return ENAMETOOLONG;
    if (restLength > 0) {
        next[used++] = '/';
        std::memcpy(next + used, rest, restLength);
        used += restLength;
    }
    next[used] = '\0';
    std::memcpy(path, next, used + 1);
    return 0;
}

// To the last component, maybe missing, for the caller to look at or open; end the walk whatever comes.
int walkTo(const char* name, Walk& walk) {
    walk.folder = -1;
    walk.linkCount = 0;
    char path[PATH_MAX];
    std::size_t nameLength = std::strlen(name);
    if (nameLength >= sizeof path) return ENAMETOOLONG;
    std::memcpy(path, name, nameLength + 1);
    moveTo(walk, open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (walk.folder < 0) return errno;
    for (const char* at = path;;) {
        if (*at == '/') {
            moveTo(walk, open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (walk.folder < 0) return errno;
            while (*at == '/') ++at;
        }
        std::size_t length = std::strcspn(at, "/");
        if (length > NAME_MAX) return ENAMETOOLONG;
        char component[NAME_MAX + 1];
        std::memcpy(component, length > 0 ? at : ".", length > 0 ? length : 1);
        component[length > 0 ? length : 1] = '\0';
        const char* rest = at + length;
        while (*rest == '/') ++rest;
        bool last = *rest == '\0';
        struct stat status {};
        if (fstatat(walk.folder, component, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (!last || errno != ENOENT) return errno;
            status.st_mode = S_IFREG;  // missing: the caller's own look tells
        }
        if (S_ISLNK(status.st_mode)) {
            if (!mayFollow(status, walk.folder)) return kLinkNotFollowed;
            if (walk.linkCount == kMostLinks) return ELOOP;
            walk.links[walk.linkCount++] = {status.st_dev, status.st_ino, status.st_uid};
            int failure = followLink(walk, component, rest, path);
            if (failure != 0) return failure;
            at = path;
            continue;
        }
        if (last) {
            std::memcpy(walk.last, component, std::strlen(component) + 1);
            return 0;
        }
        moveTo(walk, openat(walk.folder, component, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (walk.folder < 0) return errno;
        at = rest;
    }
}

bool sameLinks(const Walk& a, const Walk& b) {
    if (a.linkCount != b.linkCount) return false;
    for (int i = 0; i < a.linkCount; ++i) {
        const LinkSeen& x = a.links[i];
        const LinkSeen& y = b.links[i];
        if (x.device != y.device || x.inode != y.inode || x.owner != y.owner) return false;
    }
    return true;
}

// Looks at what name leads to, through the links mayFollow lets it, and at the folder that holds it.
int lookThrough(const char* name, struct stat& status, bool& shared, bool& ownerless) {
    Walk walk;
    int failure = walkTo(name, walk);
    if (failure == 0 && fstatat(walk.folder, walk.last, &status, AT_SYMLINK_NOFOLLOW) != 0) failure = errno;
    if (failure == 0) shared = folderIsShared(walk.folder, ownerless);
    endWalk(walk);
    return failure;
}

// Each link the same after the open as before: one replaced meanwhile could have led anywhere.
int openThrough(const char* name, int flags, FileHandle& file) {
    file = kNoFile;
    Walk before;
    int failure = walkTo(name, before);
    int descriptor = -1;
    if (failure == 0) {
        descriptor =
            openat(before.folder, before.last, flags | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (descriptor < 0) failure = errno == ELOOP ? kLinkNotFollowed : errno;  // a link put there since
    }
    endWalk(before);
    struct stat found {};
    if (failure == 0 && fstat(descriptor, &found) != 0) failure = errno;
    if (failure == 0 && !S_ISREG(found.st_mode)) failure = kNotARegularFile;
    if (failure == 0) {
        Walk after;
        failure = walkTo(name, after);
        endWalk(after);
        if (failure == 0 && !sameLinks(before, after)) failure = kLinkNotFollowed;
    }
    if (failure != 0) {
        if (descriptor >= 0) close(descriptor);
        return failure;
    }
    file = descriptor;
    return 0;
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
    case EBUSY: return FileProblem::kInUse;  // a sharing violation, as Linux's SMB client gives it
    case EMFILE:
    case ENFILE: return FileProblem::kTooManyOpen;
    case EISDIR: return FileProblem::kFolder;
    case ENAMETOOLONG: return FileProblem::kPathTooLong;
    case kLinkNotFollowed: return FileProblem::kLinkNotFollowed;
    case kNotARegularFile: return FileProblem::kNotARegularFile;
    default: return FileProblem::kOther;
    }
}

namespace {

// A name that every terminal shows as it is, in every character set.
bool isPrintableAscii(const char* name) {
    if (*name == '\0') return false;
    for (; *name != '\0'; ++name) {
        if (*name <= ' ' || *name >= 0x7F) return false;
    }
    return true;
}

}  // namespace

void ownerNameOf(const FileEntry& entry, char (&name)[kUserNameRoom]) {
    uid_t id = entry.trust.owner;
    char buffer[1024];
    passwd account{};
    passwd* found = nullptr;
    if (getpwuid_r(id, &account, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        isPrintableAscii(account.pw_name)) {
        std::snprintf(name, sizeof name, "%s", account.pw_name);
    } else {
        std::snprintf(name, sizeof name, "%u", static_cast<unsigned>(id));
    }
}

bool hasNamesOthersMayHaveMade(const FileEntry& file) {
    return file.kind == EntryKind::kFile && file.linkCount > 1 && file.trust.inSharedFolder;
}

int lookUpEntry(const char* name, Links links, FileEntry& entry) {
    struct stat status {};
    entry = FileEntry{};
    entry.kind = EntryKind::kMissing;
    bool shared = true;
    bool ownerless = false;
    int failure = 0;
    if (links == Links::kFollowed) {
        failure = lookThrough(name, status, shared, ownerless);
    } else if (lstat(name, &status) != 0) {
        failure = errno;
    } else {
        int folder = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            shared = folderIsShared(folder, ownerless);
            close(folder);
        }
    }
    if (failure == kLinkNotFollowed) {
        entry.kind = EntryKind::kLink;
        return 0;
    }
    if (failure != 0) return failure == ENOENT ? 0 : failure;
    entryOf(status, ownerless, entry);
    entry.trust.inSharedFolder = shared;
    return 0;
}

int describeFile(FileHandle file, FileEntry& entry) {
    struct stat status {};
    entry = FileEntry{};
    entry.kind = EntryKind::kMissing;
    if (fstat(descriptorOf(file), &status) != 0) return errno;
    entryOf(status, keepsNoOwners(descriptorOf(file), status.st_dev), entry);
    entry.trust.inSharedFolder = true;  // not known from the open file alone
    return 0;
}

bool othersMayPlantIn(const FileEntry& folder) {
    return folder.trust.ownerless || folder.trust.owner != geteuid() || folder.trust.othersMayWrite;
}

bool isPlayersOwn(const FileEntry& folder) {
    return folder.trust.owner == geteuid();
}

namespace {

// The file of that name is a regular file with no other name, and the one described.
bool isPlainlyNamed(const char* name, const FileEntry& file) {
    struct stat status {};
    return lstat(name, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
           isSameFile(identityOf(status), file.identity);
}

}  // namespace

Trust trustOf(const FileEntry& file, const FileEntry& folder, const char* databaseName,
              const FileEntry& database) {
    uid_t player = geteuid();
    // Where no owners are kept, every file shows as the mount's one owner's.
    if (file.trust.ownerless)
        return file.trust.owner == player || file.trust.owner == 0 ? Trust::kTrusted : Trust::kAnotherUsers;
    if (file.trust.owner == player)
        return file.trust.othersMayWrite ? Trust::kOthersMayWrite : Trust::kTrusted;
    if (file.trust.othersMayWrite) return Trust::kAnotherUsers;
    if (file.trust.owner == 0) return Trust::kTrusted;
    // A parent's game folder that a child plays: the owner could have written the file anyway.
    bool foldersOwn = file.trust.owner == folder.trust.owner && isPlainlyNamed(databaseName, database);
    return foldersOwn ? Trust::kTrusted : Trust::kAnotherUsers;
}

bool anyoneCouldHaveWritten(const FileEntry& file) {
    return file.trust.ownerless && file.trust.othersMayWrite;
}

bool mayRemoveFrom(const FileEntry& entry, const FileEntry& folder) {
    uid_t player = geteuid();
    return !folder.trust.sticky || player == 0 || entry.trust.owner == player || folder.trust.owner == player;
}

namespace {

// As the user the tool runs as, which is what a read or a write meets.
int accessTo(const char* name, int mode) {
    Walk walk;
    int failure = walkTo(name, walk);
    if (failure == 0 && faccessat(walk.folder, walk.last, mode, AT_EACCESS) != 0) failure = errno;
    endWalk(walk);
    return failure;
}

}  // namespace

int writeAccessTo(const char* name) {
    return accessTo(name, W_OK);
}

int readAccessTo(const char* name) {
    return accessTo(name, R_OK);
}

int searchAccessToCurrentFolder() {
    return faccessat(AT_FDCWD, kCurrentFolder, X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

int roomForOpenFiles(int count) {
    constexpr int kMost = 8;
    int taken[kMost];
    int opened = 0;
    int failure = 0;
    while (opened < count && opened < kMost) {
        taken[opened] = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (taken[opened] < 0) {
            failure = errno;
            break;
        }
        ++opened;
    }
    while (opened > 0) close(taken[--opened]);
    return failure;
}

int pathLimitFor(const char* /*name*/) {
    return 0;  // a name in the current folder is opened as it is, however deep the folder
}

int openFileForUpdate(const char* name, FileHandle& file) {
    return openThrough(name, O_RDWR, file);
}

int openFileForReading(const char* name, FileHandle& file) {
    return openThrough(name, O_RDONLY, file);
}

int openFileForReadingAsItIs(const char* name, FileHandle& file) {
    return opened(open(name, O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK), file);
}

int createNewFile(const char* name, FileHandle& file) {
    return opened(open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600), file);
}

namespace {

// A record lock lockf meets too, held by the open file as flock's, so they agree where NFS makes one.
struct flock wholeFile(bool shared) {
    struct flock whole {};
    whole.l_type = shared ? F_RDLCK : F_WRLCK;
    whole.l_whence = SEEK_SET;
    return whole;
}

// Another holds the lock; any other failure is a file system without such locks.
bool heldByAnother(int error) {
    return error == EAGAIN || error == EACCES || error == EWOULDBLOCK;
}

}  // namespace

int lockFile(FileHandle file, bool shared) {
    // Any failure, as from a file system without locks, goes on unlocked: nothing else can hold it then.
    while (flock(descriptorOf(file), shared ? LOCK_SH : LOCK_EX) != 0 && errno == EINTR) {
    }
    struct flock whole = wholeFile(shared);
    while (fcntl(descriptorOf(file), F_OFD_SETLKW, &whole) != 0 && errno == EINTR) {
    }
    return 0;  // neither lock keeps a read or a write out
}

bool tryLockFile(FileHandle file, bool shared) {
    for (;;) {
        if (flock(descriptorOf(file), (shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0) break;
        if (errno != EINTR) {
            if (errno == EWOULDBLOCK) return false;
            break;  // without locks, nothing to wait for
        }
    }
    struct flock whole = wholeFile(shared);
    while (fcntl(descriptorOf(file), F_OFD_SETLK, &whole) != 0) {
        if (errno != EINTR) return !heldByAnother(errno);
    }
    return true;
}

bool fileStillHasName(FileHandle file, const char* name) {
    struct stat named {};
    struct stat opened {};
    bool shared = true;
    bool ownerless = false;
    return fstat(descriptorOf(file), &opened) == 0 && lookThrough(name, named, shared, ownerless) == 0 &&
           isSameFile(identityOf(named), identityOf(opened));
}

int readFrom(FileHandle file, std::uint64_t offset, unsigned char* bytes, std::size_t room,
             std::size_t& length) {
    length = 0;
    if (lseek(descriptorOf(file), static_cast<off_t>(offset), SEEK_SET) < 0) return errno;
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

int roomFor(std::uint64_t size) {
    struct statvfs disk {};
    // Some FUSE mounts tell no blocks at all: nothing is known there.
    if (statvfs(".", &disk) != 0 || disk.f_blocks == 0) return 0;
    // Root may take the blocks kept back for it.
    std::uint64_t blocks = geteuid() == 0 ? disk.f_bfree : disk.f_bavail;
    return blocks * disk.f_frsize >= size ? 0 : ENOSPC;
}

int sizeLimitFor(std::size_t length) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
    return limit.rlim_cur < length ? EFBIG : 0;
}

int writeFromStart(FileHandle file, const unsigned char* bytes, std::size_t length) {
    if (lseek(descriptorOf(file), 0, SEEK_SET) != 0) return errno;
    // A write cut short, by a full disk or a size limit (SIGXFSZ ignored), is followed by one that fails.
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
    struct stat made {};
    if (fstat(descriptorOf(from), &status) != 0 || fstat(descriptorOf(to), &made) != 0) return errno;
    // A file system that keeps no modes shows the mount's, not the file's, and refuses to change them.
    constexpr mode_t kBeyondTheOwners = 07177;
    if (keepsNoOwners(descriptorOf(to), made.st_dev) || made.st_uid != geteuid() ||
        (made.st_mode & kBeyondTheOwners) != 0)
        return 0;
    constexpr mode_t kReadAndOwnWrite = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    return fchmod(descriptorOf(to), status.st_mode & kReadAndOwnWrite) == 0 ? 0 : errno;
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

// Where nothing refuses to replace, as on FUSE: our placeholder takes the name, and the file goes over it.
int renameOverAPlaceholder(const char* from, const char* to) {
    int placeholder = open(to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (placeholder < 0) return errno;
    struct stat made {};
    struct stat named {};
    int failure = fstat(placeholder, &made) == 0 ? 0 : errno;
    if (failure == 0 && lstat(to, &named) != 0) failure = errno;
    if (failure != 0) {
        // Looked at once more, so that no placeholder of this run's is left to stop the next.
        bool ours = fstat(placeholder, &made) == 0 && lstat(to, &named) == 0 &&
                    isSameFile(identityOf(named), identityOf(made));
        close(placeholder);
        if (ours) unlink(to);
        return failure;
    }
    close(placeholder);
    if (!isSameFile(identityOf(named), identityOf(made)))
        return EEXIST;  // another program put something there
    if (rename(from, to) == 0) return 0;
    failure = errno;
    unlink(to);  // still this run's, as the look found it
    return failure;
}

}  // namespace

int renameWithoutReplacing(const char* from, const char* to) {
    // Named once the link is there; a first name left over, a later run removes.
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
