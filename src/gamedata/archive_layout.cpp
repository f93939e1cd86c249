// The archive header and tables, read with the format's own hashing and encryption.
#include "gamedata/archive_layout.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace qm {

namespace {

constexpr std::uint32_t kSignature = 0x1A51504D; // "MPQ\x1A"
constexpr std::uint32_t kHeaderSize = 32;
constexpr std::uint32_t kFileExists = 0x80000000;
constexpr std::uint32_t kFileCompressed = 0x0000FF00; // imploded or compressed
constexpr std::uint32_t kFileSingleUnit = 0x01000000;
constexpr std::uint32_t kTableKeyKind = 3;

const std::array<std::uint32_t, 0x500>& CryptTable() {
    static const std::array<std::uint32_t, 0x500> table = [] {
        std::array<std::uint32_t, 0x500> t{};
        std::uint32_t seed = 0x00100001;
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

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}

std::vector<std::uint32_t>
ReadTable(std::span<const std::uint8_t> head, std::uint32_t at, std::uint32_t entries, const char* name) {
    std::vector<std::uint32_t> words(std::size_t{entries} * 4);
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = U32(head, at + 4 * i);
    DecryptArchiveBlock(words, ArchiveHash(name, kTableKeyKind));
    return words;
}

} // namespace

std::uint32_t ArchiveHash(std::string_view text, std::uint32_t kind) {
    std::uint32_t seed1 = 0x7FED7FED, seed2 = 0xEEEEEEEE;
    for (char c : text) {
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
        seed = plain + seed + (seed << 5) + 3;
        word = plain;
    }
}

std::uint64_t ArchiveLayoutExtent(std::span<const std::uint8_t> header) {
    if (header.size() < kHeaderSize) return kHeaderSize;
    const std::uint64_t hashEnd = U32(header, 16) + std::uint64_t{U32(header, 24)} * 16;
    const std::uint64_t blockEnd = U32(header, 20) + std::uint64_t{U32(header, 28)} * 16;
    return std::max<std::uint64_t>({kHeaderSize, hashEnd, blockEnd});
}

std::string CheckArchiveLayout(std::span<const std::uint8_t> head, std::uint64_t fileSize) {
    if (head.size() < kHeaderSize || fileSize < kHeaderSize) return "is damaged or is not the game's archive";
    if (U32(head, 0) != kSignature) return "is damaged or is not the game's archive";
    const std::uint32_t headerSize = U32(head, 4);
    const std::uint32_t format = U32(head, 12) & 0xFFFF, sectorShift = U32(head, 12) >> 16;
    if (format != 0 || headerSize < kHeaderSize || headerSize > fileSize)
        return "is not in the game's archive format";
    if (sectorShift > kMaxSectorShift) return "is damaged: its sector size is out of range";
    const std::uint32_t hashAt = U32(head, 16), blockAt = U32(head, 20);
    const std::uint32_t hashEntries = U32(head, 24), blockEntries = U32(head, 28);
    if (hashEntries == 0 || hashEntries > kMaxTableEntries || (hashEntries & (hashEntries - 1)) != 0 ||
        blockEntries > kMaxTableEntries)
        return "is damaged: its tables are of an impossible size";
    if (hashAt + std::uint64_t{hashEntries} * 16 > fileSize ||
        blockAt + std::uint64_t{blockEntries} * 16 > fileSize)
        return "is damaged: its tables lie outside the file";
    if (ArchiveLayoutExtent(head) > head.size()) return "is damaged: its tables lie outside the file";

    // Every file the hash table names must be a block that lies within the archive and whose
    // sizes agree with how it is stored.
    const std::vector<std::uint32_t> hashes = ReadTable(head, hashAt, hashEntries, "(hash table)");
    const std::vector<std::uint32_t> blocks = ReadTable(head, blockAt, blockEntries, "(block table)");
    const std::uint64_t sectorSize = std::uint64_t{512} << sectorShift;
    for (std::size_t h = 0; h < hashEntries; ++h) {
        const std::uint32_t block = hashes[4 * h + 3];
        if (block >= 0xFFFFFFFE) continue; // a free or deleted entry
        if (block >= blockEntries) return "is damaged: its hash table names files it does not hold";
    }
    for (std::size_t b = 0; b < blockEntries; ++b) {
        const std::uint32_t at = blocks[4 * b], stored = blocks[4 * b + 1], size = blocks[4 * b + 2];
        const std::uint32_t flags = blocks[4 * b + 3];
        if ((flags & kFileExists) == 0) continue;
        if (at + std::uint64_t{stored} > fileSize) return "is damaged: a file in it lies outside it";
        if (size > kMaxArchiveFileSize) return "is damaged: a file in it is impossibly large";
        if (size == 0) continue;
        if ((flags & kFileCompressed) == 0) {
            if (stored != size) return "is damaged: a file in it does not fit its stored size";
        } else if ((flags & kFileSingleUnit) != 0) {
            if (stored > size) return "is damaged: a file in it does not fit its stored size";
        } else {
            // A compressed file starts with a table of its sectors' offsets.
            const std::uint64_t sectors = (std::uint64_t{size} + sectorSize - 1) / sectorSize;
            if ((sectors + 1) * 4 > stored) return "is damaged: a file in it does not fit its stored size";
        }
    }
    return {};
}

} // namespace qm
