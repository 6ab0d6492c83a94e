// Windows: shared handles, LockFileEx on a byte past any database, and FlushFileBuffers.
#include <windows.h>

#include <cstdio>

#include "files.h"

// Windows tells a folder opened as a file by access denied alone.
const int kMissingFileError = ERROR_FILE_NOT_FOUND;
const int kFolderError = ERROR_ACCESS_DENIED;

namespace {

// Far past any database's end: Windows enforces a lock on the bytes it covers.
constexpr DWORD kLockOffsetHigh = 0;
constexpr DWORD kLockOffsetLow = 0x40000000;

HANDLE handleOf(FileHandle file) {
    return reinterpret_cast<HANDLE>(file);
}

OVERLAPPED lockRange() {
    OVERLAPPED range{};
    range.Offset = kLockOffsetLow;
    range.OffsetHigh = kLockOffsetHigh;
    return range;
}

int lastError() {
    return static_cast<int>(GetLastError());
}

bool seekToStart(HANDLE file) {
    LARGE_INTEGER start{};
    return SetFilePointerEx(file, start, nullptr, FILE_BEGIN) != FALSE;
}

int opened(HANDLE handle, FileHandle& file) {
    file = handle == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<FileHandle>(handle);
    return handle == INVALID_HANDLE_VALUE ? lastError() : 0;
}

FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& information) {
    return {true, information.dwVolumeSerialNumber,
            (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

// Not other reparse points, such as a cloud drive's files; unknown counts as a link.
bool isLink(const char* name, DWORD attributes) {
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return false;
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA(name, &found);
    if (search == INVALID_HANDLE_VALUE) return true;
    FindClose(search);
    return found.dwReserved0 == IO_REPARSE_TAG_SYMLINK || found.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT;
}

// A link, which no open of the file follows: anyone may make one where Developer Mode is on.
bool leadsThroughALink(const char* name) {
    DWORD attributes = GetFileAttributesA(name);
    return attributes != INVALID_FILE_ATTRIBUTES && isLink(name, attributes);
}

void entryOf(DWORD attributes, DWORD sizeHigh, DWORD sizeLow, bool link, FileEntry& entry) {
    entry.kind = link                                           ? EntryKind::kLink
                 : (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::kFolder
                 : (attributes & FILE_ATTRIBUTE_DEVICE) != 0    ? EntryKind::kOther
                                                                : EntryKind::kFile;
    entry.size = entry.kind == EntryKind::kFile ? (static_cast<std::uint64_t>(sizeHigh) << 32) | sizeLow : 0;
    entry.linkCount = 1;  // a second name is judged by its rights, as the first
}

}  // namespace

int findFileName(const char* name, char* found) {
    lstrcpyA(found, name);  // Windows finds a name whatever its case
    return 0;
}

void listNamesLike(const char* /*name*/, char* list, std::size_t /*room*/) {
    list[0] = '\0';  // one name whatever its case
}

FileProblem problemOf(int error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return FileProblem::kMissing;
    case ERROR_ACCESS_DENIED:
        return FileProblem::kNoPermission;  // a folder of that name is told apart before
    case ERROR_WRITE_PROTECT: return FileProblem::kReadOnlyDisk;
    case ERROR_CRC:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE: return FileProblem::kDiskError;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL: return FileProblem::kDiskFull;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return FileProblem::kInUse;
    case ERROR_FILENAME_EXCED_RANGE: return FileProblem::kPathTooLong;
    case ERROR_TOO_MANY_OPEN_FILES: return FileProblem::kTooManyOpen;
    case kLinkNotFollowed: return FileProblem::kLinkNotFollowed;
    case kNotARegularFile: return FileProblem::kNotARegularFile;
    default: return FileProblem::kOther;
    }
}

// Files here are judged by the rights Windows grants, which every open meets:
// no file has an owner of its own to the tool, and every folder is the player's.
void ownerNameOf(const FileEntry& /*entry*/, char (&name)[kUserNameRoom]) {
    name[0] = '\0';  // never shown: no file here is another user's
}

bool hasNamesOthersMayHaveMade(const FileEntry& /*file*/) {
    return false;
}

bool othersMayPlantIn(const FileEntry& /*folder*/) {
    return false;
}

bool isPlayersOwn(const FileEntry& /*folder*/) {
    return true;
}

Trust trustOf(const FileEntry& /*file*/, const FileEntry& /*folder*/, const char* /*databaseName*/,
              const FileEntry& /*database*/) {
    return Trust::kTrusted;
}

bool anyoneCouldHaveWritten(const FileEntry& /*file*/) {
    return false;
}

bool mayRemoveFrom(const FileEntry& /*entry*/, const FileEntry& /*folder*/) {
    return true;
}

int lookUpEntry(const char* name, Links links, FileEntry& entry) {
    entry = FileEntry{};
    entry.kind = EntryKind::kMissing;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(name, GetFileExInfoStandard, &data)) {
        int error = lastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0 : error;
    }
    // Any reparse point where links are not followed; where they are, a link is still not.
    bool link = links == Links::kFollowed ? isLink(name, data.dwFileAttributes)
                                          : (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    entryOf(data.dwFileAttributes, data.nFileSizeHigh, data.nFileSizeLow, link, entry);
    if (link) return 0;
    // Its identity needs a handle, one for the attributes alone, which no program's sharing refuses.
    HANDLE attributesOnly =
        CreateFileA(name, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION information{};
    if (attributesOnly != INVALID_HANDLE_VALUE && GetFileInformationByHandle(attributesOnly, &information))
        entry.identity = identityOf(information);
    if (attributesOnly != INVALID_HANDLE_VALUE) CloseHandle(attributesOnly);
    return 0;
}

int describeFile(FileHandle file, FileEntry& entry) {
    entry = FileEntry{};
    entry.kind = EntryKind::kMissing;
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handleOf(file), &information)) return lastError();
    bool link = (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    entryOf(information.dwFileAttributes, information.nFileSizeHigh, information.nFileSizeLow, link, entry);
    entry.identity = identityOf(information);
    return 0;
}

int writeAccessTo(const char* name) {
    // The read-only attribute; what the folder's rights allow, only the open or the creation finds.
    DWORD attributes = GetFileAttributesA(name);
    if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
    bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return !folder && (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? ERROR_ACCESS_DENIED : 0;
}

int readAccessTo(const char* /*name*/) {
    return 0;  // what the rights allow, only the open finds
}

int searchAccessToCurrentFolder() {
    return 0;  // what the rights allow, only the open finds
}

int roomForOpenFiles(int /*count*/) {
    return 0;  // a process may hold some sixteen million handles
}

int pathLimitFor(const char* name) {
    // Without longPathAware, MAX_PATH with its zero; no room gives the length needed.
    wchar_t wideName[MAX_PATH];
    if (MultiByteToWideChar(CP_ACP, 0, name, -1, wideName, MAX_PATH) == 0) return lastError();
    wchar_t none[1];
    DWORD needed = GetFullPathNameW(wideName, 1, none, nullptr);
    if (needed == 0) return lastError();
    return needed > MAX_PATH ? ERROR_FILENAME_EXCED_RANGE : 0;
}

namespace {

// Opens the file of that name where it is no link, before the open and after it.
int openNoLink(const char* name, DWORD access, FileHandle& file) {
    file = kNoFile;
    if (leadsThroughALink(name)) return kLinkNotFollowed;
    int failure = opened(CreateFileA(name, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr),
                         file);
    if (failure != 0 || !leadsThroughALink(name)) return failure;
    CloseHandle(handleOf(file));
    file = kNoFile;
    return kLinkNotFollowed;
}

}  // namespace

int openFileForUpdate(const char* name, FileHandle& file) {
    return openNoLink(name, GENERIC_READ | GENERIC_WRITE, file);
}

int openFileForReading(const char* name, FileHandle& file) {
    return openNoLink(name, GENERIC_READ, file);
}

int openFileForReadingAsItIs(const char* name, FileHandle& file) {
    // The link itself, where the name is one, which describeFile then tells.
    return opened(CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr),
                  file);
}

int createNewFile(const char* name, FileHandle& file) {
    // The folder's inherited permissions, as for any file made there.
    return opened(CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr),
                  file);
}

namespace {

// How long another program may keep the data locked, as while it saves, before it counts as never ending.
constexpr ULONGLONG kDataLockedMs = 3000;
constexpr DWORD kLockPollMs = 100;

// A lock over the whole file holds the first byte too: a shared hold of it,
// let go at once, is refused, also where reads meet no locks, as under Wine.
bool dataIsLocked(HANDLE file) {
    OVERLAPPED first{};
    if (!LockFileEx(file, LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &first))
        return GetLastError() == ERROR_LOCK_VIOLATION;
    UnlockFileEx(file, 0, 1, 0, &first);
    return false;
}

}  // namespace

int lockFile(FileHandle file, bool shared) {
    // Any failure but a lock held, as from a file system without locks, goes on unlocked.
    OVERLAPPED range = lockRange();
    DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (shared ? 0 : LOCKFILE_EXCLUSIVE_LOCK);
    ULONGLONG lockedSince = 0;
    for (;;) {
        if (LockFileEx(handleOf(file), flags, 0, 1, 0, &range) || GetLastError() != ERROR_LOCK_VIOLATION)
            return 0;
        ULONGLONG now = GetTickCount64();
        if (!dataIsLocked(handleOf(file))) {
            lockedSince = 0;
        } else if (lockedSince == 0) {
            lockedSince = now;
        } else if (now - lockedSince >= kDataLockedMs) {
            return ERROR_LOCK_VIOLATION;
        }
        Sleep(kLockPollMs);
    }
}

bool tryLockFile(FileHandle file, bool shared) {
    OVERLAPPED range = lockRange();
    DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (shared ? 0 : LOCKFILE_EXCLUSIVE_LOCK);
    if (LockFileEx(handleOf(file), flags, 0, 1, 0, &range)) return true;
    return GetLastError() != ERROR_LOCK_VIOLATION;  // without locks, nothing to wait for
}

bool fileStillHasName(FileHandle /*file*/, const char* /*name*/) {
    return true;  // a file open without FILE_SHARE_DELETE cannot be renamed over
}

int readFrom(FileHandle file, std::uint64_t offset, unsigned char* bytes, std::size_t room,
             std::size_t& length) {
    length = 0;
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(handleOf(file), at, nullptr, FILE_BEGIN)) return lastError();
    while (length < room) {
        DWORD part = room - length < 65536 ? static_cast<DWORD>(room - length) : 65536;
        DWORD got = 0;
        if (!ReadFile(handleOf(file), bytes + length, part, &got, nullptr)) return lastError();
        if (got == 0) break;  // the end of the file
        length += got;
    }
    return 0;
}

