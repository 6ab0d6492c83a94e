#include "console_posix_sequences.h"

namespace {

bool isFinalByte(unsigned char byte) {
    return byte >= 0x40 && byte <= 0x7E;
}

// C0 controls and DEL, which a terminal acts on even inside a sequence.
bool isControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

SequenceByte followEscapeSequence(EscapeSequence& sequence, unsigned char byte) {
    if (sequence.mouseBytesLeft > 0) {  // button, column and row, each any byte
        --sequence.mouseBytesLeft;
        ++sequence.length;
        return sequence.mouseBytesLeft == 0 ? SequenceByte::kEnds : SequenceByte::kGoesOn;
    }
    if (isControl(byte)) return SequenceByte::kNotInIt;
    int at = sequence.length++;
    if (at == 0) {
        sequence.kind = byte;
        return byte == '[' || byte == 'O' ? SequenceByte::kGoesOn : SequenceByte::kEnds;  // or Alt with a key
    }
    if (sequence.kind == 'O') return SequenceByte::kEnds;      // ESC O and one letter
    if (at == 1 && byte == '[') return SequenceByte::kGoesOn;  // the Linux console's ESC [ [ and a letter
    if (at == 1 && byte == 'M') {                              // ESC [ M: three raw bytes follow
        sequence.mouseBytesLeft = 3;
        return SequenceByte::kGoesOn;
    }
    return isFinalByte(byte) ? SequenceByte::kEnds : SequenceByte::kGoesOn;
}
