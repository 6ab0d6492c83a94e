// Windows: a handle is a console when GetConsoleMode succeeds on it. Text for
// a console comes as UTF-8 and is written as UTF-16 with WriteConsoleW, which
// shows it whatever code page the console is set to; everything else gets the
// bytes as they are, with WriteFile.
#include <windows.h>

#include "standard_streams.h"

namespace {

constexpr std::size_t kWideChunk = 256;

HANDLE handles[2] = {INVALID_HANDLE_VALUE, INVALID_HANDLE_VALUE};
StreamKind kinds[2] = {StreamKind::kFileOrPipe, StreamKind::kFileOrPipe};

int indexOf(StandardStream stream) {
    return stream == StandardStream::kOutput ? 0 : 1;
}

StreamKind kindOf(HANDLE handle) {
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) return StreamKind::kTerminal;
    return GetFileType(handle) == FILE_TYPE_CHAR ? StreamKind::kCharacterDevice : StreamKind::kFileOrPipe;
}

// A handle the process really has: not missing, and not a number left over
// from a parent that passed handles it did not let the process inherit,
// which a file opened later could be given.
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
}

StreamKind standardStreamKind(StandardStream stream) {
    return kinds[indexOf(stream)];
}

void writeStreamBytes(StandardStream stream, const char* bytes, std::size_t length) {
    while (length > 0) {
        DWORD part = length < 65536 ? static_cast<DWORD>(length) : 65536;
        DWORD written = 0;
        if (!WriteFile(handles[indexOf(stream)], bytes, part, &written, nullptr) || written == 0) return;
        bytes += written;
        length -= written;
    }
}

void writeTerminalText(StandardStream stream, const char* text, std::size_t length) {
    wchar_t wide[kWideChunk];
    while (length > 0) {
        // A chunk that ends where a UTF-8 character ends.
        std::size_t part = length < kWideChunk ? length : kWideChunk;
        while (part < length && part > 1 && (static_cast<unsigned char>(text[part]) & 0xC0) == 0x80) --part;
        int count = MultiByteToWideChar(CP_UTF8, 0, text, static_cast<int>(part), wide, kWideChunk);
        DWORD written = 0;
        if (count > 0)
            WriteConsoleW(handles[indexOf(stream)], wide, static_cast<DWORD>(count), &written, nullptr);
        text += part;
        length -= part;
    }
}
