/*
 * Builds, saves and judges the record of one write, so that a later run can tell how far that
 * write got and finish it. One static buffer serves both directions. A writer fills it through
 * journalWrite, or through journalValuesBefore and then journalValuesAfter, and writeJournal puts
 * those bytes on disk. A later run's judgeJournal reads the file back into the same buffer,
 * compares both sides with the loaded image and, for a write part made, completes the image in
 * memory. Judging therefore overwrites a journal that was built but not yet written.
 */
#include "journal.h"

#include <cstring>

#include "crc32c.h"
#include "rescale.h"

namespace {

// Header: magic (8 bytes), kind (1), the file's device (8) and inode (8),
// its length before the write (8) and after it (8). Then the body, and a
// trailer: the CRC-32C of all before it (4). Numbers are little-endian.
constexpr unsigned char kMagic[8] = {'K', 'V', 'J', 'O', 'U', 'R', 'N', '1'};
// Each offset starts where the field before it ends: 8, 9, 17, 25 and 33, with the body at 41.
constexpr std::size_t kKindAt = sizeof kMagic;
constexpr std::size_t kDeviceAt = kKindAt + 1;
constexpr std::size_t kInodeAt = kDeviceAt + 8;
constexpr std::size_t kLengthBeforeAt = kInodeAt + 8;
constexpr std::size_t kLengthAfterAt = kLengthBeforeAt + 8;
constexpr std::size_t kJournalHeaderSize = kLengthAfterAt + 8;
static_assert(kJournalHeaderSize == 41, "the header's layout is the one every journal has");
constexpr std::size_t kTrailerSize = 4;

// The body of a values journal: for each record the file holds, its six values before, then after.
constexpr unsigned char kValuesKind = 1;
constexpr std::size_t kValuesEntrySize = 2 * kResistanceCount;

// An image journal's body: the image after, then for each block of the longer, its CRC-32C before and after.
constexpr unsigned char kImageKind = 2;
constexpr std::size_t kBlockSize = 512;
// Two checksums of four bytes: the block before, then after.
constexpr std::size_t kBlockEntrySize = 8;

// Rounds up, so a last part block counts: 0 bytes give 0 blocks, 512 give 1 and 513 give 2.
constexpr std::size_t blocksOf(std::size_t length) {
    return (length + kBlockSize - 1) / kBlockSize;
}

// Room for an image journal whose lengths are both the largest allowed; judgeJournal refuses
// anything longer.
constexpr std::size_t kLargestJournal =
    kJournalHeaderSize + kLargestFileSize + blocksOf(kLargestFileSize) * kBlockEntrySize + kTrailerSize;

// Static: too large for a stack under a sanitizer or in Windows' megabyte.
struct Journal {
    unsigned char bytes[kLargestJournal + 1];  // one more, to tell a journal too long
    std::size_t length;
} journal;

// Lowest byte first whatever the machine's own order: 0x1234 in two bytes is stored as 0x34, 0x12.
// A size above 8 would shift past the value's 64 bits.
void put(std::size_t at, std::uint64_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        journal.bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// Goes from the last byte down, undoing put: 0x34, 0x12 gives 0x12 first, then 0x1234.
std::uint64_t get(std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = size; i > 0; --i) value = (value << 8) | journal.bytes[at + i - 1];
    return value;
}

// Touches the first 41 bytes alone, so it may run after the body is filled, as journalValuesAfter
// does.
void putHeader(unsigned char kind, const FileEntry& database, std::size_t before, std::size_t after) {
    std::memcpy(journal.bytes, kMagic, sizeof kMagic);
    journal.bytes[kKindAt] = kind;
    put(kDeviceAt, database.identity.volume, 8);
    put(kInodeAt, database.identity.index, 8);
    put(kLengthBeforeAt, before, 8);
    put(kLengthAfterAt, after, 8);
}

// Comes last, since the checksum covers header and body as they stand now. bodyEnd counts from the
// start of the buffer, not of the body, and the length set here is what writeJournal saves.
void putTrailer(std::size_t bodyEnd) {
    put(bodyEnd, crc32c(0, journal.bytes, bodyEnd), kTrailerSize);
    journal.length = bodyEnd + kTrailerSize;
}

// The last block may be short: of 1000 bytes, block 1 covers 512 to 999. A block wholly past the
// end gives the checksum of no bytes, so sides of different lengths can still be compared block by
// block.
std::uint32_t blockCrc(const unsigned char* bytes, std::size_t length, std::size_t block) {
    std::size_t from = block * kBlockSize;
    if (from >= length) return crc32c(0, bytes, 0);
    std::size_t to = from + kBlockSize < length ? from + kBlockSize : length;
    return crc32c(0, bytes + from, to - from);
}

// Where the two sides of a journal tell the file apart, value by value or block by block.
struct Sides {
    bool before;  // a part holds what only the side before has
    bool after;   // a part holds what only the side after has
    // A part matches no side; this outweighs the other two.
    bool neither;
};

// A part equal to both sides sets nothing, since it was the same before and after and tells
// nothing of the write.
void seen(Sides& sides, bool isBefore, bool isAfter) {
    if (isBefore && !isAfter) sides.before = true;
    if (isAfter && !isBefore) sides.after = true;
    if (!isBefore && !isAfter) sides.neither = true;
}

// With no flag set the two sides do not differ, so there is nothing left to write and the answer
// is kDone.
JournalState stateOf(const Sides& sides) {
    if (sides.neither) return JournalState::kNeither;
    if (sides.before && sides.after) return JournalState::kPartlyDone;
    return sides.before ? JournalState::kNotDone : JournalState::kDone;
}

// If a value went from 10 to 15, a 10 now speaks for before, a 15 for after, and a 12 makes the
// whole journal kNeither.
JournalState judgeValues(std::size_t bodyEnd, std::size_t length, DatabaseImage& image) {
    std::size_t held = heldRecordCount(length);
    // The exact size keeps the loops below inside the bytes that were read, and the image must
    // have the length the records were counted from.
    if (bodyEnd != kJournalHeaderSize + held * kValuesEntrySize || image.bytesLoaded != length)
        return JournalState::kNeither;
    Sides sides{};
    for (std::size_t record = 0; record < held; ++record) {
        const unsigned char* entry = journal.bytes + kJournalHeaderSize + record * kValuesEntrySize;
        for (std::size_t k = 0; k < kResistanceCount; ++k) {
            unsigned char now = image.bytes[valuesAt(record) + k];
            seen(sides, now == entry[k], now == entry[kResistanceCount + k]);
        }
    }
    JournalState state = stateOf(sides);
    // The image is changed only after the whole pass, so a foreign value in the last record still
    // leaves it untouched.
    if (state != JournalState::kPartlyDone) return state;
    for (std::size_t record = 0; record < held; ++record) {
        const unsigned char* entry = journal.bytes + kJournalHeaderSize + record * kValuesEntrySize;
        std::memcpy(image.bytes + valuesAt(record), entry + kResistanceCount, kResistanceCount);
    }
    return state;
}

// The image's bytes of the block past the length given are all zero.
bool zeroPast(const DatabaseImage& image, std::size_t length, std::size_t block) {
    // Checks from the later of block start and length to the earlier of block end and image end.
    // With length 1000 and an image of 1600, block 1 is checked from 1000 to 1023 and block 2 from
    // 1024 to 1535. An empty range counts as zero.
    std::size_t from = block * kBlockSize > length ? block * kBlockSize : length;
    std::size_t to =
        (block + 1) * kBlockSize < image.bytesLoaded ? (block + 1) * kBlockSize : image.bytesLoaded;
    for (std::size_t at = from; at < to; ++at) {
        if (image.bytes[at] != 0) return false;
    }
    return true;
}

// Each block is matched against its two checksums, then the file's length is weighed as one more
// part. The table of checksums follows the after image, so its place depends on after.
JournalState judgeImage(std::size_t bodyEnd, std::size_t before, std::size_t after, DatabaseImage& image) {
    std::size_t longer = before > after ? before : after;
    const unsigned char* afterImage = journal.bytes + kJournalHeaderSize;
    const unsigned char* blocks = afterImage + after;
    if (after > kLargestFileSize ||
        bodyEnd != kJournalHeaderSize + after + blocksOf(longer) * kBlockEntrySize ||
        image.bytesLoaded > longer)
        return JournalState::kNeither;
    Sides sides{};
    for (std::size_t block = 0; block < blocksOf(longer); ++block) {
        std::uint32_t now = blockCrc(image.bytes, image.bytesLoaded, block);
        // A write that grows the file may have lengthened it already, so the side before is
        // compared over its own length. With 600 bytes before and 1000 now, block 1 is summed over
        // 512 to 599 for before, but over 512 to 999 for after.
        std::uint32_t nowAsBefore =
            blockCrc(image.bytes, image.bytesLoaded < before ? image.bytesLoaded : before, block);
        const unsigned char* entry = blocks + block * kBlockEntrySize;
        // The top byte is widened before its shift: as an int, 128 or more shifted by 24 would not
        // fit.
        std::uint32_t wasBefore = static_cast<std::uint32_t>(entry[0] | entry[1] << 8 | entry[2] << 16) |
                                  static_cast<std::uint32_t>(entry[3]) << 24;
        std::uint32_t isAfter = static_cast<std::uint32_t>(entry[4] | entry[5] << 8 | entry[6] << 16) |
                                static_cast<std::uint32_t>(entry[7]) << 24;
        // Past the length before, a page not yet written reads as zeros.
        seen(sides, nowAsBefore == wasBefore && zeroPast(image, before, block), now == isAfter);
    }
    // Every block as after, but the length not yet set, is a write not done.
    if (!sides.neither && image.bytesLoaded != after) sides.before = true;
    // The reverse holds too: a length other than the one before shows that the write began, even
    // if the blocks still match the side before. Going from 600 to 1000 bytes, a file of 800 sets
    // both flags and is kPartlyDone.
    if (!sides.neither && image.bytesLoaded != before) sides.after = true;
    JournalState state = stateOf(sides);
    if (state == JournalState::kPartlyDone) {
        std::memcpy(image.bytes, afterImage, after);
        // Clears what a longer image would leave behind the new end.
        std::memset(image.bytes + after, 0, sizeof image.bytes - after);
        image.bytesLoaded = after;
    }
    return state;
}

}  // namespace

