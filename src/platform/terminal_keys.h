// The escape sequences by which terminals send keys without a character: how
// far one reaches, so that all of it is read as one key.
#pragma once

#include <cstddef>

// How long to wait for the rest of an escape sequence before taking what has
// come as all of it, as terminal libraries do.
constexpr int kEscapeSequenceWaitMs = 50;

// True when byte ends an escape sequence that began with ESC, then the
// `length` bytes so far in `sequence` (the byte after ESC first).
bool endsEscapeSequence(const unsigned char* sequence, std::size_t length, unsigned char byte);