int roomFor(std::uint64_t size) {
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExW(L".", &available, nullptr, nullptr)) return 0;
    return available.QuadPart >= size ? 0 : ERROR_DISK_FULL;
}

int sizeLimitFor(std::size_t /*length*/) {
    return 0;  // Windows sets no limit on a process's file sizes
}

int writeFromStart(FileHandle file, const unsigned char* bytes, std::size_t length) {
    if (!seekToStart(handleOf(file))) return lastError();
    while (length > 0) {
        DWORD part = length < 65536 ? static_cast<DWORD>(length) : 65536;
        DWORD written = 0;
        if (!WriteFile(handleOf(file), bytes, part, &written, nullptr)) return lastError();
        if (written == 0) return ERROR_WRITE_FAULT;  // never seen for a file; a failure all the same
        bytes += written;
        length -= written;
    }
    return 0;
}

int setFileLength(FileHandle file, std::size_t length) {
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(length);
    if (!SetFilePointerEx(handleOf(file), end, nullptr, FILE_BEGIN) || !SetEndOfFile(handleOf(file)))
        return lastError();
    return 0;
}

int givePermissionsOf(FileHandle /*from*/, FileHandle /*to*/) {
    return 0;  // a new file has the folder's inherited permissions
}

int giveModificationTimeOf(FileHandle from, FileHandle to) {
    FILETIME written{};
    if (!GetFileTime(handleOf(from), nullptr, nullptr, &written)) return lastError();
    return SetFileTime(handleOf(to), nullptr, nullptr, &written) ? 0 : lastError();
}

int removeFile(const char* name) {
    if (DeleteFileA(name)) return 0;
    int error = lastError();
    return error == ERROR_FILE_NOT_FOUND ? 0 : error;
}

int renameWithoutReplacing(const char* from, const char* to) {
    return MoveFileExA(from, to, MOVEFILE_WRITE_THROUGH) ? 0 : lastError();
}

int syncCurrentFolder() {
    return 0;  // MOVEFILE_WRITE_THROUGH has put the new name on the disk
}

int syncFile(FileHandle file) {
    if (FlushFileBuffers(handleOf(file))) return 0;
    int error = lastError();
    return error == ERROR_INVALID_FUNCTION ? 0 : error;  // a device that cannot be flushed
}

int closeFile(FileHandle file) {
    // Windows lifts a closed file's locks only in its own time: lift it first.
    OVERLAPPED range = lockRange();
    UnlockFileEx(handleOf(file), 0, 1, 0, &range);
    return CloseHandle(handleOf(file)) ? 0 : lastError();
}