JournalState lookUpJournal(const FileNames& names, const FileEntry& database) {
    FileEntry entry{};
    FileEntry folder{};
    // A look-up that fails counts as not trusted rather than as no journal.
    if (lookUpEntry(names.journal, Links::kNotFollowed, entry) != 0) return JournalState::kNotTrusted;
    if (entry.kind == EntryKind::kMissing) return JournalState::kNone;
    // The order matters: the second test fills folder, which trustOf then reads.
    bool trusted =
        entry.kind == EntryKind::kFile && lookUpEntry(kCurrentFolder, Links::kNotFollowed, folder) == 0 &&
        trustOf(entry, folder, names.file, database) == Trust::kTrusted && !hasNamesOthersMayHaveMade(entry);
    return trusted ? JournalState::kCutShort : JournalState::kNotTrusted;
}

// The checks run from the outside in: trust, wholeness, checksum, identity, lengths, then kind.
// The image is not changed before all of these have passed.
JournalState judgeJournal(const FileNames& names, const FileEntry& database, DatabaseImage& image) {
    JournalState found = lookUpJournal(names, database);
    if (found != JournalState::kCutShort) return found;
    FileHandle handle = kNoFile;
    journal.length = 0;
    if (openFileForReadingAsItIs(names.journal, handle) != 0) return JournalState::kNotTrusted;
    FileEntry opened{};
    int failure = describeFile(handle, opened);
    // Asks for one byte more than the largest journal, so a longer file shows itself by its length
    // and is refused below.
    if (failure == 0) failure = readFrom(handle, 0, journal.bytes, sizeof journal.bytes, journal.length);
    closeFile(handle);
    if (failure != 0 || opened.kind != EntryKind::kFile) return JournalState::kNotTrusted;
    // Whole, and written by this tool: else the write it was made for never began.
    if (journal.length < kJournalHeaderSize + kTrailerSize || journal.length > kLargestJournal ||
        std::memcmp(journal.bytes, kMagic, sizeof kMagic) != 0)
        return JournalState::kCutShort;
    // Cannot wrap, since the test above requires at least 45 bytes.
    std::size_t bodyEnd = journal.length - kTrailerSize;
    if (crc32c(0, journal.bytes, bodyEnd) != get(bodyEnd, kTrailerSize)) return JournalState::kCutShort;
    // A file put in place of the old one under the same name has another identity, so the journal
    // says nothing about it.
    if (get(kDeviceAt, 8) != database.identity.volume || get(kInodeAt, 8) != database.identity.index)
        return JournalState::kNeither;
    std::uint64_t before = get(kLengthBeforeAt, 8);
    std::uint64_t after = get(kLengthAfterAt, 8);
    // Bounded while still 64 bits wide, so that the casts below lose nothing where size_t is
    // narrower.
    if (before > kLargestFileSize || after > kLargestFileSize) return JournalState::kNeither;
    // A values journal cannot describe a change of length; one with two different lengths ends as
    // kNeither.
    if (journal.bytes[kKindAt] == kValuesKind && before == after)
        return judgeValues(bodyEnd, static_cast<std::size_t>(before), image);
    if (journal.bytes[kKindAt] == kImageKind)
        return judgeImage(bodyEnd, static_cast<std::size_t>(before), static_cast<std::size_t>(after), image);
    return JournalState::kNeither;
}

