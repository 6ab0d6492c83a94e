// Windows: a handle opened shared for reading and writing, LockFileEx on a
// byte that no database file reaches for the lock, GetLastError for the error
// number, and FlushFileBuffers to wait for the disk.
#include <windows.h>

#include "files.h"

namespace {

// Far past the end of any database file, so that the lock, which Windows
// enforces on the bytes it covers, never stands in the way of another
// program reading or writing the data.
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

}  // namespace

void findFileName(const char* name, char* found) {
    lstrcpyA(found, name);  // Windows finds a name whatever its case
}

int openFileForUpdate(const char* name, FileHandle& file) {
    HANDLE opened = CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    file = opened == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<FileHandle>(opened);
    return opened == INVALID_HANDLE_VALUE ? lastError() : 0;
}

void lockFile(FileHandle file) {
    // Waits for the lock. Any failure, such as ERROR_NOT_SUPPORTED from a
    // file system without locks, leaves the run to go on unlocked.
    OVERLAPPED range = lockRange();
    LockFileEx(handleOf(file), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &range);
}

bool fileStillHasName(FileHandle /*file*/, const char* /*name*/) {
    return true;  // a file open without FILE_SHARE_DELETE cannot be renamed over
}

int readFromStart(FileHandle file, unsigned char* bytes, std::size_t room, std::size_t& length) {
    length = 0;
    if (!seekToStart(handleOf(file))) return lastError();
    while (length < room) {
        DWORD part = room - length < 65536 ? static_cast<DWORD>(room - length) : 65536;
        DWORD got = 0;
        if (!ReadFile(handleOf(file), bytes + length, part, &got, nullptr)) return lastError();
        if (got == 0) break;  // the end of the file
        length += got;
    }
    return 0;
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
