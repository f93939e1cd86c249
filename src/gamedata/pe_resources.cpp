// The resource directory of a PE file: type, then name, then language, then the data entry.
#include "gamedata/pe_resources.h"

#include <algorithm>
#include <cstring>

namespace qm {

namespace {

// Bounds-checked little-endian reads over the file's bytes.
class Bytes {
public:
    // Keeps a view of the bytes, not a copy, so whatever owns the file must outlive this object
    // and each span it hands out.
    explicit Bytes(std::span<const std::uint8_t> data) : data_(data) {}
    // Compares size with what is left after offset instead of adding the two, since a sum of two
    // huge 64-bit numbers could wrap round and pass. A zero size at the very end is accepted.
    bool Has(std::uint64_t offset, std::uint64_t size) const {
        return offset <= data_.size() && size <= data_.size() - offset;
    }
    std::optional<std::uint32_t> U32(std::uint64_t offset) const { return Read(offset, 4); }
    std::optional<std::uint32_t> U16(std::uint64_t offset) const { return Read(offset, 2); }
    // Does no check of its own: the caller must have had a yes from Has for the same range, as
    // Image::FileOffset gets before FindResourceData slices.
    std::span<const std::uint8_t> Slice(std::uint64_t offset, std::uint64_t size) const {
        return data_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
    }

private:
    // Builds the number byte by byte, so neither the host's byte order nor the offset's alignment
    // matters: bytes 4D 5A read as 0x5A4D. A value cut off by the end of the data gives nothing
    // rather than a part.
    std::optional<std::uint32_t> Read(std::uint64_t offset, unsigned size) const {
        if (!Has(offset, size)) return std::nullopt;
        std::uint32_t v = 0;
        for (unsigned i = 0; i < size; ++i)
            v |= std::uint32_t{data_[static_cast<std::size_t>(offset + i)]} << (8 * i);
        return v;
    }
    std::span<const std::uint8_t> data_;
};

// The address and virtual size stand here in the opposite order to the file's section header,
// which has the size first; ParseHeaders swaps them when it fills this in.
struct Section {
    std::uint32_t virtualAddress, virtualSize, rawSize, rawOffset;
};

// The same top bit as kNamedEntry but in a different word: this one marks an entry's target, the
// other its name field.
constexpr std::uint32_t kSubdirectory = 0x80000000u;
constexpr std::uint32_t kNamedEntry = 0x80000000u;
constexpr std::uint32_t kMaxSections = 96; // the format's own limit

struct Image {
    Bytes bytes;
    std::vector<Section> sections;

