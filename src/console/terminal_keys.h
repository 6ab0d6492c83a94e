// The escape sequences by which terminals send keys without a character,
// turned into the codes the PC console gives those keys.
#pragma once

#include <cstddef>

// How long to wait for the rest of an escape sequence before taking what has
// come as all of it, as terminal libraries do.
constexpr int kEscapeSequenceWaitMs = 50;

// True when byte ends an escape sequence that began with ESC, then the
// `length` bytes so far in `sequence` (the byte after ESC first).
bool endsEscapeSequence(const unsigned char* sequence, std::size_t length, unsigned char byte);

// The PC console's code for the key whose escape sequence is ESC followed by
// `length` bytes of `sequence`: F1 is 59, the Up arrow 72, Shift+F6 89, Alt+Y
// 21, and so on. Returns 0 for a sequence it does not know.
int keyCodeOfEscapeSequence(const unsigned char* sequence, std::size_t length);
