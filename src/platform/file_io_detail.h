// What the two implementations of the file layer share.
#pragma once

#include "platform/file_io.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace qm::detail {

// Temporary files are named ".quillmarrow-" and eight hexadecimal digits, then ".tmp".
std::string TemporaryName(std::uint32_t draw);
bool IsOurTemporaryName(const std::filesystem::path& fileName);

// Takes away the stale temporary files of killed saves from a folder.
void RemoveStaleTemporaries(const std::filesystem::path& folder);
// Whether the path is a regular file of this user's, not a link (each system's own test).
bool IsOwnRegularFile(const std::filesystem::path& path);

// The file a save writes: a symbolic link is followed, hop by hop, to the name it finally stands
// for, which need not exist yet. A loop is an error.
IoError ResolveSaveTarget(std::filesystem::path& target);

#ifdef _WIN32
// Writes the target in place after keeping a copy of it in the user's temporary folder: what a save
// does where the target's folder takes no new file.
IoError WriteInPlaceKeepingACopy(
    const std::filesystem::path& target, std::initializer_list<std::span<const std::uint8_t>> parts
);
#endif

} // namespace qm::detail
