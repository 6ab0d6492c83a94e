/*
 * Finds out, before the user is asked, whether the request can be carried out, and tells what
 * should be known first. lookUp fills one LookedUp with what the names hold, then goes through the
 * checks in order and stops at the first problem; the system's error travels beside it in
 * found.error. Later checks build on what earlier ones stored there, such as the folder's entry
 * and whether a copy will be made. tellBeforeTheQuestion reads the finished result, while
 * streamsLeadElsewhere needs only the names.
 */
#include "look_up.h"

#include "advice.h"
#include "command_name.h"
#include "output.h"
#include "platform/standard_streams.h"
#include "texts.h"

// A restore keeps no original, whatever noBackup says.
Needs needsOf(const Arguments& arguments) {
    bool restore = arguments.request == Request::kRestore;
    return {arguments.preview, restore, !restore && !arguments.noBackup};
}

namespace {

// A readable file of a database's size.
Problem problemOfTheNamedFile(const Needs& needs, const FileNames& names, int failure, int namesLike,
                              LookedUp& found) {
    found.error = failure;
    if (failure != 0) return Problem::kLookUpFailed;
    // Kind and size come first, so access is asked only of a file that could be a database; a
    // problem found here leaves the error at 0.
    Problem problem = problemOfTheFile(needs, found.database.kind, found.database.size, namesLike);
    if (problem != Problem::kNone) return problem;
    found.error = readAccessTo(names.file);
    return found.error != 0 ? Problem::kNotReadable : Problem::kNone;
}

// The folder must take, sync and clear a name made under temporary; error is
// left at the look-up's of what the temporary's name holds.
Problem problemOfANewName(const char* temporary, const FileEntry& folder, FileEntry& leftover, int& error) {
    error = writeAccessTo(kCurrentFolder);
    if (error == 0) error = pathLimitFor(temporary);
    if (error != 0) return Problem::kKeptNotMade;
    // Syncing a new name means opening the folder itself, which takes read access on POSIX
    // systems.
    error = readAccessTo(kCurrentFolder);
    if (error != 0) return Problem::kFolderNotReadable;
    error = lookUpEntry(temporary, Links::kNotFollowed, leftover);
    // A failed look-up returns kNone with error set. canKeepJournal therefore tests both, while
    // problemOfKeeping goes on and replaces the error with that of roomFor.
    if (error != 0) return Problem::kNone;
    // readyTheNamesForAWrite removes leftovers but passes over folders, so a folder here would
    // stay in the way.
    if (leftover.kind == EntryKind::kFolder) return Problem::kTemporaryIsAFolder;
    bool removable = leftover.kind == EntryKind::kMissing || mayRemoveFrom(leftover, folder);
    return removable ? Problem::kNone : Problem::kTemporaryNotRemovable;
}

// Where none is kept, the folder must take, sync and clear the temporary, and
// the disk hold the copy; another user's kept file is left for the question.
Problem problemOfKeeping(const Needs& needs, const FileNames& names, LookedUp& found) {
    // Nothing has been promised yet, so kAsPromised does not arise here.
    Keeping keeping = needs.keepsOriginal ? Keeping::kWhereNoneIs : Keeping::kNothing;
    KeptState state = found.keptOriginal.state;
    found.error = found.keptOriginal.failure;
    Problem problem = problemOfTheKeptName(state, keeping);
    if (problem != Problem::kNone || !makesTheKeptCopy(state, keeping)) return problem;
    // Set before the remaining checks, so it stays true when one of them finds a problem and a
    // preview goes on regardless.
    found.keepsOriginal = true;
    problem = problemOfANewName(names.temporary, found.folder, found.leftover, found.error);
    if (problem != Problem::kNone) return problem;
    found.error = roomFor(found.database.size);
    return found.error != 0 ? Problem::kNoRoomForTheCopy : Problem::kNone;
}

// Beside the standard streams: the file, the kept copy or a folder, the next name.
constexpr int kFilesTheWriteOpens = 3;

Problem problemOfTheWrite(const Needs& needs, const FileNames& names, LookedUp& found) {
    // Such a kept file may be shown in a preview but not put back, as mayBeRead decides.
    if (needs.restore && found.keptOriginal.state == KeptState::kOthersMayWrite)
        return Problem::kKeptWritableByOthers;
    found.error = writeAccessTo(names.file);
    if (found.error != 0) return Problem::kNotWritable;
    if (hasNamesOthersMayHaveMade(found.database)) return Problem::kOtherNames;
    Problem keeping = problemOfKeeping(needs, names, found);
    if (keeping != Problem::kNone) return keeping;
    std::uint64_t now = found.database.size;
    // The size the file will have afterwards: a change keeps it, a restore takes that of the kept
    // original.
    std::uint64_t written = needs.restore ? found.keptOriginal.entry.size : now;
    found.error = sizeLimitFor(static_cast<std::size_t>(written));
    if (found.error != 0) return Problem::kSizeLimit;
    found.error = roomForOpenFiles(kFilesTheWriteOpens);
    if (found.error != 0) return Problem::kNotWritable;
    // Only growth needs room: from 4000 to 5000 bytes asks for 1000. The comparison also keeps the
    // unsigned subtraction from wrapping when the file shrinks.
    found.error = written > now ? roomFor(written - now) : 0;
    return found.error != 0 ? Problem::kNoRoomForTheRestore : Problem::kNone;
}

// A write that can keep no journal goes on without one, as the terminal is told.
bool canKeepJournal(const Needs& needs, const FileNames& names, const LookedUp& found) {
    // Its own leftover and error, so that a journal that cannot be kept does not disturb what
    // found reports about the write.
    FileEntry leftover{};
    int error = 0;
    if (found.journal == JournalState::kNotTrusted ||
        problemOfANewName(names.journalTemporary, found.folder, leftover, error) != Problem::kNone ||
        error != 0)
        return false;
    constexpr std::uint64_t kValuesJournalRoom = 8192;
    // A restore may need an image journal, which holds the whole file after, and a copy of the
    // original made first takes its share as well. A change to a 5000-byte file that keeps its
    // original asks for 13192 bytes.
    std::uint64_t room = kValuesJournalRoom + (needs.restore ? found.keptOriginal.entry.size : 0) +
                         (found.keepsOriginal ? found.database.size : 0);
    return roomFor(room) == 0;
}

// A shell's `>` empties the file before the tool starts: say so, and the way back.
void tellWhatTheShellDid(const FileNames& names, const char* refused) {
    FileEntry database{};
    FileEntry kept{};
    lookUpEntry(names.file, Links::kFollowed, database);
    lookUpEntry(names.kept, Links::kNotFollowed, kept);
    // Compares pointers, not text, so refused has to be the very pointer held in names.
    const FileEntry& emptied = refused == names.file ? database : kept;
    // Only a regular file of no bytes looks emptied; for anything else nothing is added.
    if (emptied.kind != EntryKind::kFile || emptied.size != 0) return;
    printOnTheTerminal(kEmptiedByTheShellLine, refused);
    if (refused == names.kept) {
        printOnTheTerminal(kKeptEmptiedLine);
    } else if (lookUpKeptOriginal(names, database).state == KeptState::kKept) {
        printOnTheTerminal(kWayBackLine, toolAsStarted(), names.kept);
    } else {
        printOnTheTerminal(kNoWayBackLine);
    }
}

}  // namespace

