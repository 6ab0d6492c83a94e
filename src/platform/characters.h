// Characters as the system knows them: the character set of the user's
// terminals, from the locale; a code page 932 character decoded as the
// system decodes it; and a character encoded in the locale's set.
#pragma once

#include <cstddef>

enum class CharacterSet {
    kUnset,        // the C or POSIX locale, or none that could be set: nothing is known
    kCodePage932,  // Shift-JIS, the tool's own bytes
    kUtf8,
    kOther,  // such as EUC-JP or ISO-8859-1
};

// The number of bytes of the UTF-8 character that lead begins: 1 for ASCII,
// 2 to 4 for a lead byte, 0 for a byte that begins none.
inline std::size_t utf8LengthOf(unsigned char lead) {
    return lead < 0x80                    ? 1
           : lead >= 0xC2 && lead <= 0xDF ? 2
           : lead >= 0xE0 && lead <= 0xEF ? 3
           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                          : 0;
}

// The number of bytes of the code page 932 character that lead begins: 2
// for a lead byte, else 1.
inline std::size_t codePage932LengthOf(unsigned char lead) {
    return (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 2 : 1;
}

// The length of the first part of UTF-8 text, length bytes long, that is
// at most room bytes and ends where a character ends, so that no converter
// is handed half a character.
inline std::size_t utf8PartLength(const char* text, std::size_t length, std::size_t room) {
    if (length <= room) return length;
    std::size_t part = room;
    while (part > 1 && (static_cast<unsigned char>(text[part]) & 0xC0) == 0x80) --part;
    return part;
}

// Takes the user's locale and returns the character set that its
// terminals show. A Windows console shows every character, given as UTF-8.
CharacterSet takeLocale();

// What a character that cannot be decoded is shown as: U+FFFD.
constexpr char32_t kUnknownCharacter = 0xFFFD;

// Decodes the UTF-8 character at text, whose continuation bytes are all
// there, and returns its length; a byte that begins none is one unknown
// character.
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

// Decodes the code page 932 character at the start of bytes, which holds
// length bytes, into character and returns its length, 1 or 2; returns 0
// when the first byte begins no character. Where the system cannot decode
// code page 932 at all, every character is kUnknownCharacter.
std::size_t decodeCodePage932(const unsigned char* bytes, std::size_t length, char32_t& character);

// The room for an argument as typed, in code page 932; a longer one is cut.
constexpr std::size_t kArgumentRoom = 64;

// The command-line argument at index, which the system gave as given, in
// code page 932, as the tool's texts and names are: decoded from the
// locale's character set, or on Windows read again from the wide command
// line, since the given one is in the ANSI code page. A character that code
// page 932 lacks is "?". Returns false where the argument was cut to fit.
bool argumentInCodePage932(int index, const char* given, char (&out)[kArgumentRoom]);
