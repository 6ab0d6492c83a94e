#include "job.h"

#include "output.h"
#include "platform/console.h"
#include "rescale.h"
#include "texts.h"

bool rewriteDatabase(DatabaseImage& image, int ratioPercent) {
    DatabaseFile file{};
    if (!openDatabase(file)) return false;
    if (!loadDatabase(file, image)) {
        closeDatabase(file);
        return false;
    }
    rescaleResistances(image, ratioPercent);

    // From the first write until its message and the report's last part are
    // out, nothing but a power cut or SIGKILL ends the run.
    holdInterrupts();
    bool saved = saveDatabase(file, image);
    if (saved) printMessage(kSuccessMessage, file.name);
    flushReport();  // the report's last part comes after the message, as at exit
    releaseInterrupts();
    return saved;
}
