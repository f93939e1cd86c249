// A check of a game archive's layout before StormLib reads it: the header and the hash and block
// tables must describe a file like the game's own. StormLib trusts these numbers; some damaged or
// crafted archives make it divide by zero, overflow a buffer or allocate gigabytes, so what does
// not fit is refused here first.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qm {

// The archive format's hashing and table encryption.
std::uint32_t ArchiveHash(std::string_view text, std::uint32_t kind);
void DecryptArchiveBlock(std::span<std::uint32_t> words, std::uint32_t key);

// The limits of archives the editor reads. The game's own has a header at the start (format 1),
// 4096-byte sectors (shift 3) and a few thousand table entries.
inline constexpr std::uint32_t kMaxSectorShift = 15;
inline constexpr std::uint32_t kMaxTableEntries = 1u << 20;
inline constexpr std::uint32_t kMaxArchiveFileSize = 64u << 20;

// Why the archive cannot be read safely, to follow its name ("is damaged: ..."), or an empty
// text when its layout fits. head holds the archive's first bytes, at least as far as its tables
// reach (the whole file serves); fileSize is the file's size.
std::string CheckArchiveLayout(std::span<const std::uint8_t> head, std::uint64_t fileSize);

// How many bytes from the start CheckArchiveLayout needs to see, read from the header; 32 when
// the header itself is not there yet.
std::uint64_t ArchiveLayoutExtent(std::span<const std::uint8_t> header);

} // namespace qm
