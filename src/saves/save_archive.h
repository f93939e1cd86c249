// The archive around the game's saves, in the one layout the game writes: a 32-byte header, the
// block table at 104 and the hash table at 32872 (2048 entries each), the files from 65640, each
// of sectors of 4096 bytes, imploded. Read whole into memory (a save is a few hundred kilobytes
// at most) and written anew: every file that is not changed keeps its stored bytes.
#pragma once

#include "model/message.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr std::uint32_t kSaveHashAt = 32872;
inline constexpr std::uint32_t kSaveBlockAt = 104;
inline constexpr std::uint32_t kSaveTableEntries = 2048;
inline constexpr std::uint32_t kSaveFilesAt = 65640;
inline constexpr std::uint32_t kSaveSectorSize = 4096;
inline constexpr std::uint32_t kSaveFileFlags = 0x80000100; // exists, imploded
// No save the game writes comes near this; a larger file is no save.
inline constexpr std::uint64_t kMaxSaveSize = 64u << 20;

// One file inside, as it is stored.
struct SaveArchiveEntry {
    std::uint32_t hashSlot = 0;   // its entry in the hash table
    std::uint32_t nameA = 0, nameB = 0, locale = 0;
    std::uint32_t size = 0;       // its own size
    std::vector<std::uint8_t> stored; // its sector table and sectors
};

struct SaveArchive {
    std::vector<SaveArchiveEntry> entries; // in the order of their blocks
};

struct SaveArchiveRead {
    std::optional<SaveArchive> archive;
    Message problem; // why there is none
};
SaveArchiveRead ReadSaveArchive(std::span<const std::uint8_t> bytes);

// The archive in the game's layout, its files in the order of the entries.
std::vector<std::uint8_t> WriteSaveArchive(const SaveArchive& archive);

// A file inside by its name: its bytes unpacked (still enciphered with its mode's password), or
// nothing with no problem where the archive has no such file.
struct SaveFileRead {
    std::optional<std::vector<std::uint8_t>> bytes;
    Message problem;
};
SaveFileRead ReadSaveFile(const SaveArchive& archive, std::string_view name);

// Puts a file's bytes in under its name, imploded sector by sector (a sector that does not shrink
// is stored as it is), in place of a file of that name or as a new one. False where a new name
// finds no free entry.
bool PutSaveFile(SaveArchive& archive, std::string_view name, std::span<const std::uint8_t> bytes);

} // namespace qm
