// How far a terminal's escape sequence reaches, so that it is read as one key.
#pragma once

// Where a sequence that began with ESC has got to.
struct EscapeSequence {
    int length = 0;           // bytes after ESC so far
    unsigned char kind = 0;   // '[' or 'O' after ESC, or the character of Alt with a key
    int mouseBytesLeft = -1;  // after ESC [ M, the raw bytes of an old-style mouse report still to come
};

enum class SequenceByte {
    kGoesOn,   // part of the sequence, which goes on
    kEnds,     // part of the sequence, and its last byte
    kNotInIt,  // a control character, which ends the sequence before it and is a key of its own
};

// Takes the next byte of a sequence.
SequenceByte followEscapeSequence(EscapeSequence& sequence, unsigned char byte);
