// Windows: GetLastError is the error number, the file is opened shared, and
// FlushFileBuffers waits for the disk.
#include <io.h>
#include <share.h>
#include <windows.h>

#include "file_system.h"

std::FILE* openSharedFile(const char* name, const char* mode) {
    return _fsopen(name, mode, _SH_DENYNO);
}

bool syncFile(std::FILE* stream) {
    if (std::fflush(stream) != 0) return false;
    HANDLE file = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    if (FlushFileBuffers(file)) return true;
    return GetLastError() == ERROR_INVALID_FUNCTION;  // a device that cannot be flushed
}

int lastErrorNumber() {
    return static_cast<int>(GetLastError());
}
