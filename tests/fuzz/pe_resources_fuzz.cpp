// libFuzzer target for the picture library reader: any bytes as a library, a few identifiers.
#include "gamedata/pe_resources.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    for (std::uint32_t id : {999u, 1000u, 1167u}) {
        if (const auto dib = qm::FindResourceData(file, qm::kBitmapResourceType, id)) {
            // The span must lie inside the input.
            if (dib->data() < data || dib->data() + dib->size() > data + size) __builtin_trap();
            (void)qm::BmpFileFromResource(*dib);
        }
    }
    (void)qm::BmpFileFromResource(file);
    return 0;
}
