/*
 * Keeps one name for the tool, "kelvaro" until rememberHowTheToolWasStarted replaces it, which
 * happens only after all of argv0 has passed its checks, so toolAsStarted has a name to return
 * either way.
 */
#include "command_name.h"

#include <cstring>

#include "platform/console.h"

namespace {

constexpr std::size_t kMostColumns = 20;

char asStarted[kMostColumns + 1] = "kelvaro";

bool needsNoQuotes(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::strchr("_./+-,:@%=^", c);
}

}  // namespace

void rememberHowTheToolWasStarted(const char* argv0) {
    if (!hintsNameTheToolAsStarted() || argv0 == nullptr || std::strchr(argv0, '/') == nullptr) return;
    std::size_t length = std::strlen(argv0);
    bool quoted = false;
    for (std::size_t at = 0; at < length; ++at) {
        char c = argv0[at];
        if (c < ' ' || c > '~' || c == '\'') return;  // \' would need more than quotes
        if (!needsNoQuotes(c)) quoted = true;
    }
    // The quotes count too: 19 characters that need them would take 21 columns, so "kelvaro"
    // stays.
    if (length + (quoted ? 2 : 0) > kMostColumns) return;
    char* at = asStarted;
    if (quoted) *at++ = '\'';
    std::memcpy(at, argv0, length);
    at += length;
    if (quoted) *at++ = '\'';
    *at = '\0';
}

const char* toolAsStarted() {
    return asStarted;
}
