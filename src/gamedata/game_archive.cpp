// Reading the game's archive: tables and sectors read where they lie, checked, then unpacked.
#include "gamedata/game_archive.h"

#include "model/little_endian.h"
#include "platform/file_io.h"

#include <StormLib.h>

#include <algorithm>

namespace qm {

namespace {

// The game's archive packs the files the editor reads with zlib or PKWARE's implode alone; every
// other method (Huffman, the sound codecs, bzip2, LZMA and their mixes) is refused before the
// library sees it: the library asserts on LZMA and crashes on crafted Huffman data.
constexpr std::uint8_t kZlibMethod = 0x02;
constexpr std::uint8_t kImplodeMethod = 0x08;

// Unpacks one sector (or a single unit) into out, which it must fill exactly.
bool Unpack(std::uint32_t flags, std::span<std::uint8_t> in, std::span<std::uint8_t> out) {
    // A sector that packing did not shrink is stored as it was, without a method byte, so equal
    // lengths mean a plain copy whatever the flags say. Sectors of unpacked files take this path
    // too.
    if (in.size() == out.size()) {
        std::copy(in.begin(), in.end(), out.begin());
        return true;
    }
    if (in.empty() || in.size() > out.size()) return false;
    int produced = static_cast<int>(out.size());
    int ok = 0;
    if ((flags & kFileCompressed) != 0) {
        // The whole byte is compared, not single bits: 0x0A, both methods combined, is refused.
        // Imploded data has no such leading byte and goes to its own call below.
        if (in[0] != kZlibMethod && in[0] != kImplodeMethod) return false;
        ok = SCompDecompress(out.data(), &produced, in.data(), static_cast<int>(in.size()));
    } else if ((flags & kFileImploded) != 0) {
        ok = SCompExplode(out.data(), &produced, in.data(), static_cast<int>(in.size()));
    }
    // The library can report success with fewer bytes than the sector holds.
    return ok != 0 && produced == static_cast<int>(out.size());
}

} // namespace

GameArchive::GameArchive(
    ArchiveSource source, ArchiveHeader header, std::vector<std::uint32_t> hashes,
    std::vector<std::uint32_t> blocks
)
    : source_(std::move(source)), header_(header), hashes_(std::move(hashes)), blocks_(std::move(blocks)) {}

std::unique_ptr<GameArchive> GameArchive::Open(const std::filesystem::path& path, MessageId* problem) {
    // Only a regular file: a FIFO or a device would hold the open forever.
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(path, ec);
    // The size is asked for only when the path is a regular file, and the one test below covers an
    // error from either call.
    const std::uint64_t size = regular ? std::filesystem::file_size(path, ec) : 0;
    if (!regular || ec) {
        if (problem) *problem = MessageId::ArchiveUnreadable;
        return nullptr;
    }
    if (size == 0) {
        if (problem) *problem = MessageId::ArchiveEmpty;
        return nullptr;
    }
    // The path is captured by value because the archive keeps this function for later reads, after
    // Open has returned. ReadFileAt's result is true on failure, so it is negated to match a
    // source, which returns true on success.
    auto source = [path](std::uint64_t at, std::span<std::uint8_t> out) {
        return !ReadFileAt(path, static_cast<std::size_t>(at), out);
    };
    return Open(std::move(source), size, problem);
}

std::unique_ptr<GameArchive> GameArchive::Open(ArchiveSource source, std::uint64_t size, MessageId* problem) {
    // The caller may pass no problem pointer. On success *problem is left as it was, so only the
    // returned pointer tells whether the archive opened.
    const auto refuse = [&](MessageId why) -> std::unique_ptr<GameArchive> {
        if (problem) *problem = why;
        return nullptr;
    };
    std::vector<std::uint8_t> first(kArchiveHeaderSize);
    if (size < first.size() || !source(0, first)) return refuse(MessageId::ArchiveNotTheGames);
    const ArchiveHeaderCheck checked = CheckArchiveHeader(first, size);
    if (checked.problem != MessageId::None) return refuse(checked.problem);
    const ArchiveHeader& h = checked.header;
    // Allocated only after the header check has capped the entry count: 2^20 entries of 16 bytes
    // make 16 MiB at most.
    std::vector<std::uint8_t> table(std::size_t{h.hashEntries} * 16);
    if (!source(h.hashAt, table)) return refuse(MessageId::ArchiveTablesOutside);
    std::vector<std::uint32_t> hashes = DecryptArchiveTable(table, "(hash table)");
    // The buffer can be reused because the hash table has already been decrypted into words of its
    // own.
    table.assign(std::size_t{h.blockEntries} * 16, 0);
    if (!source(h.blockAt, table)) return refuse(MessageId::ArchiveTablesOutside);
    std::vector<std::uint32_t> blocks = DecryptArchiveTable(table, "(block table)");
    if (const MessageId why = CheckArchiveTables(h, hashes, blocks, size); why != MessageId::None)
        return refuse(why);
    return std::unique_ptr<GameArchive>(
        new GameArchive(std::move(source), h, std::move(hashes), std::move(blocks))
    );
}

std::optional<ArchiveBlock> GameArchive::Block(std::string_view name) const {
    const auto index = FindArchiveBlock(hashes_, name);
    // The index is widened before it is multiplied, and the last of the block's four words must
    // lie inside the table.
    if (!index || std::size_t{*index} * 4 + 3 >= blocks_.size()) return std::nullopt;
    const std::size_t at = std::size_t{*index} * 4;
    const ArchiveBlock block{blocks_[at], blocks_[at + 1], blocks_[at + 2], blocks_[at + 3]};
    // A delete marker counts as no file, so Contains answers false for it and Read gives nothing.
    if ((block.flags & kFileExists) == 0 || (block.flags & kFileDeleteMarker) != 0) return std::nullopt;
    return block;
}

bool GameArchive::Contains(std::string_view name) const {
    return Block(name).has_value();
}

std::optional<GameArchive::Located> GameArchive::Locate(std::string_view name, std::size_t maxSize) const {
    const auto block = Block(name);
    // Both limits apply to the unpacked size, before Locate or Read allocates anything from it.
    if (!block || block->size > maxSize || block->size > kMaxArchiveFileSize ||
        (block->flags & kFilePatch) != 0)
        return std::nullopt;
    Located found{*block, ArchiveFileKey(name, *block), {}};
    // These files have no offset table, and sectors stays empty for them; Read must test the same
    // flags before it indexes sectors.
    if ((block->flags & kFilePacked) == 0 || (block->flags & kFileSingleUnit) != 0 || block->size == 0)
        return found;
    std::vector<std::uint8_t> table(SectorTableEntries(*block, header_.SectorSize()) * 4);
    if (!source_(block->at, table)) return std::nullopt;
    // The offset table is encrypted with the key before the file's own, sector s with key + s. The
    // arithmetic is unsigned, so a key of 0 wraps to 0xFFFFFFFF here.
    if ((block->flags & kFileEncrypted) != 0) DecryptArchiveBytes(table, found.key - 1);
    found.sectors.resize(table.size() / 4);
    for (std::size_t i = 0; i < found.sectors.size(); ++i) found.sectors[i] = ReadU32Le(table, 4 * i);
    // Read relies on this check when it subtracts neighbouring offsets. A table decrypted with the
    // wrong key will normally fail here as well, as its first offset must equal the table's size.
    if (CheckSectorTable(found.sectors, *block) != MessageId::None) return std::nullopt;
    return found;
}

std::optional<std::vector<std::uint8_t>> GameArchive::Read(std::string_view name, std::size_t maxSize) const {
    const auto located = Locate(name, maxSize);
    if (!located) return std::nullopt;
    const ArchiveBlock& block = located->block;
    const bool encrypted = (block.flags & kFileEncrypted) != 0;
    // Zero-filled, so that nothing the library leaves unwritten can carry stale bytes.
    std::vector<std::uint8_t> file(block.size, 0);
    // An empty file is a success with no bytes, unlike nullopt, and returns before any stored data
    // is read.
    if (block.size == 0) return file;
    if ((block.flags & kFileSingleUnit) != 0) {
        std::vector<std::uint8_t> stored(block.stored, 0);
        if (!source_(block.at, stored)) return std::nullopt;
        if (encrypted) DecryptArchiveBytes(stored, located->key);
        // An unpacked unit only has to match in length and is moved into file below; a packed one
        // is unpacked straight into file.
        if ((block.flags & kFilePacked) == 0 ? stored.size() != file.size()
                                             : !Unpack(block.flags, stored, file))
            return std::nullopt;
        if ((block.flags & kFilePacked) == 0) file = std::move(stored);
        return file;
    }
    const std::uint32_t sectorSize = header_.SectorSize();
    // Counts data sectors only, without the end offset or a checksum entry. A file of 10000 bytes
    // in 4096-byte sectors has 3, the last of them 1808 bytes long.
    const std::size_t sectorCount = (std::size_t{block.size} + sectorSize - 1) / sectorSize;
    std::vector<std::uint8_t> stored;
    for (std::size_t s = 0; s < sectorCount; ++s) {
        const std::size_t from = s * sectorSize;
        const std::span<std::uint8_t> out(
            file.data() + from, std::min<std::size_t>(sectorSize, block.size - from)
        );
        // Unpacked sectors lie back to back, so the place in the file is also the place in the
        // block. For packed ones the table decides; its offsets count from the block's start and
        // so include the table itself.
        std::uint64_t at = block.at + std::uint64_t{from};
        std::size_t length = out.size();
        if ((block.flags & kFilePacked) != 0) {
            at = block.at + std::uint64_t{located->sectors[s]};
            length = located->sectors[s + 1] - located->sectors[s];
        }
        stored.assign(length, 0);
        if (!source_(at, stored)) return std::nullopt;
        // Decryption starts afresh in each sector and must come before unpacking, since the method
        // byte is encrypted along with the data.
        if (encrypted) DecryptArchiveBytes(stored, located->key + static_cast<std::uint32_t>(s));
        // One sector that fails gives up the whole file, so callers never get a partly filled one.
        if (!Unpack(block.flags, stored, out)) return std::nullopt;
    }
    return file;
}

} // namespace qm
