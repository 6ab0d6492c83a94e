// POSIX: the locale's set as nl_langinfo names it, code page 932 decoded by iconv, encoded by wcrtomb.
#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <iterator>

#include "ascii.h"
#include "characters.h"
#include "characters_posix.h"

namespace {

const iconv_t kNoDecoder = reinterpret_cast<iconv_t>(-1);

// Opened at the first name from the file on its way to a terminal: a run showing none never loads it.
iconv_t decoder = kNoDecoder;
bool decoderTried = false;

CharacterSet taken = CharacterSet::kUnset;

bool isCodePage932(const char* codeset) {
    const char* const names[] = {"CP932", "WINDOWS-31J", "SHIFT_JIS", "SHIFT-JIS", "SJIS", "MS_KANJI"};
    return std::any_of(std::begin(names), std::end(names),
                       [codeset](const char* name) { return sameIgnoringAsciiCase(codeset, name); });
}

}  // namespace

CharacterSet takeLocale() {
    // By its name: the C locale's ASCII says nothing of the terminal.
    const char* name = std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    if (name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0) {
        taken = CharacterSet::kUnset;
    } else if (isCodePage932(codeset)) {
        taken = CharacterSet::kCodePage932;
    } else if (sameIgnoringAsciiCase(codeset, "UTF-8") || sameIgnoringAsciiCase(codeset, "UTF8")) {
        taken = CharacterSet::kUtf8;
    } else {
        taken = CharacterSet::kOther;
    }
    return taken;
}

CharacterSet localeCharacterSet() {
    return taken;
}

const char* localeCharacterSetName() {
    return taken == CharacterSet::kUnset || taken == CharacterSet::kUtf8 ? "UTF-8" : nl_langinfo(CODESET);
}

std::size_t decodeCodePage932(const unsigned char* bytes, std::size_t length, char32_t& character) {
    if (!decoderTried) {
        decoderTried = true;
        decoder = iconv_open("WCHAR_T", "CP932");
    }
    if (length == 0) return 0;
    std::size_t size = length >= 2 ? codePage932LengthOf(bytes[0]) : 1;
    if (decoder == kNoDecoder) {
        character = kUnknownCharacter;  // a whole character all the same, never a stray trail byte
        return size;
    }
    wchar_t wide = 0;
    // iconv takes char** for its input but does not write through it.
    char* in = reinterpret_cast<char*>(const_cast<unsigned char*>(bytes));
    char* out = reinterpret_cast<char*>(&wide);
    std::size_t inLeft = size;
    std::size_t outLeft = sizeof wide;
    if (iconv(decoder, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) return 0;
    character = static_cast<char32_t>(wide);
    return size;
}

bool argumentInCodePage932(int /*index*/, const char* given, char (&out)[kArgumentRoom]) {
    // As typed at the terminal, in its character set.
    const char* from = localeCharacterSetName();
    bool utf8 = sameIgnoringAsciiCase(from, "UTF-8");
    iconv_t converter = iconv_open("CP932", from);
    // iconv takes char** for its input but does not write through it.
    char* in = const_cast<char*>(given);
    std::size_t inLeft = std::strlen(given);
    char* at = out;
    std::size_t outLeft = sizeof out - 1;  // and the zero
    while (inLeft > 0 && outLeft > 0) {
        bool converted = converter != kNoDecoder &&
                         iconv(converter, &in, &inLeft, &at, &outLeft) != static_cast<std::size_t>(-1);
        if (converted || (converter != kNoDecoder && errno == E2BIG)) break;
        // A character that begins badly, or that the code page lacks.
        *at++ = '?';
        --outLeft;
        do {
            ++in;
            --inLeft;
        } while (utf8 && inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
    }
    *at = '\0';
    if (converter != kNoDecoder) iconv_close(converter);
    return inLeft == 0;
}
