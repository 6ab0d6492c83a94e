// Case told apart by ASCII alone, so that no locale's rules, such as a Turkish I, change which names match.
#pragma once

inline char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool sameIgnoringAsciiCase(const char* a, const char* b) {
    for (; *a != '\0' && asciiLower(*a) == asciiLower(*b); ++a, ++b) {
    }
    return *a == '\0' && *b == '\0';
}
