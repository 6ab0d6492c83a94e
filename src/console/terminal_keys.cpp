#include "terminal_keys.h"

#include "pc_keys.h"

namespace {

bool isFinalByte(unsigned char byte) {
    return byte >= 0x40 && byte <= 0x7E;
}

// xterm's modifier parameter, less one: bit 0 Shift, bit 1 Alt, bit 2 Ctrl.
Modifier modifierOf(int parameter) {
    int bits = parameter > 1 ? parameter - 1 : 0;
    if (bits & 4) return Modifier::kCtrl;
    if (bits & 2) return Modifier::kAlt;
    if (bits & 1) return Modifier::kShift;
    return Modifier::kPlain;
}

// The key a final letter names in ESC [ ... letter and ESC O letter.
int letterKeyCode(unsigned char letter, Modifier modifier) {
    switch (letter) {
    case 'A': return editingKeyCode(EditingKey::kUp, modifier);
    case 'B': return editingKeyCode(EditingKey::kDown, modifier);
    case 'C': return editingKeyCode(EditingKey::kRight, modifier);
    case 'D': return editingKeyCode(EditingKey::kLeft, modifier);
    case 'H': return editingKeyCode(EditingKey::kHome, modifier);
    case 'F': return editingKeyCode(EditingKey::kEnd, modifier);
    case 'P': return functionKeyCode(1, modifier);
    case 'Q': return functionKeyCode(2, modifier);
    case 'R': return functionKeyCode(3, modifier);
    case 'S': return functionKeyCode(4, modifier);
    default: return 0;
    }
}

// The key a number names in ESC [ number ~, as VT220 and xterm send them.
int tildeKeyCode(int number, Modifier modifier) {
    if (number == 1 || number == 7) return editingKeyCode(EditingKey::kHome, modifier);
    if (number == 2) return editingKeyCode(EditingKey::kInsert, modifier);
    if (number == 3) return editingKeyCode(EditingKey::kDelete, modifier);
    if (number == 4 || number == 8) return editingKeyCode(EditingKey::kEnd, modifier);
    if (number == 5) return editingKeyCode(EditingKey::kPageUp, modifier);
    if (number == 6) return editingKeyCode(EditingKey::kPageDown, modifier);
    if (number >= 11 && number <= 15) return functionKeyCode(number - 10, modifier);  // F1 to F5
    if (number >= 17 && number <= 21) return functionKeyCode(number - 11, modifier);  // F6 to F10
    if (number == 23 || number == 24) return functionKeyCode(number - 12, modifier);  // F11, F12
    return 0;
}

// Alt with a character, as terminals that prefix ESC send it, by the scan
// code of the key that types the character on a PC keyboard.
int altCharacterCode(unsigned char character) {
    static const char mainBlock[] =
        "\0\0"
        "1234567890-=\0\0qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
    if (character >= 'A' && character <= 'Z') character = static_cast<unsigned char>(character - 'A' + 'a');
    for (int scanCode = 0; scanCode < static_cast<int>(sizeof mainBlock - 1); ++scanCode) {
        if (mainBlock[scanCode] != 0 && static_cast<unsigned char>(mainBlock[scanCode]) == character) {
            return altKeyCode(scanCode);
        }
    }
    return 0;
}

}  // namespace

bool endsEscapeSequence(const unsigned char* sequence, std::size_t length, unsigned char byte) {
    if (length == 0) return byte != '[' && byte != 'O';                  // otherwise Alt with a character
    if (sequence[0] == '[' && length == 1 && byte == '[') return false;  // Linux console F1 to F5
    if (sequence[0] == '[' && length == 2 && sequence[1] == '[') return true;
    return isFinalByte(byte);
}

int keyCodeOfEscapeSequence(const unsigned char* sequence, std::size_t length) {
    if (length == 0) return 0;
    if (length == 1) return altCharacterCode(sequence[0]);
    unsigned char last = sequence[length - 1];
    if (sequence[0] == '[' && sequence[1] == '[' && length == 3) {
        return last >= 'A' && last <= 'E' ? functionKeyCode(last - 'A' + 1, Modifier::kPlain) : 0;
    }
    if (!isFinalByte(last) || (sequence[0] != '[' && sequence[0] != 'O')) return 0;

    // Up to two numbers separated by ';' between the introducer and the final byte.
    int numbers[2] = {0, 0};
    int count = 0;
    for (std::size_t i = 1; i + 1 < length; ++i) {
        unsigned char byte = sequence[i];
        if (byte >= '0' && byte <= '9') {
            if (count == 0) count = 1;
            if (numbers[count - 1] < 1000) numbers[count - 1] = numbers[count - 1] * 10 + (byte - '0');
        } else if (byte == ';' && count < 2) {
            count = count == 0 ? 2 : count + 1;
        } else {
            return 0;
        }
    }
    Modifier modifier = modifierOf(count == 2 ? numbers[1] : 0);
    if (last == '~') return sequence[0] == '[' ? tildeKeyCode(numbers[0], modifier) : 0;
    if (count == 1 && sequence[0] == 'O') modifier = modifierOf(numbers[0]);  // ESC O 2 P
    return letterKeyCode(last, modifier);
}