    // The file offset of an address in the loaded image, when the file holds size bytes there.
    std::optional<std::uint64_t> FileOffset(std::uint32_t rva, std::uint32_t size) const {
        for (const Section& s : sections) {
            const std::uint64_t start = s.virtualAddress;
            // Either size may be the larger, so the longer one decides which section owns the
            // address. An address past the raw data then stops at the next check instead of being
            // looked for in a later section.
            const std::uint64_t span = std::max(s.virtualSize, s.rawSize);
            if (rva < start || rva - start >= span) continue;
            const std::uint64_t within = rva - start;
            if (within + size > s.rawSize) return std::nullopt; // not backed by the file
            // With a section at address 0x1000 whose raw data starts at 0x400, address 0x1234 lies
            // 0x234 in and gives file offset 0x634.
            const std::uint64_t offset = std::uint64_t{s.rawOffset} + within;
            if (!bytes.Has(offset, size)) return std::nullopt;
            return offset;
        }
        return std::nullopt;
    }
};

// Walks from the DOS header to the PE header, the resource entry and the section table. The two
// output values may already be set when a broken section table makes it fail, so use them only
// with a returned image.
std::optional<Image>
ParseHeaders(std::span<const std::uint8_t> file, std::uint32_t& resourceRva, std::uint32_t& resourceSize) {
    Image image{Bytes(file), {}};
    const Bytes& b = image.bytes;
    // A read past the end gives an empty optional, which compares unequal to any number, so a
    // truncated file fails here and at the signature below.
    if (b.U16(0) != 0x5A4Du) return std::nullopt; // "MZ"
    const auto peOffset = b.U32(0x3C);
    if (!peOffset || b.U32(*peOffset) != 0x00004550u) return std::nullopt; // "PE\0\0"
    // The 20-byte COFF header follows the four signature bytes; it holds the section count at 2
    // and the optional header's size at 16.
    const std::uint64_t coff = std::uint64_t{*peOffset} + 4;
    const auto sectionCount = b.U16(coff + 2);
    const auto optionalSize = b.U16(coff + 16);
    if (!sectionCount || !optionalSize || *sectionCount > kMaxSections) return std::nullopt;
    const std::uint64_t optional = coff + 20;
    const auto magic = b.U16(optional);
    std::uint64_t directories = 0, countOffset = 0;
    // PE32+ has wider address and size fields, which moves its directory count and table 16 bytes
    // further on.
    if (magic == 0x10Bu) { // PE32
        countOffset = optional + 92;
        directories = optional + 96;
    } else if (magic == 0x20Bu) { // PE32+
        countOffset = optional + 108;
        directories = optional + 112;
    } else {
        return std::nullopt;
    }
    const auto directoryCount = b.U32(countOffset);
    if (!directoryCount || *directoryCount <= 2) return std::nullopt;
    // The resource table is data directory 2, and it must lie inside the optional header.
    if (directories + 3 * 8 > optional + *optionalSize) return std::nullopt;
    // Each directory entry is eight bytes, address then size, so entry 2 starts 16 bytes into the
    // table.
    const auto rva = b.U32(directories + 2 * 8), size = b.U32(directories + 2 * 8 + 4);
    if (!rva || !size || *rva == 0 || *size == 0) return std::nullopt;
    resourceRva = *rva;
    resourceSize = *size;

    // The section table starts where the optional header's stated size ends, not where the
    // directories read above end.
    const std::uint64_t table = optional + *optionalSize;
    for (std::uint32_t i = 0; i < *sectionCount; ++i) {
        const std::uint64_t s = table + 40ull * i;
        const auto vsize = b.U32(s + 8), vaddr = b.U32(s + 12), rsize = b.U32(s + 16), roff = b.U32(s + 20);
        if (!vsize || !vaddr || !rsize || !roff) return std::nullopt;
        image.sections.push_back({*vaddr, *vsize, *rsize, *roff});
    }
    return image;
}

// One level of the resource tree: the entry with the given integer identifier, or the first
// entry when any will do. Offsets are relative to the start of the resource directory.
std::optional<std::uint32_t> FindEntry(
    const Bytes& b, std::uint64_t root, std::uint32_t rootSize, std::uint32_t directory,
    std::optional<std::uint32_t> identifier
) {
    // A directory is a 16-byte header followed by eight-byte entries, so three entries need 40
    // bytes. The sums are made in 64 bits, and both header and entries must lie within the
    // resource directory.
    if (std::uint64_t{directory} + 16 > rootSize) return std::nullopt;
    const auto named = b.U16(root + directory + 12), ids = b.U16(root + directory + 14);
    if (!named || !ids) return std::nullopt;
    const std::uint64_t count = std::uint64_t{*named} + *ids;
    if (std::uint64_t{directory} + 16 + 8 * count > rootSize) return std::nullopt;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t entry = root + directory + 16 + 8 * i;
        const auto name = b.U32(entry), target = b.U32(entry + 4);
        if (!name || !target) return std::nullopt;
        // The target is returned with its top bit still on, for the caller to tell a subdirectory
        // from data. When an identifier is asked for, entries with a text name are passed over.
        if (!identifier || (!(*name & kNamedEntry) && *name == *identifier)) return *target;
    }
    return std::nullopt;
}

} // namespace

