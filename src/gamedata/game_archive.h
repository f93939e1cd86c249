// The game's data archive (DIABDAT.MPQ), read-only: the player's file is never written. Only the
// header, the two tables and the files asked for are read, each where it lies, so the memory used
// does not grow with the archive's size. Every number the archive states is checked before it is
// used; the archive library only unpacks sectors into buffers of checked sizes.
#pragma once

#include "gamedata/archive_layout.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr std::string_view kGameArchiveName = "DIABDAT.MPQ";
inline constexpr std::string_view kItemPicturesFile = "data\\inv\\objcurs.cel";
inline constexpr std::string_view kTownPaletteFile = "levels\\towndata\\town.pal";
// The most the editor reads of one file of the game's archive: the game's own item picture file is
// about 165 KB and its palette 768 bytes.
inline constexpr std::size_t kMaxGameDataFile = 4u << 20;

// Reads out.size() bytes at an offset of the archive; false when they are not all there.
using ArchiveSource = std::function<bool(std::uint64_t at, std::span<std::uint8_t> out)>;

class GameArchive {
public:
    // Nothing when the path is not a regular file or not an archive whose layout can be trusted;
    // problem, when given, then says why, to follow the archive's name ("is damaged: ...").
    static std::unique_ptr<GameArchive> Open(const std::filesystem::path& path, MessageId* problem = nullptr);
    // The same over any source of the archive's bytes (tests, the fuzzer).
    static std::unique_ptr<GameArchive>
    Open(ArchiveSource source, std::uint64_t size, MessageId* problem = nullptr);

    // Whether the archive lists a file by that name, readable or not.
    bool Contains(std::string_view name) const;

    // Where a listed file lies and how it is cut into sectors, checked against the archive; nothing
    // when it is not listed, larger than maxSize, or its sector table does not fit it.
    struct Located {
        ArchiveBlock block;
        std::uint32_t key = 0;
        std::vector<std::uint32_t> sectors; // the sector table of a packed file cut into sectors
    };
    std::optional<Located> Locate(std::string_view name, std::size_t maxSize = kMaxArchiveFileSize) const;

    // The whole file, or nothing when the archive has none by that name, it is larger than
    // maxSize, or it does not unpack to exactly its stated size.
    std::optional<std::vector<std::uint8_t>>
    Read(std::string_view name, std::size_t maxSize = kMaxArchiveFileSize) const;

private:
    GameArchive(
        ArchiveSource source, ArchiveHeader header, std::vector<std::uint32_t> hashes,
        std::vector<std::uint32_t> blocks
    );
    std::optional<ArchiveBlock> Block(std::string_view name) const;

    ArchiveSource source_;
    ArchiveHeader header_;
    std::vector<std::uint32_t> hashes_;
    std::vector<std::uint32_t> blocks_;
};

} // namespace qm
