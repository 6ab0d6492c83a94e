// Windows: a console gets UTF-16 with WriteConsoleW, whatever its code page; all else WriteFile's bytes.
#include <windows.h>

#include "characters.h"
#include "standard_streams.h"

namespace {

constexpr std::size_t kWideChunk = 256;

HANDLE handles[3] = {INVALID_HANDLE_VALUE, INVALID_HANDLE_VALUE, INVALID_HANDLE_VALUE};
StreamKind kinds[3] = {StreamKind::kFileOrPipe, StreamKind::kFileOrPipe, StreamKind::kNone};

int indexOf(StandardStream stream) {
    return static_cast<int>(stream);
}

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != FALSE;
}

StreamKind kindOf(HANDLE handle) {
    if (isConsole(handle)) return StreamKind::kTerminal;
    return GetFileType(handle) == FILE_TYPE_CHAR ? StreamKind::kCharacterDevice : StreamKind::kFileOrPipe;
}

// Not a number left by a parent that passed no handle, which a file opened later could get.
bool isOpen(HANDLE handle) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
    return GetFileType(handle) != FILE_TYPE_UNKNOWN || GetLastError() == NO_ERROR;
}

// Puts a standard handle that is not open on NUL; false when that fails.
bool openOnNullIfMissing(DWORD which) {
    if (isOpen(GetStdHandle(which))) return true;
    HANDLE null = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    return null != INVALID_HANDLE_VALUE && SetStdHandle(which, null);
}

// Compares two paths as Windows names files: whatever the case, with or without a long path's \\?\.
bool samePath(const wchar_t* a, const wchar_t* b) {
    auto plain = [](const wchar_t* path) { return wcsncmp(path, L"\\\\?\\", 4) == 0 ? path + 4 : path; };
    return CompareStringOrdinal(plain(a), -1, plain(b), -1, TRUE) == CSTR_EQUAL;
}

// A pipe whose reader has gone away: what is written goes nowhere, and stops nothing.
bool isClosedPipe(DWORD error) {
    return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE;
}

}  // namespace

bool openStandardStreams() {
    return openOnNullIfMissing(STD_INPUT_HANDLE) && openOnNullIfMissing(STD_OUTPUT_HANDLE) &&
           openOnNullIfMissing(STD_ERROR_HANDLE);
}

void prepareStandardStreams() {
    handles[0] = GetStdHandle(STD_OUTPUT_HANDLE);
    handles[1] = GetStdHandle(STD_ERROR_HANDLE);
    kinds[0] = kindOf(handles[0]);
    kinds[1] = kindOf(handles[1]);
    if (handles[2] != INVALID_HANDLE_VALUE) CloseHandle(handles[2]);
    handles[2] = INVALID_HANDLE_VALUE;
    if (!errorStreamIsTheConsole()) {
        handles[2] = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    }
    kinds[2] = handles[2] != INVALID_HANDLE_VALUE && isConsole(handles[2]) ? StreamKind::kTerminal
                                                                           : StreamKind::kNone;
}

StreamKind standardStreamKind(StandardStream stream) {
    return kinds[indexOf(stream)];
}

bool errorStreamIsTheConsole() {
    return kinds[1] == StreamKind::kTerminal;
}

bool standardStreamIsNamedFile(StandardStream stream, const char* name) {
    // A path that cannot be read, as Wine's from a Unix shell, is no such file.
    // The \\?\ before a stream's path takes it past MAX_PATH from 243 characters.
    constexpr DWORD kLongestPath = 32768;
    static wchar_t streamPath[kLongestPath];
    static wchar_t filePath[kLongestPath];
    wchar_t wideName[MAX_PATH];
    DWORD length = GetFinalPathNameByHandleW(handles[indexOf(stream)], streamPath, kLongestPath, 0);
    if (length == 0 || length >= kLongestPath) return false;
    if (MultiByteToWideChar(CP_ACP, 0, name, -1, wideName, MAX_PATH) == 0) return false;
    length = GetFullPathNameW(wideName, kLongestPath, filePath, nullptr);
    return length != 0 && length < kLongestPath && samePath(streamPath, filePath);
}

bool standardStreamIsFile(StandardStream stream, const FileEntry& file) {
    FileEntry ofStream{};
    return describeFile(reinterpret_cast<FileHandle>(handles[indexOf(stream)]), ofStream) == 0 &&
           isSameFile(ofStream.identity, file.identity);
}

bool helpFollowsTheLocale() {
    return false;
}

int writeStreamBytes(StandardStream stream, const char* bytes, std::size_t length) {
    while (length > 0) {
        DWORD part = length < 65536 ? static_cast<DWORD>(length) : 65536;
        DWORD written = 0;
        if (!WriteFile(handles[indexOf(stream)], bytes, part, &written, nullptr)) {
            DWORD error = GetLastError();
            return isClosedPipe(error) ? 0 : static_cast<int>(error);
        }
        if (written == 0) return ERROR_WRITE_FAULT;
        bytes += written;
        length -= written;
    }
    return 0;
}

int writeTerminalText(StandardStream stream, const char* text, std::size_t length) {
    wchar_t wide[kWideChunk];
    while (length > 0) {
        std::size_t part = utf8PartLength(text, length, kWideChunk);
        int count = MultiByteToWideChar(CP_UTF8, 0, text, static_cast<int>(part), wide, kWideChunk);
        DWORD written = 0;
        if (count > 0 &&
            !WriteConsoleW(handles[indexOf(stream)], wide, static_cast<DWORD>(count), &written, nullptr)) {
            return static_cast<int>(GetLastError());
        }
        text += part;
        length -= part;
    }
    return 0;
}
