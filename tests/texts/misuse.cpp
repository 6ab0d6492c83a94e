// A call of a printing function with the arguments its text takes, and
// with KELVARO_MISUSE one with them the wrong way round, which must not
// compile: the texts' types stand in for a check of printf formats.
#include "output.h"
#include "texts.h"

void callOfAText() {
#ifdef KELVARO_MISUSE
    printMessage(kOpenFailedMessage, 13, "MONSTERS.DBS");
#else
    printMessage(kOpenFailedMessage, "MONSTERS.DBS", 13);
#endif
}
