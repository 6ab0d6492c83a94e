// Windows: a handle is a console when GetConsoleMode succeeds on it. Text for
// a console is decoded from code page 932 and written as UTF-16 with
// WriteConsoleW, which shows it whatever code page the console is set to;
// everything else gets the bytes as they are, with WriteFile.
#include <windows.h>

#include "standard_streams.h"

namespace {

constexpr UINT kCodePage932 = 932;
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

// Decodes the code page 932 character of size bytes at text; false when
// those bytes are none. A C1 control counts as none, since some consoles
// obey it.
bool decodeCharacter(const char* text, int size, wchar_t& character) {
    if (MultiByteToWideChar(kCodePage932, MB_ERR_INVALID_CHARS, text, size, &character, 1) != 1) return false;
    return character < 0x80 || character > 0x9F;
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
    DWORD count = 0;
    for (std::size_t i = 0; i < length;) {
        // A lead byte and the next byte make one character, even where the
        // second is a backslash or a bar.
        int size = IsDBCSLeadByteEx(kCodePage932, static_cast<BYTE>(text[i])) && i + 1 < length ? 2 : 1;
        wchar_t character = 0;
        if (!decodeCharacter(text + i, size, character)) {
            character = 0xFFFD;  // and go on with the next byte
            size = 1;
        }
        i += static_cast<std::size_t>(size);
        wide[count++] = character;
        if (count == kWideChunk || i >= length) {
            DWORD written = 0;
            WriteConsoleW(handles[indexOf(stream)], wide, count, &written, nullptr);
            count = 0;
        }
    }
}
