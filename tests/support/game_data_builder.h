// Builds game data of the tests' own: CEL files of known frames, palettes, and MPQ archives made
// with StormLib's own create functions, laid out as the game's archive is (backslashed names,
// imploded and encrypted files).
#pragma once

#include <StormLib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace qm::test {

using ByteVector = std::vector<std::uint8_t>;

// A frame of `width` pixels a row from rows given top first; -1 is a transparent pixel. Encoded
// as the game encodes it: bottom row first, runs of at most 127 pixels that end at each row's end.
inline ByteVector EncodeCelFrame(const std::vector<std::vector<int>>& rowsFromTop, bool withHeader) {
    ByteVector out;
    if (withHeader) out = {10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (auto row = rowsFromTop.rbegin(); row != rowsFromTop.rend(); ++row) {
        std::size_t x = 0;
        while (x < row->size()) {
            const bool clear = (*row)[x] < 0;
            std::size_t end = x;
            while (end < row->size() && ((*row)[end] < 0) == clear && end - x < 127) ++end;
            const auto length = static_cast<std::uint8_t>(end - x);
            if (clear) {
                out.push_back(static_cast<std::uint8_t>(256 - length));
            } else {
                out.push_back(length);
                for (std::size_t i = x; i < end; ++i) out.push_back(static_cast<std::uint8_t>((*row)[i]));
            }
            x = end;
        }
    }
    return out;
}

inline ByteVector CelFile(const std::vector<ByteVector>& frames) {
    const auto put = [](ByteVector& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    ByteVector out;
    put(out, static_cast<std::uint32_t>(frames.size()));
    std::uint32_t at = static_cast<std::uint32_t>(4 * (frames.size() + 2));
    put(out, at);
    for (const ByteVector& f : frames) put(out, at += static_cast<std::uint32_t>(f.size()));
    for (const ByteVector& f : frames) out.insert(out.end(), f.begin(), f.end());
    return out;
}

// Index i has colour (i, 255 - i, 7) in the test palette.
inline ByteVector TestPalette() {
    ByteVector out;
    for (int i = 0; i < 256; ++i) out.insert(out.end(), {std::uint8_t(i), std::uint8_t(255 - i), 7});
    return out;
}

inline bool
WriteArchive(const std::string& path, const std::vector<std::pair<std::string, ByteVector>>& files) {
    HANDLE archive = nullptr;
    // StormLib's TCHAR paths: the path's native form fits them everywhere.
    const std::filesystem::path native(path);
    if (!SFileCreateArchive(native.c_str(), MPQ_CREATE_ARCHIVE_V1 | MPQ_CREATE_LISTFILE, 16, &archive))
        return false;
    bool ok = true;
    for (const auto& [name, bytes] : files) {
        HANDLE file = nullptr;
        ok = ok && SFileCreateFile(
                       archive, name.c_str(), 0, static_cast<DWORD>(bytes.size()), 0,
                       MPQ_FILE_IMPLODE | MPQ_FILE_ENCRYPTED | MPQ_FILE_FIX_KEY, &file
                   );
        ok = ok &&
             SFileWriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), MPQ_COMPRESSION_PKWARE);
        ok = ok && SFileFinishFile(file);
    }
    return SFileCloseArchive(archive) && ok;
}

} // namespace qm::test
