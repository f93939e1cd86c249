// A check of a game archive's layout before anything is read out of it: the header and the hash
// and block tables must describe a file like the game's own, and each file the editor reads must
// have a sector table that fits its stored bytes. A damaged or crafted archive that claims more
// than it holds is refused here, before a byte of its content is unpacked.
#pragma once

#include "model/message.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The archive format's hashing and table encryption.
std::uint32_t ArchiveHash(std::string_view text, std::uint32_t kind);
void DecryptArchiveBlock(std::span<std::uint32_t> words, std::uint32_t key);
void EncryptArchiveBlock(std::span<std::uint32_t> words, std::uint32_t key);
// The same over bytes: whole little-endian words are decrypted, a tail of 1..3 bytes stays as is.
void DecryptArchiveBytes(std::span<std::uint8_t> bytes, std::uint32_t key);

// The limits of archives the editor reads. The game's own has a header at the start (format 1),
// 4096-byte sectors (shift 3) and a few thousand table entries.
inline constexpr std::uint32_t kMaxSectorShift = 15;
inline constexpr std::uint32_t kMaxTableEntries = 1u << 20;
// The largest file the editor reads out of an archive; other files may be of any size.
inline constexpr std::uint32_t kMaxArchiveFileSize = 64u << 20;

inline constexpr std::uint32_t kArchiveHeaderSize = 32;

// Block flags.
inline constexpr std::uint32_t kFileImploded = 0x00000100;
inline constexpr std::uint32_t kFileCompressed = 0x00000200;
inline constexpr std::uint32_t kFilePacked = 0x0000FF00; // imploded or compressed
inline constexpr std::uint32_t kFileEncrypted = 0x00010000;
inline constexpr std::uint32_t kFileFixKey = 0x00020000;
inline constexpr std::uint32_t kFilePatch = 0x00100000;
inline constexpr std::uint32_t kFileSingleUnit = 0x01000000;
inline constexpr std::uint32_t kFileDeleteMarker = 0x02000000;
inline constexpr std::uint32_t kFileSectorChecksums = 0x04000000;
inline constexpr std::uint32_t kFileExists = 0x80000000;

struct ArchiveHeader {
    std::uint32_t hashAt = 0, blockAt = 0;
    std::uint32_t hashEntries = 0, blockEntries = 0;
    std::uint32_t sectorShift = 0;
    std::uint32_t SectorSize() const { return 512u << sectorShift; }
};

struct ArchiveBlock {
    std::uint32_t at = 0, stored = 0, size = 0, flags = 0;
};

// The header from the archive's first 32 bytes, or why it is refused.
struct ArchiveHeaderCheck {
    ArchiveHeader header;
    MessageId problem = MessageId::None;
};
ArchiveHeaderCheck CheckArchiveHeader(std::span<const std::uint8_t> first, std::uint64_t fileSize);

// A table as it lies in the file, decrypted with the key of its name: "(hash table)" or "(block table)".
std::vector<std::uint32_t> DecryptArchiveTable(std::span<const std::uint8_t> bytes, std::string_view name);

// Why the decrypted tables cannot be trusted, or None: every file the hash table names is a
// block within the archive whose sizes agree with how it is stored.
MessageId CheckArchiveTables(
    const ArchiveHeader& header, std::span<const std::uint32_t> hashes, std::span<const std::uint32_t> blocks,
    std::uint64_t fileSize
);

// The block index of a file by its archive name, or nothing when the hash table has no entry for it.
std::optional<std::uint32_t> FindArchiveBlock(std::span<const std::uint32_t> hashes, std::string_view name);

// The key a file's sectors are encrypted with: its plain name's hash, adjusted by its place and size.
std::uint32_t ArchiveFileKey(std::string_view name, const ArchiveBlock& block);

// How many 32-bit offsets a sectored file's table holds: one a sector, one for the end, and one more
// when the file carries sector checksums.
std::uint64_t SectorTableEntries(const ArchiveBlock& block, std::uint32_t sectorSize);

// Why a packed file's decrypted sector table cannot be trusted, or None: the first offset must
// be the table's own size, the offsets must not run backwards, and the last must lie within the stored bytes.
MessageId CheckSectorTable(std::span<const std::uint32_t> offsets, const ArchiveBlock& block);

// The whole check of an archive held in memory, for tests and the fuzzer: head holds the archive's
// first bytes, at least as far as its tables reach; fileSize is the file's size.
MessageId CheckArchiveLayout(std::span<const std::uint8_t> head, std::uint64_t fileSize);

// How many bytes from the start the tables reach, read from the header; 32 when the header itself
// is not there yet.
std::uint64_t ArchiveLayoutExtent(std::span<const std::uint8_t> header);

} // namespace qm
