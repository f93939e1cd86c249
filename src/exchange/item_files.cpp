// Reading and writing item files.
#include "exchange/item_files.h"

namespace qm {

// Stores one item record per file, behind a header chosen by the extension of the name.
// UpperExtension normalises that extension, ItemFileFormatFor looks it up, and both reading and
// writing go through that lookup, so they agree on where the record starts.
std::string UpperExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return {};
    const std::string_view tail = name.substr(dot);
    // In "C:\my.files\sword" the last dot belongs to a folder, so the name has no extension.
    if (tail.find_first_of("\\:/") != std::string_view::npos) return {};
    std::string out(tail);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

const ItemFileFormat& ItemFileFormatFor(std::string_view name) {
    const std::string extension = UpperExtension(name);
    for (const ItemFileFormat& f : kItemFileFormats)
        if (f.extension == extension) return f;
    return kItemFileFormats[1]; // the bare record
}

const ItemFileFormat* ItemFileFormatNamed(std::string_view name) {
    const std::string extension = UpperExtension("." + std::string(name));
    // An empty name turns into a lone ".", which the size test rejects. The pointer leads into the
    // constant table and stays valid.
    for (const ItemFileFormat& f : kItemFileFormats)
        if (extension.size() > 1 && f.extension == extension) return &f;
    return nullptr;
}

IoError ReadItemFile(const std::filesystem::path& path, std::string_view name, ItemBytes& out) {
    ItemBytes buffer{};
    // The header's length is the record's offset: 32 for ".ITM", 5 for ".DID", 0 for the bare
    // record.
    if (IoError error = ReadFileAt(path, ItemFileFormatFor(name).header.size(), buffer)) return error;
    out = buffer;
    return {};
}

IoError WriteItemFile(
    const std::filesystem::path& path, std::string_view name, std::span<const std::uint8_t, kItemSize> record
) {
    return WriteFileReplacing(path, {ItemFileFormatFor(name).header, record});
}

} // namespace qm
