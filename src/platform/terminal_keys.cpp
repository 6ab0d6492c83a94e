#include "terminal_keys.h"

namespace {

bool isFinalByte(unsigned char byte) {
    return byte >= 0x40 && byte <= 0x7E;
}

}  // namespace

bool endsEscapeSequence(const unsigned char* sequence, std::size_t length, unsigned char byte) {
    if (length == 0) return byte != '[' && byte != 'O';                  // otherwise Alt with a character
    if (sequence[0] == '[' && length == 1 && byte == '[') return false;  // Linux console F1 to F5
    if (sequence[0] == '[' && length == 2 && sequence[1] == '[') return true;
    return isFinalByte(byte);
}