// Fills the first half of each entry and must run while the image still has its old values. The
// buffer is no journal until journalValuesAfter adds the second halves, header and checksum;
// judging one in between would destroy these halves.
void journalValuesBefore(const DatabaseImage& image) {
    std::size_t held = heldRecordCount(image.bytesLoaded);
    for (std::size_t record = 0; record < held; ++record) {
        std::memcpy(journal.bytes + kJournalHeaderSize + record * kValuesEntrySize,
                    image.bytes + valuesAt(record), kResistanceCount);
    }
}

// Needs an image of the same length as the one noted before, or the halves would not belong to the
// same records.
void journalValuesAfter(const DatabaseImage& image, const FileEntry& database) {
    std::size_t held = heldRecordCount(image.bytesLoaded);
    for (std::size_t record = 0; record < held; ++record) {
        std::memcpy(journal.bytes + kJournalHeaderSize + record * kValuesEntrySize + kResistanceCount,
                    image.bytes + valuesAt(record), kResistanceCount);
    }
    putHeader(kValuesKind, database, image.bytesLoaded, image.bytesLoaded);
    putTrailer(kJournalHeaderSize + held * kValuesEntrySize);
}

void journalWrite(const DatabaseImage& before, const DatabaseImage& after, const FileEntry& database) {
    if (before.bytesLoaded == after.bytesLoaded && !differOutsideTheValues(before, after)) {
        journalValuesBefore(before);
        journalValuesAfter(after, database);
        return;
    }
    // The table covers the longer side, so a tail being cut off is recorded too: from 1000 bytes
    // to 400 there are two blocks, the second holding bytes 512 to 999 before and no bytes after.
    std::size_t longer = before.bytesLoaded > after.bytesLoaded ? before.bytesLoaded : after.bytesLoaded;
    putHeader(kImageKind, database, before.bytesLoaded, after.bytesLoaded);
    std::memcpy(journal.bytes + kJournalHeaderSize, after.bytes, after.bytesLoaded);
    std::size_t blocksAt = kJournalHeaderSize + after.bytesLoaded;
    for (std::size_t block = 0; block < blocksOf(longer); ++block) {
        put(blocksAt + block * kBlockEntrySize, blockCrc(before.bytes, before.bytesLoaded, block), 4);
        put(blocksAt + block * kBlockEntrySize + 4, blockCrc(after.bytes, after.bytesLoaded, block), 4);
    }
    putTrailer(blocksAt + blocksOf(longer) * kBlockEntrySize);
}

// The bytes are synced before they get the journal's name, so that name does not appear on a
// part-written file.
int writeJournal(const FileNames& names) {
    FileHandle made = kNoFile;
    int failure = createNewFile(names.journalTemporary, made);
    if (failure != 0) return failure;
    failure = writeFromStart(made, journal.bytes, journal.length);
    if (failure == 0) failure = syncFile(made);
    // Closed whether or not the write worked; the first failure is the one returned.
    int closed = closeFile(made);
    if (failure == 0) failure = closed;
    if (failure != 0) {
        removeFile(names.journalTemporary);
        return failure;
    }
    return nameWhenWhole(names.journalTemporary, names.journal);
}

// A failure goes unreported. A journal left beside a finished write is judged kDone while the file
// still holds what that write left.
void removeJournal(const FileNames& names) {
    removeFile(names.journal);
}
