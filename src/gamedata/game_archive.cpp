// Reading the game's archive.
#include "gamedata/game_archive.h"

#include <StormLib.h>

#include <string>

namespace qm {

std::unique_ptr<GameArchive> GameArchive::Open(const std::filesystem::path& path) {
    // Only a regular file: a FIFO or a device would hold the open forever.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    HANDLE handle = nullptr;
    // StormLib takes TCHAR paths: wide where it is built with UNICODE (Windows), bytes elsewhere;
    // the path's native form is the right one for both.
    if (!SFileOpenArchive(path.c_str(), 0, MPQ_OPEN_READ_ONLY, &handle)) return nullptr;
    return std::unique_ptr<GameArchive>(new GameArchive(handle));
}

GameArchive::~GameArchive() {
    SFileCloseArchive(static_cast<HANDLE>(handle_));
}

bool GameArchive::Contains(std::string_view name) const {
    return SFileHasFile(static_cast<HANDLE>(handle_), std::string(name).c_str());
}

std::optional<std::vector<std::uint8_t>> GameArchive::Read(std::string_view name, std::size_t maxSize) const {
    HANDLE file = nullptr;
    if (!SFileOpenFileEx(static_cast<HANDLE>(handle_), std::string(name).c_str(), SFILE_OPEN_FROM_MPQ, &file))
        return std::nullopt;
    std::optional<std::vector<std::uint8_t>> out;
    DWORD high = 0;
    const DWORD size = SFileGetFileSize(file, &high);
    if (size != SFILE_INVALID_SIZE && high == 0 && size <= maxSize) {
        std::vector<std::uint8_t> bytes(size);
        DWORD read = 0;
        if (size == 0 || (SFileReadFile(file, bytes.data(), size, &read, nullptr) && read == size))
            out = std::move(bytes);
    }
    SFileCloseFile(file);
    return out;
}

} // namespace qm
