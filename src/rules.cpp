/*
 * Turns what was found of the file and its kept original into a Problem, or into a yes or no.
 * Nothing here prints or touches the disk, so the same answers serve wherever a caller asks.
 */
#include "rules.h"

#include "records.h"

bool stopsTheWriteAlone(Problem problem) {
    // Relies on the enum's order: a new Problem must be declared on the right side of
    // kNotWritable.
    return problem >= Problem::kNotWritable;
}

Problem problemOfTheKeptToRestore(const Needs& needs, KeptState state) {
    KeptRead read = needs.preview ? KeptRead::kToShow : KeptRead::kToPutBack;
    return mayBeRead(state, read) ? Problem::kNone : Problem::kKeptToRestore;
}

Problem problemOfTheFile(const Needs& needs, EntryKind kind, std::uint64_t size, int namesLike) {
    switch (kind) {
    case EntryKind::kMissing: return namesLike > 1 ? Problem::kSeveralNames : Problem::kMissing;
    case EntryKind::kFolder: return Problem::kFolder;
    case EntryKind::kLink: return Problem::kLinkNotFollowed;
    case EntryKind::kOther: return Problem::kNotAFile;
    case EntryKind::kFile: break;
    }
    // The kind is settled first, so size counts for files alone. Too large holds for a restore
    // too, since the image has no room; 383 bytes is too short for a change, 384 is enough.
    if (size > kLargestFileSize) return Problem::kTooLarge;
    if (size < kSmallestFileSize && !needs.restore) return Problem::kTooShort;
    return Problem::kNone;
}

// Another user's file at the kept name: no copy is kept, as the question told; where it promised, it stops.
Problem problemOfTheKeptName(KeptState state, Keeping keeping) {
    // With no copy wanted, even an unusable kept name stops nothing.
    if (keeping == Keeping::kNothing) return Problem::kNone;
    switch (state) {
    case KeptState::kAbsent:
    case KeptState::kKept: return Problem::kNone;
    case KeptState::kNotTrusted:
    case KeptState::kOthersMayWrite:
        return keeping == Keeping::kAsPromised ? Problem::kKeptTaken : Problem::kNone;
    case KeptState::kOtherNames:
    case KeptState::kUnusable:
    case KeptState::kFailed: return Problem::kKeptState;
    }
    return Problem::kNone;
}

bool makesTheKeptCopy(KeptState state, Keeping keeping) {
    return keeping != Keeping::kNothing && state == KeptState::kAbsent;
}
