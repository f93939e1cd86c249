// The game's save archive, read and written in its one layout.
#include "saves/save_archive.h"

#include "gamedata/archive_layout.h"
#include "model/little_endian.h"

#include <StormLib.h>

#include <algorithm>
#include <map>
#include <string>

namespace qm {

namespace {

// Turns a save's bytes into a list of entries, each with the hashes of its name and its file still
// packed, and such a list back into bytes. ReadSaveArchive accepts one layout only, so
// WriteSaveArchive can build the header and tables anew from the entries alone. ReadSaveFile and
// PutSaveFile find an entry by its name's hashes and unpack or pack it sector by sector with
// StormLib. The game's own cipher is no concern of theirs: contents come and go as they are.
constexpr std::uint32_t kMagic = 0x1A51504D; // "MPQ" 0x1A
constexpr std::uint32_t kHeaderSize = 32;
// An MPQ sector is 512 bytes shifted left by this: 512 << 3 = 4096.
constexpr std::uint16_t kSectorShift = 3;
constexpr std::uint32_t kFreeEntry = 0xFFFFFFFF;
// A lookup in an MPQ hash table ends at a free entry but goes on past a deleted one.
constexpr std::uint32_t kDeletedEntry = 0xFFFFFFFE;
// A file inside is at most this large unpacked: a full stash is under 4 MiB.
constexpr std::uint32_t kMaxSaveFilePlain = 8u << 20;

Message Num(std::uint64_t n) {
    return Value(std::to_string(n));
}

Message Layout(std::string_view field, std::uint64_t found, std::uint64_t wanted) {
    return Say(MessageId::SaveLayout, {Value(std::string(field)), Num(found), Num(wanted)});
}

std::vector<std::uint32_t>
Table(std::span<const std::uint8_t> bytes, std::uint32_t at, std::string_view name) {
    // An entry of either table is 16 bytes, four words, which is why the code below indexes with 4
    // * slot and 4 * block.
    return DecryptArchiveTable(bytes.subspan(at, std::size_t{kSaveTableEntries} * 16), name);
}

// Takes the words by value because they are encrypted in place. The key comes from the table's own
// name, so it must be the name the table is read with.
std::vector<std::uint8_t> EncryptedTable(std::vector<std::uint32_t> words, std::string_view name) {
    EncryptArchiveBlock(words, ArchiveHash(name, 3));
    std::vector<std::uint8_t> out(words.size() * 4);
    for (std::size_t i = 0; i < words.size(); ++i) WriteU32Le(out, 4 * i, words[i]);
    return out;
}

// The archive keeps no names, only two hashes of each, and both must match. The pointer holds only
// until the entries change.
const SaveArchiveEntry* FindEntry(const SaveArchive& archive, std::string_view name) {
    const std::uint32_t a = ArchiveHash(name, 1), b = ArchiveHash(name, 2);
    for (const SaveArchiveEntry& e : archive.entries)
        if (e.nameA == a && e.nameB == b) return &e;
    return nullptr;
}

} // namespace

SaveArchiveRead ReadSaveArchive(std::span<const std::uint8_t> bytes) {
    SaveArchiveRead read;
    const auto refuse = [&](Message why) {
        read.problem = std::move(why);
        return read;
    };
    // The header and both tables lie below kSaveFilesAt, so the reads at fixed places that follow
    // stay inside the bytes.
    if (bytes.size() < kSaveFilesAt) return refuse(Layout("its size", bytes.size(), kSaveFilesAt));
    if (bytes.size() > kMaxSaveSize) return refuse(Layout("its size", bytes.size(), kMaxSaveSize));
    const struct {
        std::string_view field;
        std::uint64_t found, wanted;
    } header[] = {
        {"its signature", ReadU32Le(bytes, 0), kMagic},
        {"its header size", ReadU32Le(bytes, 4), kHeaderSize},
        {"its archive size", ReadU32Le(bytes, 8), bytes.size()},
        {"its format", ReadU16Le(bytes, 12), 0},
        {"its sector size factor", ReadU16Le(bytes, 14), kSectorShift},
        {"its hash table's place", ReadU32Le(bytes, 16), kSaveHashAt},
        {"its block table's place", ReadU32Le(bytes, 20), kSaveBlockAt},
        {"its hash table's entries", ReadU32Le(bytes, 24), kSaveTableEntries},
        {"its block table's entries", ReadU32Le(bytes, 28), kSaveTableEntries},
    };
    // The first field that differs is reported with both values. The archive size must equal the
    // number of bytes given, so a cut-off file or one with bytes appended is refused.
    for (const auto& h : header)
        if (h.found != h.wanted) return refuse(Layout(h.field, h.found, h.wanted));

    const std::vector<std::uint32_t> hashes = Table(bytes, kSaveHashAt, "(hash table)");
    const std::vector<std::uint32_t> blocks = Table(bytes, kSaveBlockAt, "(block table)");
    // Keyed by block, so that the entries come out in block order however the hash table scatters
    // them, and a block named twice shows.
    std::map<std::uint32_t, SaveArchiveEntry> byBlock;
    for (std::uint32_t slot = 0; slot < kSaveTableEntries; ++slot) {
        const std::uint32_t block = hashes[4 * slot + 3];
        if (block == kFreeEntry || block == kDeletedEntry) continue;
        if (block >= kSaveTableEntries) return refuse(Say(MessageId::ArchiveNamesMissingFiles));
        const std::uint32_t at = blocks[4 * block], stored = blocks[4 * block + 1];
        const std::uint32_t size = blocks[4 * block + 2], flags = blocks[4 * block + 3];
        const Message which = Value("#" + std::to_string(block));
        // One block for each name: a block named twice would be read twice.
        if (flags != kSaveFileFlags || byBlock.contains(block))
            return refuse(Say(MessageId::SaveFileStoredOtherwise, {which}));
        // Added in 64 bits: in 32, a place of 0xFFFFFFF0 and a length of 0x20 would wrap round to
        // 0x10 and pass.
        if (at < kSaveFilesAt || std::uint64_t{at} + stored > bytes.size())
            return refuse(Say(MessageId::ArchiveFileOutside));
        SaveArchiveEntry entry;
        entry.hashSlot = slot;
        entry.nameA = hashes[4 * slot];
        entry.nameB = hashes[4 * slot + 1];
        entry.locale = hashes[4 * slot + 2];
        entry.size = size;
        entry.stored.assign(bytes.begin() + at, bytes.begin() + at + stored);
        byBlock.emplace(block, std::move(entry));
    }
    read.archive.emplace();
    // Blocks that no name points to are left out, and the gaps close: blocks 0, 2 and 5 become 0,
    // 1 and 2 when written.
    for (auto& [block, entry] : byBlock) read.archive->entries.push_back(std::move(entry));
    return read;
}

std::vector<std::uint8_t> WriteSaveArchive(const SaveArchive& archive) {
    std::size_t total = kSaveFilesAt;
    for (const SaveArchiveEntry& e : archive.entries) total += e.stored.size();
    // The zeros already give the format at 12 its value and the sector factor its high byte.
    std::vector<std::uint8_t> out(kSaveFilesAt, 0);
    out.reserve(total);
    WriteU32Le(out, 0, kMagic);
    WriteU32Le(out, 4, kHeaderSize);
    WriteU32Le(out, 8, static_cast<std::uint32_t>(total));
    out[14] = kSectorShift;
    WriteU32Le(out, 16, kSaveHashAt);
    WriteU32Le(out, 20, kSaveBlockAt);
    WriteU32Le(out, 24, kSaveTableEntries);
    WriteU32Le(out, 28, kSaveTableEntries);
    // Filled with kFreeEntry, every slot is free until an entry takes it.
    std::vector<std::uint32_t> hashes(std::size_t{kSaveTableEntries} * 4, kFreeEntry);
    std::vector<std::uint32_t> blocks(std::size_t{kSaveTableEntries} * 4, 0);
    // Runs ahead of the actual copying: the files are appended at the end in this same order
    // without gaps, or the places noted here would be wrong.
    std::uint32_t at = kSaveFilesAt;
    for (std::uint32_t b = 0; b < archive.entries.size() && b < kSaveTableEntries; ++b) {
        const SaveArchiveEntry& e = archive.entries[b];
        blocks[4 * b] = at;
        blocks[4 * b + 1] = static_cast<std::uint32_t>(e.stored.size());
        blocks[4 * b + 2] = e.size;
        blocks[4 * b + 3] = kSaveFileFlags;
        hashes[4 * e.hashSlot] = e.nameA;
        hashes[4 * e.hashSlot + 1] = e.nameB;
        hashes[4 * e.hashSlot + 2] = e.locale;
        hashes[4 * e.hashSlot + 3] = b;
        at += static_cast<std::uint32_t>(e.stored.size());
    }
    const std::vector<std::uint8_t> blockBytes = EncryptedTable(std::move(blocks), "(block table)");
    const std::vector<std::uint8_t> hashBytes = EncryptedTable(std::move(hashes), "(hash table)");
    std::copy(blockBytes.begin(), blockBytes.end(), out.begin() + kSaveBlockAt);
    std::copy(hashBytes.begin(), hashBytes.end(), out.begin() + kSaveHashAt);
    for (const SaveArchiveEntry& e : archive.entries) out.insert(out.end(), e.stored.begin(), e.stored.end());
    return out;
}

// Three outcomes: the bytes, a problem for a file that does not unpack, or neither where the
// archive has no such name. Callers rely on the third to tell absence from damage.
SaveFileRead ReadSaveFile(const SaveArchive& archive, std::string_view name) {
    SaveFileRead read;
    const SaveArchiveEntry* entry = FindEntry(archive, name);
    if (!entry) return read;
    const auto damaged = [&] {
        read.problem = Say(MessageId::SaveFileDoesNotUnpack, {Value(std::string(name))});
        return read;
    };
    if (entry->size > kMaxSaveFilePlain) return damaged();
    const std::span<const std::uint8_t> stored = entry->stored;
    // Rounded up. With sectors of 4096, a file of 5000 bytes has 2 sectors and a table of 3
    // offsets, 12 bytes; the last offset marks the end of the last sector.
    const std::size_t sectors = (std::size_t{entry->size} + kSaveSectorSize - 1) / kSaveSectorSize;
    const std::size_t tableSize = (sectors + 1) * 4;
    // The first sector starts right after the table, so the first offset must equal the table's
    // size.
    if (stored.size() < tableSize || ReadU32Le(stored, 0) != tableSize) return damaged();
    std::vector<std::uint8_t> plain;
    plain.reserve(entry->size);
    for (std::size_t s = 0; s < sectors; ++s) {
        const std::uint32_t from = ReadU32Le(stored, 4 * s), to = ReadU32Le(stored, 4 * s + 4);
        // The last sector holds only the rest: 904 of those 5000 bytes.
        const std::size_t length = std::min<std::size_t>(kSaveSectorSize, entry->size - s * kSaveSectorSize);
        if (to < from || to > stored.size() || to - from > length || to == from) return damaged();
        const std::span<const std::uint8_t> packed = stored.subspan(from, to - from);
        // Equal length is the only sign of a sector stored unpacked. PutSaveFile keeps to it by
        // packing only what gets shorter.
        if (packed.size() == length) {
            plain.insert(plain.end(), packed.begin(), packed.end());
            continue;
        }
        // Copied because SCompExplode takes its input through a pointer that is not const.
        std::vector<std::uint8_t> in(packed.begin(), packed.end());
        std::vector<std::uint8_t> out(length);
        int produced = static_cast<int>(length);
        if (!SCompExplode(out.data(), &produced, in.data(), static_cast<int>(in.size())) ||
            produced != static_cast<int>(length))
            return damaged();
        plain.insert(plain.end(), out.begin(), out.end());
    }
    read.bytes = std::move(plain);
    return read;
}

// Replaces the file of that name, leaving its slot and locale alone, or adds a new entry. Returns
// false only for a new name when the table is full, and then the archive is unchanged.
bool PutSaveFile(SaveArchive& archive, std::string_view name, std::span<const std::uint8_t> bytes) {
    const std::size_t sectors = (bytes.size() + kSaveSectorSize - 1) / kSaveSectorSize;
    // Room for the offsets comes first, filled in as the sectors are added. Empty input gives a
    // single offset of 4 and no sectors, which reads back as empty.
    std::vector<std::uint8_t> stored((sectors + 1) * 4, 0);
    WriteU32Le(stored, 0, static_cast<std::uint32_t>(stored.size()));
    for (std::size_t s = 0; s < sectors; ++s) {
        const std::size_t length = std::min<std::size_t>(kSaveSectorSize, bytes.size() - s * kSaveSectorSize);
        std::vector<std::uint8_t> in(
            bytes.begin() + static_cast<std::ptrdiff_t>(s * kSaveSectorSize),
            bytes.begin() + static_cast<std::ptrdiff_t>(s * kSaveSectorSize + length)
        );
        // Bytes that do not compress can grow when imploded, hence a buffer larger than the
        // sector.
        std::vector<std::uint8_t> out(2 * length + 64);
        int packed = static_cast<int>(out.size());
        const bool shrank = SCompImplode(out.data(), &packed, in.data(), static_cast<int>(length)) &&
                            packed > 0 && static_cast<std::size_t>(packed) < length;
        if (shrank)
            stored.insert(stored.end(), out.begin(), out.begin() + packed);
        else
            stored.insert(stored.end(), in.begin(), in.end()); // stored as it is
        // The end of this sector, which is also the start of the next.
        WriteU32Le(stored, 4 * (s + 1), static_cast<std::uint32_t>(stored.size()));
    }
    const std::uint32_t a = ArchiveHash(name, 1), b = ArchiveHash(name, 2);
    for (SaveArchiveEntry& e : archive.entries)
        if (e.nameA == a && e.nameB == b) {
            e.size = static_cast<std::uint32_t>(bytes.size());
            e.stored = std::move(stored);
            return true;
        }
    // Past this check at least one slot is free, without which the search below would never end.
    if (archive.entries.size() >= kSaveTableEntries) return false;
    // A new name takes the first free entry from its hash's place on.
    std::vector<bool> taken(kSaveTableEntries, false);
    for (const SaveArchiveEntry& e : archive.entries) taken[e.hashSlot] = true;
    // The mask stands for a remainder only while kSaveTableEntries is a power of two. The search
    // wraps from the last slot to the first.
    std::uint32_t slot = ArchiveHash(name, 0) & (kSaveTableEntries - 1);
    while (taken[slot]) slot = (slot + 1) % kSaveTableEntries;
    archive.entries.push_back({slot, a, b, 0, static_cast<std::uint32_t>(bytes.size()), std::move(stored)});
    return true;
}

} // namespace qm
