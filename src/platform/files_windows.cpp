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

bool seekToStart(HANDLE file) {
    LARGE_INTEGER start{};
    return SetFilePointerEx(file, start, nullptr, FILE_BEGIN) != FALSE;
}

}  // namespace

FileHandle openFileForUpdate(const char* name, char* openedName, std::size_t room) {
    // Windows finds a name whatever its case.
    lstrcpynA(openedName, name, static_cast<int>(room));
    HANDLE file = CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<FileHandle>(file);
}

void lockFile(FileHandle file) {
    // Waits for the lock. Any failure, such as ERROR_NOT_SUPPORTED from a
    // file system without locks, leaves the run to go on unlocked.
    OVERLAPPED range = lockRange();
    LockFileEx(handleOf(file), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &range);
}

bool readFromStart(FileHandle file, unsigned char* bytes, std::size_t room, std::size_t& length) {
    length = 0;
    if (!seekToStart(handleOf(file))) return false;
    while (length < room) {
        DWORD part = room - length < 65536 ? static_cast<DWORD>(room - length) : 65536;
        DWORD got = 0;
        if (!ReadFile(handleOf(file), bytes + length, part, &got, nullptr)) return false;
        if (got == 0) break;  // the end of the file
        length += got;
    }
    return true;
}

bool writeFromStart(FileHandle file, const unsigned char* bytes, std::size_t length) {
    if (!seekToStart(handleOf(file))) return false;
    while (length > 0) {
        DWORD part = length < 65536 ? static_cast<DWORD>(length) : 65536;
        DWORD written = 0;
        if (!WriteFile(handleOf(file), bytes, part, &written, nullptr)) return false;
        if (written == 0) {  // never seen for a file; a failure all the same
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        bytes += written;
        length -= written;
    }
    return true;
}

bool syncFile(FileHandle file) {
    if (FlushFileBuffers(handleOf(file))) return true;
    return GetLastError() == ERROR_INVALID_FUNCTION;  // a device that cannot be flushed
}

bool closeFile(FileHandle file) {
    // Windows lifts a closed file's locks only in its own time: lift it first.
    OVERLAPPED range = lockRange();
    UnlockFileEx(handleOf(file), 0, 1, 0, &range);
    return CloseHandle(handleOf(file)) != FALSE;
}

int lastErrorNumber() {
    return static_cast<int>(GetLastError());
}