// The result points into file and copies nothing, so it is valid only as long as the file's bytes
// are.
std::optional<std::span<const std::uint8_t>>
FindResourceData(std::span<const std::uint8_t> file, std::uint32_t type, std::uint32_t identifier) {
    std::uint32_t rva = 0, size = 0;
    const auto image = ParseHeaders(file, rva, size);
    if (!image) return std::nullopt;
    // The whole resource directory must be backed by the file, so that offsets checked against
    // size can later be read from root.
    const auto root = image->FileOffset(rva, size);
    if (!root) return std::nullopt;
    const Bytes& b = image->bytes;

    // Exactly three levels: type, identifier, language. Each of the first two must point to a
    // subdirectory and the last to data, so the walk cannot loop.
    const auto types = FindEntry(b, *root, size, 0, type);
    if (!types || !(*types & kSubdirectory)) return std::nullopt;
    const auto names = FindEntry(b, *root, size, *types & ~kSubdirectory, identifier);
    if (!names || !(*names & kSubdirectory)) return std::nullopt;
    const auto language = FindEntry(b, *root, size, *names & ~kSubdirectory, std::nullopt);
    // A data entry takes 16 bytes, and all of it must lie inside the resource directory.
    if (!language || (*language & kSubdirectory) || std::uint64_t{*language} + 16 > size) return std::nullopt;

    // Unlike the offsets inside the tree, the data's own position is an address in the loaded
    // image, so it goes through the section table again.
    const auto dataRva = b.U32(*root + *language), dataSize = b.U32(*root + *language + 4);
    if (!dataRva || !dataSize || *dataSize == 0) return std::nullopt;
    const auto data = image->FileOffset(*dataRva, *dataSize);
    if (!data) return std::nullopt;
    return b.Slice(*data, *dataSize);
}

// Looks at the first level of the tree and no deeper, so a yes does not promise that
// FindResourceData will find data under the type.
bool HasResourcesOfType(std::span<const std::uint8_t> file, std::uint32_t type) {
    std::uint32_t rva = 0, size = 0;
    const auto image = ParseHeaders(file, rva, size);
    if (!image) return false;
    const auto root = image->FileOffset(rva, size);
    if (!root) return false;
    const auto types = FindEntry(image->bytes, *root, size, 0, type);
    return types && (*types & kSubdirectory);
}

// A .BMP file header must say where the pixels start, which the resource leaves out; it is worked
// out here from the header size, the colour table and the colour masks.
std::optional<std::vector<std::uint8_t>> BmpFileFromResource(std::span<const std::uint8_t> dib) {
    const Bytes b(dib);
    const auto headerSize = b.U32(0);
    if (!headerSize || *headerSize < 12 || *headerSize > dib.size()) return std::nullopt;
    std::uint64_t palette = 0;
    if (*headerSize == 12) { // the old core header: three-byte colour entries
        const auto bits = b.U16(10);
        if (!bits) return std::nullopt;
        // Eight bits per pixel give 256 entries of three bytes, 768 in all; deeper pictures have
        // no table under this header.
        if (*bits <= 8) palette = 3ull << *bits;
    } else {
        const auto bits = b.U16(14), compression = b.U32(16), used = b.U32(32);
        if (!bits || !compression || !used) return std::nullopt;
        // A used count of zero means a full table: at 4 bits that is 16 entries or 64 bytes, while
        // a count of 10 gives 40 bytes. A count above the full table is cut to it.
        if (*bits <= 8)
            palette = 4ull * (*used != 0 ? std::min<std::uint64_t>(*used, 1ull << *bits) : 1ull << *bits);
        else if (*used != 0)
            palette = 4ull * std::min<std::uint64_t>(*used, 1u << 16);
        // With the 40-byte header the colour masks follow as three or four separate 32-bit words;
        // longer headers hold them inside their own size.
        if (*headerSize == 40 && (*compression == 3 || *compression == 6))
            palette += *compression == 3 ? 12 : 16;
    }
    // For a 40-byte header, 8 bits and a full table this is 14 + 40 + 1024 = 1078.
    const std::uint64_t pixels = 14 + std::uint64_t{*headerSize} + palette;
    if (pixels > 14 + dib.size()) return std::nullopt;
    const std::uint64_t total = 14 + dib.size();
    // The file header has 32 bits for the total size, so a larger one could not be stated.
    if (total > 0xFFFFFFFFull) return std::nullopt;
    // The vector starts out zeroed, which leaves the four reserved bytes at offset 6 as zero.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(total));
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, static_cast<std::uint32_t>(total));
    put32(10, static_cast<std::uint32_t>(pixels));
    std::memcpy(out.data() + 14, dib.data(), dib.size());
    return out;
}

} // namespace qm
