// The archive header and tables, read with the format's own hashing and encryption.
#include "gamedata/archive_layout.h"

#include "model/little_endian.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace qm {

namespace {

// Turns raw archive bytes into checked tables and answers lookups in them; it does no file access,
// the caller brings the bytes. The header is checked first because its offsets and counts say
// where the tables lie; each table is then decrypted with a key hashed from its own name, and the
// block entries are compared with the file's size. Hashing and both ciphers draw on one generated
// word table, so a change to it breaks lookups, keys and decryption together. The functions for
// block lookup, file keys and sector tables expect tables that have passed these checks.
constexpr std::uint32_t kSignature = 0x1A51504D; // "MPQ\x1A"
constexpr std::uint32_t kTableKeyKind = 3;
constexpr std::uint32_t kFreeEntry = 0xFFFFFFFF;
constexpr std::uint32_t kDeletedEntry = 0xFFFFFFFE;

const std::array<std::uint32_t, 0x500>& CryptTable() {
    static const std::array<std::uint32_t, 0x500> table = [] {
        std::array<std::uint32_t, 0x500> t{};
        std::uint32_t seed = 0x00100001;
        // Five groups of 256 words: hash kinds 0 to 3 use the first four, the block cipher the one
        // at 0x400. The seed runs on from word to word, so the order of filling (0, 0x100, 0x200,
        // 0x300, 0x400, then 1, 0x101 and so on) is part of the result.
        for (std::uint32_t first = 0; first < 0x100; ++first)
            for (std::uint32_t i = 0, at = first; i < 5; ++i, at += 0x100) {
                seed = (seed * 125 + 3) % 0x2AAAAB;
                const std::uint32_t high = (seed & 0xFFFF) << 16;
                seed = (seed * 125 + 3) % 0x2AAAAB;
                t[at] = high | (seed & 0xFFFF);
            }
        return t;
    }();
    return table;
}

} // namespace

std::uint32_t ArchiveHash(std::string_view text, std::uint32_t kind) {
    std::uint32_t seed1 = 0x7FED7FED, seed2 = 0xEEEEEEEE;
    for (char c : text) {
        // Upper-casing makes lookups ignore ASCII case. The cast to unsigned char keeps bytes
        // above 127 from becoming negative, which toupper does not accept and which would index
        // outside the table.
        const auto ch = static_cast<std::uint32_t>(std::toupper(static_cast<unsigned char>(c)));
        seed1 = CryptTable()[(kind << 8) + ch] ^ (seed1 + seed2);
        seed2 = ch + seed1 + seed2 + (seed2 << 5) + 3;
    }
    return seed1;
}

void DecryptArchiveBlock(std::span<std::uint32_t> words, std::uint32_t key) {
    std::uint32_t seed = 0xEEEEEEEE;
    for (std::uint32_t& word : words) {
        seed += CryptTable()[0x400 + (key & 0xFF)];
        const std::uint32_t plain = word ^ (key + seed);
        key = ((~key << 21) + 0x11111111) | (key >> 11);
        // The seed is fed with the plain word, so each word depends on all those before it: a
        // block has to be decrypted from its first word, in order.
        seed = plain + seed + (seed << 5) + 3;
        word = plain;
    }
}

void EncryptArchiveBlock(std::span<std::uint32_t> words, std::uint32_t key) {
    std::uint32_t seed = 0xEEEEEEEE;
    for (std::uint32_t& word : words) {
        seed += CryptTable()[0x400 + (key & 0xFF)];
        // Kept aside because the seed must advance by the plain word here as well; with the same
        // key, decryption then retraces the same seeds.
        const std::uint32_t plain = word;
        word = plain ^ (key + seed);
        key = ((~key << 21) + 0x11111111) | (key >> 11);
        seed = plain + seed + (seed << 5) + 3;
    }
}

