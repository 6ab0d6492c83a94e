// Windows: the console shows every character, UTF-8 here and UTF-16 at the end; code page 932 by its tables.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "characters.h"

namespace {

constexpr UINT kCodePage932 = 932;

}  // namespace

CharacterSet takeLocale() {
    return CharacterSet::kUtf8;
}

std::size_t decodeCodePage932(const unsigned char* bytes, std::size_t length, char32_t& character) {
    if (length == 0) return 0;
    // A lead byte and the next make one character, even where the second is a backslash or a bar.
    int size = length >= 2 ? static_cast<int>(codePage932LengthOf(bytes[0])) : 1;
    wchar_t wide = 0;
    if (MultiByteToWideChar(kCodePage932, MB_ERR_INVALID_CHARS, reinterpret_cast<const char*>(bytes), size,
                            &wide, 1) != 1) {
        return 0;
    }
    character = wide;
    return static_cast<std::size_t>(size);
}

bool argumentInCodePage932(int index, const char* given, char (&out)[kArgumentRoom]) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    int length = 0;
    if (arguments != nullptr && index < count) {
        length = WideCharToMultiByte(kCodePage932, 0, arguments[index], -1, out, static_cast<int>(sizeof out),
                                     "?", nullptr);
    }
    if (arguments != nullptr) LocalFree(arguments);
    if (length != 0) return true;
    lstrcpynA(out, given, static_cast<int>(sizeof out));  // what the system gave, at least
    return lstrlenA(given) < static_cast<int>(sizeof out);
}
