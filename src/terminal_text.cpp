#include "terminal_text.h"

#include <cstring>

#include "platform/characters.h"

namespace {

constexpr std::size_t kLongestUtf8 = 3;

bool isControlByte(unsigned char byte) {
    return (byte >= 0x01 && byte <= 0x1F) || byte == 0x7F;
}

bool isC1Control(char32_t character) {
    return character >= 0x80 && character <= 0x9F;
}

// Code page 932 holds no character past U+FFFF: three bytes at most.
std::size_t encodeUtf8(char32_t character, char* out) {
    if (character < 0x80) {
        out[0] = static_cast<char>(character);
        return 1;
    }
    if (character < 0x800) {
        out[0] = static_cast<char>(0xC0 | (character >> 6));
        out[1] = static_cast<char>(0x80 | (character & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | (character >> 12));
    out[1] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (character & 0x3F));
    return 3;
}

}  // namespace

TerminalForm takeTerminalForm() {
    switch (takeLocale()) {
    case CharacterSet::kCodePage932: return TerminalForm::kCodePage932;
    case CharacterSet::kUnset:  // a terminal that shows Shift-JIS in the C locale is a rarity, UTF-8 the rule
    case CharacterSet::kUtf8:
    case CharacterSet::kOther: break;  // converted from UTF-8 on its way to the terminal
    }
    return TerminalForm::kUtf8;
}

std::size_t terminalNameOf(const char* name, TerminalForm form, char* out, std::size_t room) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(name);
    std::size_t length = std::strlen(name);
    std::size_t used = 0;
    for (std::size_t at = 0; at < length && used + kLongestUtf8 < room;) {
        // ASCII is the same in every form, and needs no converter, which may be missing.
        char32_t character = bytes[at];
        std::size_t size = bytes[at] < 0x80 ? 1 : decodeCodePage932(bytes + at, length - at, character);
        bool control = isControlByte(bytes[at]);
        if (size > 0 && !control && !isC1Control(character)) {
            if (form == TerminalForm::kCodePage932) {
                std::memcpy(out + used, name + at, size);
                used += size;
            } else {
                used += encodeUtf8(character, out + used);
            }
        } else if (control || form == TerminalForm::kCodePage932) {
            out[used++] = '?';
        } else {
            used += encodeUtf8(kUnknownCharacter, out + used);
        }
        at += size > 0 ? size : 1;  // after a byte that begins nothing, the next one goes on
    }
    out[used] = '\0';
    return used;
}
