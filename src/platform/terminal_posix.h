// /dev/tty, opened once for the key wait and what a person must see there where standard error is not.
#pragma once

// Never blocking, so that another reader can hold up no read; -1 where none.
int controllingTerminal();
