/*
 * Opens the terminal on first use and keeps that descriptor; a failed open is tried again at the
 * next call.
 */
#include "terminal_posix.h"

#include <fcntl.h>

namespace {

int terminal = -1;

}  // namespace

int controllingTerminal() {
    if (terminal < 0) terminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    return terminal;
}
