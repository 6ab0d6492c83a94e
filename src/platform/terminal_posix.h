// The controlling terminal, /dev/tty, opened once for the key wait and for
// what a person must see there where standard error is elsewhere.
#pragma once

// Its descriptor, for reading and writing, never made the controlling
// terminal and never blocking, so that another reader of it can hold up no
// read; -1 where there is none. Opened at the first call that can.
int controllingTerminal();