void DecryptArchiveBytes(std::span<std::uint8_t> bytes, std::uint32_t key) {
    std::vector<std::uint32_t> words(bytes.size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = ReadU32Le(bytes, 4 * i);
    DecryptArchiveBlock(words, key);
    for (std::size_t i = 0; i < words.size(); ++i) WriteU32Le(bytes, 4 * i, words[i]);
}

ArchiveHeaderCheck CheckArchiveHeader(std::span<const std::uint8_t> first, std::uint64_t fileSize) {
    ArchiveHeaderCheck out;
    if (first.size() < kArchiveHeaderSize || fileSize < kArchiveHeaderSize ||
        ReadU32Le(first, 0) != kSignature) {
        out.problem = MessageId::ArchiveNotTheGames;
        return out;
    }
    const std::uint32_t headerSize = ReadU32Le(first, 4);
    const std::uint32_t format = ReadU32Le(first, 12) & 0xFFFF;
    ArchiveHeader& h = out.header;
    // One word holds both fields: 0x00030000 gives format 0 and shift 3, sectors of 512 << 3 =
    // 4096 bytes.
    h.sectorShift = ReadU32Le(first, 12) >> 16;
    h.hashAt = ReadU32Le(first, 16);
    h.blockAt = ReadU32Le(first, 20);
    h.hashEntries = ReadU32Le(first, 24);
    h.blockEntries = ReadU32Le(first, 28);
    // The fields are filled in even when the header is refused, so callers must look at problem
    // first. The hash table's size must be a power of two (4096 & 4095 is 0, 3000 & 2999 is not)
    // because FindArchiveBlock masks with it. Table ends are summed in 64 bits, where an offset
    // near 4 GiB cannot wrap round to a small one.
    if (format != 0 || headerSize < kArchiveHeaderSize || headerSize > fileSize)
        out.problem = MessageId::ArchiveOtherFormat;
    else if (h.sectorShift > kMaxSectorShift)
        out.problem = MessageId::ArchiveSectorSize;
    else if (h.hashEntries == 0 || h.hashEntries > kMaxTableEntries || (h.hashEntries & (h.hashEntries - 1)) != 0 || h.blockEntries > kMaxTableEntries)
        out.problem = MessageId::ArchiveTableSizes;
    else if (h.hashAt + std::uint64_t{h.hashEntries} * 16 > fileSize || h.blockAt + std::uint64_t{h.blockEntries} * 16 > fileSize)
        out.problem = MessageId::ArchiveTablesOutside;
    return out;
}

std::vector<std::uint32_t> DecryptArchiveTable(std::span<const std::uint8_t> bytes, std::string_view name) {
    std::vector<std::uint32_t> words(bytes.size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = ReadU32Le(bytes, 4 * i);
    DecryptArchiveBlock(words, ArchiveHash(name, kTableKeyKind));
    return words;
}

MessageId CheckArchiveTables(
    const ArchiveHeader& header, std::span<const std::uint32_t> hashes, std::span<const std::uint32_t> blocks,
    std::uint64_t fileSize
) {
    for (std::size_t h = 0; h + 3 < hashes.size(); h += 4) {
        const std::uint32_t block = hashes[h + 3];
        if (block == kFreeEntry || block == kDeletedEntry) continue;
        if (block >= header.blockEntries) return MessageId::ArchiveNamesMissingFiles;
    }
    for (std::size_t b = 0; b + 3 < blocks.size(); b += 4) {
        const ArchiveBlock block{blocks[b], blocks[b + 1], blocks[b + 2], blocks[b + 3]};
        if ((block.flags & kFileExists) == 0) continue;
        if (block.at + std::uint64_t{block.stored} > fileSize) return MessageId::ArchiveFileOutside;
        if (block.size == 0) continue;
        // Unpacked data must be exactly as long as the file, a single unit may be stored at full
        // size but no larger, and a sectored file needs room for at least its own offset table.
        if ((block.flags & kFilePacked) == 0) {
            if (block.stored != block.size) return MessageId::ArchiveFileSize;
        } else if ((block.flags & kFileSingleUnit) != 0) {
            if (block.stored > block.size) return MessageId::ArchiveFileSize;
        } else if (SectorTableEntries(block, header.SectorSize()) * 4 > block.stored) {
            return MessageId::ArchiveFileSize;
        }
    }
    return MessageId::None;
}

std::optional<std::uint32_t> FindArchiveBlock(std::span<const std::uint32_t> hashes, std::string_view name) {
    const std::size_t entries = hashes.size() / 4;
    if (entries == 0) return std::nullopt;
    // Names are not stored in the table: kind 0 only picks where the search starts, and the pair
    // of kinds 1 and 2 stands for the name.
    const std::uint32_t nameA = ArchiveHash(name, 1), nameB = ArchiveHash(name, 2);
    const std::size_t start = ArchiveHash(name, 0) & (entries - 1);
    std::optional<std::uint32_t> anyLocale;
    // Entries of one name follow its start entry until the first free one; the neutral locale wins.
    for (std::size_t i = 0; i < entries; ++i) {
        // The probe wraps at the table's end, and the loop's bound ends it even when no entry is
        // free.
        const std::size_t at = 4 * ((start + i) % entries);
        const std::uint32_t block = hashes[at + 3];
        if (block == kFreeEntry) break;
        // A deleted entry is stepped over rather than ending the search, since entries of the same
        // probe run may follow it.
        if (block == kDeletedEntry || hashes[at] != nameA || hashes[at + 1] != nameB) continue;
        if ((hashes[at + 2] & 0xFFFF) == 0) return block;
        if (!anyLocale) anyLocale = block;
    }
    return anyLocale;
}

std::uint32_t ArchiveFileKey(std::string_view name, const ArchiveBlock& block) {
    const std::size_t slash = name.find_last_of("\\/");
    const std::string_view plain = slash == std::string_view::npos ? name : name.substr(slash + 1);
    std::uint32_t key = ArchiveHash(plain, kTableKeyKind);
    // The sum comes before the exclusive or, both in 32 bits; swapping them gives another key.
    if ((block.flags & kFileFixKey) != 0) key = (key + block.at) ^ block.size;
    return key;
}

std::uint64_t SectorTableEntries(const ArchiveBlock& block, std::uint32_t sectorSize) {
    // Rounds up: 10000 bytes in sectors of 4096 make 3 sectors, so 4 offsets, or 5 with checksums.
    const std::uint64_t sectors = (std::uint64_t{block.size} + sectorSize - 1) / sectorSize;
    return sectors + 1 + ((block.flags & kFileSectorChecksums) != 0 ? 1 : 0);
}

MessageId CheckSectorTable(std::span<const std::uint32_t> offsets, const ArchiveBlock& block) {
    const MessageId damaged = MessageId::ArchiveSectorTable;
    if (offsets.empty() || offsets.front() != offsets.size() * 4) return damaged;
    // Rising offsets with the last one inside the stored bytes put every sector inside them too,
    // so the difference of two neighbours cannot wrap below zero.
    for (std::size_t i = 1; i < offsets.size(); ++i)
        if (offsets[i] < offsets[i - 1]) return damaged;
    if (offsets.back() > block.stored) return damaged;
    return MessageId::None;
}

std::uint64_t ArchiveLayoutExtent(std::span<const std::uint8_t> header) {
    if (header.size() < kArchiveHeaderSize) return kArchiveHeaderSize;
    const std::uint64_t hashEnd = ReadU32Le(header, 16) + std::uint64_t{ReadU32Le(header, 24)} * 16;
    const std::uint64_t blockEnd = ReadU32Le(header, 20) + std::uint64_t{ReadU32Le(header, 28)} * 16;
    return std::max<std::uint64_t>({kArchiveHeaderSize, hashEnd, blockEnd});
}

MessageId CheckArchiveLayout(std::span<const std::uint8_t> head, std::uint64_t fileSize) {
    const ArchiveHeaderCheck checked = CheckArchiveHeader(head, fileSize);
    if (checked.problem != MessageId::None) return checked.problem;
    const ArchiveHeader& h = checked.header;
    // The header check measured the tables against fileSize, but head may hold less than the whole
    // file; without this test the subspans below could reach past its end.
    if (ArchiveLayoutExtent(head) > head.size()) return MessageId::ArchiveTablesOutside;
    const auto hashes =
        DecryptArchiveTable(head.subspan(h.hashAt, std::size_t{h.hashEntries} * 16), "(hash table)");
    const auto blocks =
        DecryptArchiveTable(head.subspan(h.blockAt, std::size_t{h.blockEntries} * 16), "(block table)");
    return CheckArchiveTables(h, hashes, blocks, fileSize);
}

} // namespace qm
