#include "look_up.h"

#include "kept_original.h"
#include "output.h"
#include "texts.h"

namespace {

// A change keeps the original where none is kept, in a folder that takes a
// new file; a restore needs it kept.
bool lookUpKeptOriginal(const Arguments& arguments, LookedUp& found) {
    FileEntry kept{};
    int failure = lookUpEntry(found.kept, false, kept);
    KeptState state = failure == 0 ? keptStateOf(kept, found.database) : KeptState::kUnusable;
    if (arguments.request == Request::kRestore) {
        if (state == KeptState::kAbsent) printMessage(kOpenFailedMessage, found.kept, kMissingFileError);
        if (state == KeptState::kUnusable) printMessage(kKeptUnusableMessage, found.kept);
        return state == KeptState::kKept;
    }
    if (arguments.request != Request::kChange || arguments.noBackup) return true;
    if (state == KeptState::kUnusable) {
        printMessage(kKeptUnusableMessage, found.kept);
        return false;
    }
    found.keepsOriginal = state == KeptState::kAbsent;
    failure = found.keepsOriginal ? writeAccessTo(kCurrentFolder) : 0;
    if (failure != 0) printMessage(kKeptFailedMessage, found.kept, failure);
    return failure == 0;
}

}  // namespace

bool lookUp(const Arguments& arguments, LookedUp& found) {
    found = LookedUp{};
    findDatabaseName(found.name);
    keptNameOf(found.name, found.kept);
    if (lookUpEntry(found.name, true, found.database) != 0) found.database.kind = EntryKind::kMissing;
    // A file that may be read and not written is previewed all the same.
    if (arguments.request == Request::kPreview) found.writeFailure = writeAccessTo(found.name);
    return lookUpKeptOriginal(arguments, found);
}
