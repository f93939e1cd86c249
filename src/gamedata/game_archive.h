// The game's data archive (DIABDAT.MPQ), opened read-only through StormLib: the player's file is
// never written. Reads whole files out of it by their archive names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr std::string_view kGameArchiveName = "DIABDAT.MPQ";
inline constexpr std::string_view kItemPicturesFile = "data\\inv\\objcurs.cel";
inline constexpr std::string_view kTownPaletteFile = "levels\\towndata\\town.pal";

class GameArchive {
public:
    // Nothing when the path is not a regular file or not an archive StormLib can open.
    static std::unique_ptr<GameArchive> Open(const std::filesystem::path& path);
    ~GameArchive();
    GameArchive(const GameArchive&) = delete;
    GameArchive& operator=(const GameArchive&) = delete;

    // Whether the archive lists a file by that name, readable or not.
    bool Contains(std::string_view name) const;

    // The whole file, or nothing when the archive has none by that name, it is larger than
    // maxSize, or it does not read back whole.
    std::optional<std::vector<std::uint8_t>>
    Read(std::string_view name, std::size_t maxSize = 64u << 20) const;

private:
    explicit GameArchive(void* handle) : handle_(handle) {}
    void* handle_;
};

} // namespace qm
