// POSIX: a stream is a terminal when isatty says so, and a terminal shows the
// character set of the locale. Text for a terminal in any other set than code
// page 932 itself is decoded with iconv and encoded for the locale with
// wcrtomb, a character at a time, so that a character the set lacks is
// replaced alone; a set that cannot hold the tool's texts gets the bytes as
// they are, like the C locale does. SIGPIPE is ignored, so that a reader
// that goes away makes a write fail, as on Windows, rather than end the run.
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstring>
#include <cwchar>
#include <iterator>

#include "standard_streams.h"
#include "texts.h"

namespace {

const iconv_t kNoDecoder = reinterpret_cast<iconv_t>(-1);
constexpr std::size_t kWideChunk = 256;

StreamKind kinds[2] = {StreamKind::kFileOrPipe, StreamKind::kFileOrPipe};
iconv_t decoder = kNoDecoder;  // code page 932 to wchar_t, open only while a terminal needs it
char replacement[MB_LEN_MAX];  // U+FFFD in the terminal's character set, or "?"
std::size_t replacementLength = 0;

int descriptorOf(StandardStream stream) {
    return stream == StandardStream::kOutput ? STDOUT_FILENO : STDERR_FILENO;
}

StreamKind kindOf(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISCHR(status.st_mode)) return StreamKind::kFileOrPipe;
    return isatty(descriptor) ? StreamKind::kTerminal : StreamKind::kCharacterDevice;
}

// Character sets whose bytes are code page 932's: the terminal takes the
// texts as they are.
bool isCodePage932(const char* codeset) {
    static const char* const names[] = {"CP932", "WINDOWS-31J", "SHIFT_JIS", "SHIFT-JIS", "SJIS", "MS_KANJI"};
    return std::any_of(std::begin(names), std::end(names),
                       [codeset](const char* name) { return strcasecmp(codeset, name) == 0; });
}

void writeAll(int descriptor, const char* bytes, std::size_t length) {
    while (length > 0) {
        ssize_t written = write(descriptor, bytes, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
}

// Decodes code page 932 text into at most kWideChunk wide characters, with
// U+FFFD for each byte that begins no valid character, and moves text and
// length past what it used. A C1 control counts as no character, since some
// terminals obey it.
std::size_t decode(const char*& text, std::size_t& length, wchar_t* wide) {
    char* in = const_cast<char*>(text);  // iconv takes char** but does not write through it
    char* out = reinterpret_cast<char*>(wide);
    std::size_t outLeft = kWideChunk * sizeof(wchar_t);
    while (length > 0 && outLeft >= sizeof(wchar_t)) {
        if (iconv(decoder, &in, &length, &out, &outLeft) != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) break;
        const wchar_t invalid = 0xFFFD;  // EILSEQ or EINVAL: go on with the next byte
        std::memcpy(out, &invalid, sizeof invalid);
        out += sizeof invalid;
        outLeft -= sizeof invalid;
        ++in;
        --length;
    }
    text = in;
    std::size_t count = kWideChunk - outLeft / sizeof(wchar_t);
    for (std::size_t i = 0; i < count; ++i) {
        if (wide[i] >= 0x80 && wide[i] <= 0x9F) wide[i] = 0xFFFD;
    }
    return count;
}

// Encodes wide characters for the locale into out, which has room for
// MB_LEN_MAX bytes each, and returns the length.
std::size_t encode(const wchar_t* wide, std::size_t count, char* out) {
    std::mbstate_t state{};
    std::size_t used = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t size = std::wcrtomb(out + used, wide[i], &state);
        if (size == static_cast<std::size_t>(-1)) {
            state = std::mbstate_t{};
            std::memcpy(out + used, replacement, replacementLength);
            size = replacementLength;
        }
        used += size;
    }
    return used;
}

// True when every character of the tool's own texts has a form in the
// locale's character set.
bool localeHoldsTheTexts() {
    for (const char* text : kAllTexts) {
        std::size_t length = std::strlen(text);
        while (length > 0) {
            wchar_t wide[kWideChunk];
            std::size_t count = decode(text, length, wide);
            std::mbstate_t state{};
            for (std::size_t i = 0; i < count; ++i) {
                char form[MB_LEN_MAX];
                if (std::wcrtomb(form, wide[i], &state) == static_cast<std::size_t>(-1)) return false;
            }
        }
    }
    return true;
}

void openDecoder() {
    if (isCodePage932(nl_langinfo(CODESET))) return;
    decoder = iconv_open("WCHAR_T", "CP932");
    if (decoder == kNoDecoder) return;
    std::mbstate_t state{};
    replacementLength = std::wcrtomb(replacement, 0xFFFD, &state);
    if (replacementLength == static_cast<std::size_t>(-1)) {
        replacement[0] = '?';
        replacementLength = 1;
    }
    if (!localeHoldsTheTexts()) {
        iconv_close(decoder);
        decoder = kNoDecoder;
    }
}

}  // namespace

bool openStandardStreams() {
    // As the lowest free descriptor, /dev/null takes the place of each closed one in turn.
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF) continue;
        int null = open("/dev/null", O_RDWR | O_NOCTTY);
        if (null < 0) return false;
        if (null != descriptor) {
            dup2(null, descriptor);
            close(null);
        }
    }
    return true;
}

void prepareStandardStreams() {
    // `kelvaro 50 | head` must still rewrite the file the user agreed to.
    std::signal(SIGPIPE, SIG_IGN);
    std::setlocale(LC_CTYPE, "");
    kinds[0] = kindOf(STDOUT_FILENO);
    kinds[1] = kindOf(STDERR_FILENO);
    if (decoder != kNoDecoder) {
        iconv_close(decoder);
        decoder = kNoDecoder;
    }
    if (kinds[0] == StreamKind::kTerminal || kinds[1] == StreamKind::kTerminal) openDecoder();
}

StreamKind standardStreamKind(StandardStream stream) {
    return kinds[stream == StandardStream::kOutput ? 0 : 1];
}

void writeStreamBytes(StandardStream stream, const char* bytes, std::size_t length) {
    writeAll(descriptorOf(stream), bytes, length);
}

void writeTerminalText(StandardStream stream, const char* text, std::size_t length) {
    if (decoder == kNoDecoder) {
        writeAll(descriptorOf(stream), text, length);
        return;
    }
    while (length > 0) {
        wchar_t wide[kWideChunk];
        char out[kWideChunk * MB_LEN_MAX];
        std::size_t count = decode(text, length, wide);
        writeAll(descriptorOf(stream), out, encode(wide, count, out));
    }
}
