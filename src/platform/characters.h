// Characters as the system knows them: the terminals' set from the locale, code page 932 and UTF-8.
#pragma once

#include <cstddef>

enum class CharacterSet {
    kUnset,        // the C or POSIX locale, or none that could be set: nothing is known
    kCodePage932,  // Shift-JIS, the tool's own bytes
    kUtf8,
    kOther,  // such as EUC-JP or ISO-8859-1
};

// 0 for a byte that begins no UTF-8 character.
inline std::size_t utf8LengthOf(unsigned char lead) {
    return lead < 0x80                    ? 1
           : lead >= 0xC2 && lead <= 0xDF ? 2
           : lead >= 0xE0 && lead <= 0xEF ? 3
           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                          : 0;
}

inline std::size_t codePage932LengthOf(unsigned char lead) {
    return (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 2 : 1;
}

// At most room bytes of UTF-8 text that end where a character ends.
inline std::size_t utf8PartLength(const char* text, std::size_t length, std::size_t room) {
    if (length <= room) return length;
    std::size_t part = room;
    while (part > 1 && (static_cast<unsigned char>(text[part]) & 0xC0) == 0x80) --part;
    return part;
}

// A Windows console shows every character, given as UTF-8.
CharacterSet takeLocale();

constexpr char32_t kUnknownCharacter = 0xFFFD;

// The length of the UTF-8 character at text, continuation bytes all there; a stray byte is one unknown.
inline std::size_t decodeUtf8(const unsigned char* text, char32_t& character) {
    std::size_t size = utf8LengthOf(text[0]);
    if (size == 0) {
        character = kUnknownCharacter;
        return 1;
    }
    character = size == 1 ? text[0] : text[0] & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) character = (character << 6) | (text[i] & 0x3F);
    return size;
}

// Returns 1 or 2, or 0 where the first byte begins no character; where the
// system cannot decode code page 932, every character is kUnknownCharacter.
std::size_t decodeCodePage932(const unsigned char* bytes, std::size_t length, char32_t& character);

constexpr std::size_t kArgumentRoom = 64;

// The argument as typed, in code page 932, "?" for what it lacks: from the
// locale's set, or on Windows from the wide command line. False where cut.
bool argumentInCodePage932(int index, const char* given, char (&out)[kArgumentRoom]);
