// Windows: GetLastError is the error number, the file is shared while open,
// and the standard streams are made binary so that the CR LF in the texts
// reaches the console or file once, untranslated.
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <windows.h>

#include "platform.h"

void setupStandardStreams() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
}

bool standardOutputIsCharacterDevice() {
    return _isatty(_fileno(stdout)) != 0;  // true for any character device
}

std::FILE* openSharedFile(const char* name, const char* mode) {
    return _fsopen(name, mode, _SH_DENYNO);
}

int lastErrorNumber() {
    return static_cast<int>(GetLastError());
}