// Returns true when the streams are clear of all five names. No entries are passed, as nothing has
// been looked up yet; readyTheNamesForAWrite asks again with them under the lock.
bool streamsLeadElsewhere(const FileNames& names) {
    const char* refused = nullptr;
    if (streamsStayOutOf({{names.file, nullptr},
                          {names.kept, nullptr},
                          {names.temporary, nullptr},
                          {names.journal, nullptr},
                          {names.journalTemporary, nullptr}},
                         &refused))
        return true;
    tellWhatTheShellDid(names, refused);
    return false;
}

// Needs found as lookUp left it. These are notices only: none of them stops the run.
void tellBeforeTheQuestion(const Arguments& arguments, const FileNames& names, const LookedUp& found) {
    if (found.journal == JournalState::kNotTrusted) printOnTheTerminal(kJournalPassedOverLine, names.journal);
    // A preview writes nothing, so a missing journal does not matter to it.
    if (!arguments.preview && !found.keepsJournal)
        printOnTheTerminal(kNoJournalLine, names.journal, names.file);
    if (found.keptOriginal.state == KeptState::kKept && anyoneCouldHaveWritten(found.keptOriginal.entry))
        printOnTheTerminal(kAnyoneCouldHaveWrittenLine, names.kept);
    std::size_t held = heldRecordCount(found.database.size);
    // A restore replaces the whole file, so the number of records it holds now is of no interest
    // there.
    if (arguments.request != Request::kRestore && held < kRecordCount)
        printOnTheTerminal(kHeldRecordsLine, names.file, static_cast<int>(held));
    // Shared by the two notices below; each prints its text before the next one overwrites it.
    char typed[kArgumentRoom];
    if (arguments.percentage.text != nullptr && hasMoreThanItsNumber(arguments.percentage.text)) {
        argumentAsTyped(arguments.percentage, typed);
        printOnTheTerminal(kNumberTakenLine, textForTerminal(typed), arguments.ratioPercent);
    }
    if (arguments.ignoredCount > 0) {
        ignoredAsTyped(arguments, typed);
        printOnTheTerminal(kIgnoredArgumentsLine, textForTerminal(typed));
    }
}

bool lookUp(const Needs& needs, const FileNames& names, int namesLike, LookedUp& found) {
    // Starts from empty, so keepsOriginal and keepsJournal are true only if this look-up sets
    // them.
    found = LookedUp{};
    // The failure is held back rather than reported at once, because a restore judges its kept
    // original first.
    int failure = lookUpEntry(names.file, Links::kFollowed, found.database);
    lookUpEntry(kCurrentFolder, Links::kNotFollowed, found.folder);
    // Both look-ups compare against the database's entry, so that one must be filled before them.
    found.keptOriginal = lookUpKeptOriginal(names, found.database);
    found.journal = lookUpJournal(names, found.database);
    // A restore without its kept original has nothing to put back; without either, it is in the wrong folder.
    bool neither = failure == 0 && found.database.kind == EntryKind::kMissing &&
                   found.keptOriginal.state == KeptState::kAbsent;
    // With both files gone, a restore skips this check and the missing database is reported
    // instead.
    found.problem = needs.restore && !neither ? problemOfTheKeptToRestore(needs, found.keptOriginal.state)
                                              : Problem::kNone;
    if (found.problem == Problem::kNone)
        found.problem = problemOfTheNamedFile(needs, names, failure, namesLike, found);
    if (found.problem == Problem::kNone) found.problem = problemOfTheWrite(needs, names, found);
    if (found.problem == Problem::kNone) found.keepsJournal = canKeepJournal(needs, names, found);
    // A preview goes on past a problem that would stop only the write; it stays in found.problem
    // for the caller.
    if (found.problem == Problem::kNone || (needs.preview && stopsTheWriteAlone(found.problem))) return true;
    tellProblem(names, found);
    return false;
}
