/*
 * Turns a key and its modifier into a PC console code by table lookup or a fixed offset.
 */
#include "pc_keys.h"

int functionKeyCode(int number, Modifier modifier) {
    // Indexed by Modifier's value, so both must keep one order: Alt+F3 is 104 + 3 - 1 = 106.
    static const int firstOfTen[] = {59, 84, 104, 94};  // plain, Shift, Alt, Ctrl
    static const int firstOfTwo[] = {133, 135, 139, 137};
    int row = static_cast<int>(modifier);
    if (number >= 1 && number <= 10) return firstOfTen[row] + number - 1;
    if (number == 11 || number == 12) return firstOfTwo[row] + number - 11;
    return 0;
}

int editingKeyCode(EditingKey key, Modifier modifier) {
    // Columns follow EditingKey's order: Ctrl with kLeft, column 3, gives 115.
    static const int codes[][10] = {
        {71, 72, 73, 75, 77, 79, 80, 81, 82, 83},            // plain and Shift
        {151, 152, 153, 155, 157, 159, 160, 161, 162, 163},  // Alt
        {119, 141, 132, 115, 116, 117, 145, 118, 146, 147},  // Ctrl
    };
    // Shift has no row, so Modifier's value cannot index directly.
    int row = modifier == Modifier::kAlt ? 1 : modifier == Modifier::kCtrl ? 2 : 0;
    return codes[row][static_cast<int>(key)];
}

int altKeyCode(int scanCode) {
    if (scanCode >= 2 && scanCode <= 13) return scanCode + 118;  // 1 to 0, - and =
    return scanCode;
}
