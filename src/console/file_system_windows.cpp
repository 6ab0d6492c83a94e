// Windows: GetLastError is the error number, and the file is opened shared.
#include <share.h>
#include <windows.h>

#include "file_system.h"

std::FILE* openSharedFile(const char* name, const char* mode) {
    return _fsopen(name, mode, _SH_DENYNO);
}

int lastErrorNumber() {
    return static_cast<int>(GetLastError());
}
