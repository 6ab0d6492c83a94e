/*
 * Converts between UTF-8 and code page 932 by way of UTF-16, using the Windows conversion
 * functions. Each step calls the function twice: first with no buffer to learn the length, then to
 * fill a string of that size.
 */
#include <windows.h>

#include <stdexcept>

#include "sjis.h"

// On Windows the system's own code page 932 tables convert.
std::string sjis(const std::string& utf8) {
    // The strict flag makes malformed UTF-8 give length 0 instead of replacement characters.
    int wideLength = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                         static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), wideLength);
    BOOL lossy = FALSE;
    int length = WideCharToMultiByte(932, 0, wide.data(), wideLength, nullptr, 0, nullptr, &lossy);
    std::string out(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(932, 0, wide.data(), wideLength, out.data(), length, nullptr, &lossy);
    // Windows sets lossy when it had to put in a default character. Length 0 is an error only for
    // text that is not empty, since an empty string properly converts to nothing.
    if (lossy || (wideLength == 0 && !utf8.empty()))
        throw std::runtime_error("text has no CP932 form: " + utf8);
    return out;
}

std::string utf8FromSjis(const std::string& codePage932) {
    int wideLength = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, codePage932.data(),
                                         static_cast<int>(codePage932.size()), nullptr, 0);
    // Length 0 from input that is not empty means invalid bytes.
    if (wideLength == 0 && !codePage932.empty())
        throw std::runtime_error("not code page 932: " + codePage932);
    std::wstring wide(static_cast<size_t>(wideLength), L'\0');
    MultiByteToWideChar(932, 0, codePage932.data(), static_cast<int>(codePage932.size()), wide.data(),
                        wideLength);
    int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, out.data(), length, nullptr, nullptr);
    return out;
}
