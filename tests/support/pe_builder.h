// Builds small Portable Executable files with a resource section of bitmaps, for tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace qm::test {

using Blob = std::vector<std::uint8_t>;

inline void Put16(Blob& b, std::size_t at, std::uint32_t v) {
    if (b.size() < at + 2) b.resize(at + 2);
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Put32(Blob& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// A 24-bit bottom-up device-independent bitmap whose pixel (x, y) is colour(x, y) as 0xRRGGBB.
template <typename Colour> Blob MakeDib(int width, int height, Colour colour) {
    const int stride = (width * 3 + 3) & ~3;
    Blob dib(40 + static_cast<std::size_t>(stride) * height, 0);
    Put32(dib, 0, 40);
    Put32(dib, 4, static_cast<std::uint32_t>(width));
    Put32(dib, 8, static_cast<std::uint32_t>(height));
    Put16(dib, 12, 1);
    Put16(dib, 14, 24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = colour(x, y);
            const std::size_t at = 40 + static_cast<std::size_t>(height - 1 - y) * stride + x * 3;
            dib[at] = static_cast<std::uint8_t>(c);
            dib[at + 1] = static_cast<std::uint8_t>(c >> 8);
            dib[at + 2] = static_cast<std::uint8_t>(c >> 16);
        }
    return dib;
}

// A DLL image, PE32 or PE32+, with one ".rsrc" section holding the bitmaps under their identifiers.
// Offsets of the parts are reported so that tests can damage them.
struct PeLayout {
    std::size_t resourceDirectoryEntry = 0; // the data directory entry (RVA, size) of the resources
    std::size_t sectionHeader = 0;
    std::size_t sectionStart = 0; // file offset of the resource section
    std::size_t typeEntry = 0;    // the root's entry for the bitmap type
    std::size_t firstDataEntry = 0;
};

inline Blob BuildPe(
    bool pe32plus, const std::vector<std::pair<std::uint32_t, Blob>>& bitmaps, PeLayout* layout = nullptr
) {
    constexpr std::uint32_t kSectionRva = 0x1000;
    constexpr std::size_t kSectionFile = 0x400;
    PeLayout at;
    // The resource section: root, type directory, one name directory per bitmap, data entries, data.
    const std::size_t n = bitmaps.size();
    const std::size_t typeDir = 16 + 8;
    const std::size_t nameDirs = typeDir + 16 + 8 * n;
    const std::size_t dataEntries = nameDirs + n * (16 + 8);
    std::size_t data = dataEntries + 16 * n;
    Blob rsrc(data, 0);
    Put16(rsrc, 14, 1); // root: one identified entry
    Put32(rsrc, 16, 2); // type: bitmap
    Put32(rsrc, 20, 0x80000000u | static_cast<std::uint32_t>(typeDir));
    Put16(rsrc, typeDir + 14, static_cast<std::uint32_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t nameDir = nameDirs + i * 24;
        Put32(rsrc, typeDir + 16 + 8 * i, bitmaps[i].first);
        Put32(rsrc, typeDir + 16 + 8 * i + 4, 0x80000000u | static_cast<std::uint32_t>(nameDir));
        Put16(rsrc, nameDir + 14, 1);
        Put32(rsrc, nameDir + 16, 0x409); // any language will do
        Put32(rsrc, nameDir + 20, static_cast<std::uint32_t>(dataEntries + 16 * i));
        const Blob& bytes = bitmaps[i].second;
        Put32(rsrc, dataEntries + 16 * i, kSectionRva + static_cast<std::uint32_t>(data));
        Put32(rsrc, dataEntries + 16 * i + 4, static_cast<std::uint32_t>(bytes.size()));
        rsrc.insert(rsrc.end(), bytes.begin(), bytes.end());
        data += bytes.size();
        while (rsrc.size() % 4) rsrc.push_back(0), ++data;
    }

    Blob file(kSectionFile, 0);
    file[0] = 'M';
    file[1] = 'Z';
    Put32(file, 0x3C, 0x80);
    std::memcpy(file.data() + 0x80, "PE\0\0", 4);
    const std::size_t coff = 0x84;
    Put16(file, coff, pe32plus ? 0x8664 : 0x14C);
    Put16(file, coff + 2, 1);
    const std::uint32_t optionalSize = pe32plus ? 240 : 224;
    Put16(file, coff + 16, optionalSize);
    const std::size_t optional = coff + 20;
    Put16(file, optional, pe32plus ? 0x20B : 0x10B);
    Put32(file, optional + (pe32plus ? 108 : 92), 16);
    at.resourceDirectoryEntry = optional + (pe32plus ? 112 : 96) + 2 * 8;
    Put32(file, at.resourceDirectoryEntry, kSectionRva);
    Put32(file, at.resourceDirectoryEntry + 4, static_cast<std::uint32_t>(rsrc.size()));
    at.sectionHeader = optional + optionalSize;
    std::memcpy(file.data() + at.sectionHeader, ".rsrc\0\0\0", 8);
    Put32(file, at.sectionHeader + 8, static_cast<std::uint32_t>(rsrc.size()));
    Put32(file, at.sectionHeader + 12, kSectionRva);
    Put32(file, at.sectionHeader + 16, static_cast<std::uint32_t>(rsrc.size()));
    Put32(file, at.sectionHeader + 20, kSectionFile);
    file.insert(file.end(), rsrc.begin(), rsrc.end());
    at.sectionStart = kSectionFile;
    at.typeEntry = kSectionFile + 16;
    at.firstDataEntry = kSectionFile + dataEntries;
    if (layout) *layout = at;
    return file;
}

} // namespace qm::test
