// Item files: one item record behind a header fixed by the file name's extension.
#pragma once

#include "model/item_record.h"
#include "model/translation_mark.h"
#include "platform/file_io.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace qm {

inline constexpr std::array<std::uint8_t, 32> kItmHeader = {
    'I', 'T', 'M', '0', '1', '.', 'I',  '\'', 'l', 'l', ' ', 'g', 'e', 't', ' ', 't',
    'h', 'a', 't', ' ', 'a', 'l', '\'', 'T',  'h', 'o', 'r', '!', 0,   0,   0,   0};
inline constexpr std::array<std::uint8_t, 5> kDidHeader = {'R', 'I', '5', '4', 0};
inline constexpr std::array<std::uint8_t, 26> kMifHeader = {'O', 'S', 'K', 'E', 'L', 'I', 'N', ' ', 'I',
                                                            'T', 'E', 'M', ' ', 'D', 'U', 'M', 'P', ' ',
                                                            'F', 'I', 'L', 'E', ' ', 'v', '1', 0};

struct ItemFileFormat {
    std::string_view extension;   // upper case, dot included; empty for the bare record
    std::string_view filterLabel; // the dialogs' filter entry, shown translated

    std::span<const std::uint8_t> header;
};

// In the order the dialogs offer them; the bare record serves every other extension.
inline constexpr std::array<ItemFileFormat, 4> kItemFileFormats{{
    {".ITM", QT_TRANSLATE_NOOP("qm::MainWindow", "Item Files (*.ITM)"), kItmHeader},
    {".DIE", QT_TRANSLATE_NOOP("qm::MainWindow", "Dump Item Files (*.DIE)"), {}},
    {".MIF", QT_TRANSLATE_NOOP("qm::MainWindow", "Oskelin Item Dump Files (*.MIF)"), kMifHeader},
    {".DID", QT_TRANSLATE_NOOP("qm::MainWindow", "Dump Item Data (*.DID)"), kDidHeader},
}};

// The text from the last "." to the end, upper-cased, or empty when a path separator
// ("\", ":" or "/") follows that dot or there is none.
std::string UpperExtension(std::string_view name);
// The format a file name selects: by extension alone, never by content.
const ItemFileFormat& ItemFileFormatFor(std::string_view name);

// The format named "ITM", "DID", "MIF" or "DIE", in any case; nothing for another name.
const ItemFileFormat* ItemFileFormatNamed(std::string_view name);

// Reads the record at the header's offset into out; out is untouched unless all 368 bytes arrived.
IoError ReadItemFile(const std::filesystem::path& path, std::string_view name, ItemBytes& out);
// Writes header and record through a temporary file.
IoError WriteItemFile(
    const std::filesystem::path& path, std::string_view name, std::span<const std::uint8_t, kItemSize> record
);

} // namespace qm
