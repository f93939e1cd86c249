// libFuzzer target for item files: the first bytes choose the file's name (and so its format by
// the extension rule), the rest is the file. A read succeeds exactly when the header and a whole
// record are there, and gives the record behind the header; a write then reads back the same.
#include "exchange/item_files.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = [] {
        fs::path p = fs::temp_directory_path() / ("qm_fuzz_items_" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    if (size < 1) return 0;
    // A name of up to 12 characters from the input: extensions, dots, separators, any case.
    const std::size_t nameLength = std::min<std::size_t>(data[0] % 13, size - 1);
    std::string name(reinterpret_cast<const char*>(data + 1), nameLength);
    const std::string upper = qm::UpperExtension(name);
    for (char c : upper)
        if (c >= 'a' && c <= 'z') __builtin_trap();
    const auto& format = qm::ItemFileFormatFor(name);
    const std::uint8_t* content = data + 1 + nameLength;
    const std::size_t contentSize = size - 1 - nameLength;

    const fs::path file = folder / "item.bin";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(content), static_cast<std::streamsize>(contentSize));
    qm::ItemBytes record{};
    const qm::IoError error = qm::ReadItemFile(file, name, record);
    const bool whole = contentSize >= format.header.size() + qm::kItemSize;
    if (bool(error) == whole) __builtin_trap();
    if (!error && std::memcmp(record.data(), content + format.header.size(), qm::kItemSize) != 0)
        __builtin_trap();

    if (qm::WriteItemFile(file, name, record)) __builtin_trap();
    qm::ItemBytes back{};
    if (qm::ReadItemFile(file, name, back) || back != record) __builtin_trap();
    if (fs::file_size(file) != format.header.size() + qm::kItemSize) __builtin_trap();
    return 0;
}
