// libFuzzer target for the record's fields and name rules: a record of fuzzed bytes, numbers
// written into every numeric field, and fuzzed text stored by the name rule.
#include "model/item_record.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::ItemBytes record{};
    std::memcpy(record.data(), data, std::min(size, record.size()));
    const qm::ItemBytes before = record;
    std::size_t at = std::min(size, record.size());
    // Every numeric field: a value from the input keeps its low bytes and touches no other field.
    for (const qm::FieldDesc& f : qm::kItemFields) {
        if (f.kind == qm::FieldKind::Text || f.kind == qm::FieldKind::Opaque) continue;
        std::int64_t v = 0;
        for (std::size_t i = 0; i < 8 && at < size; ++i) v = (v << 8) | data[at++];
        qm::ItemBytes edited = record;
        qm::WriteField(edited, f.field, v);
        const int bits = static_cast<int>(f.size) * 8;
        const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
        if ((static_cast<std::uint64_t>(qm::ReadField(edited, f.field)) & mask) !=
            (static_cast<std::uint64_t>(v) & mask))
            __builtin_trap();
        for (std::size_t i = 0; i < qm::kItemSize; ++i)
            if ((i < f.offset || i >= f.offset + f.size) && edited[i] != record[i]) __builtin_trap();
    }
    // The name rule: the text up to its first control byte, at most 64 bytes, reads back.
    const std::string text(reinterpret_cast<const char*>(data + at), size - at);
    qm::ItemView item(record);
    qm::StoreItemName(item.Name(qm::Field::FinalItemName), text);
    const std::size_t cut = std::min<std::size_t>(
        qm::kNameSize,
        static_cast<std::size_t>(
            std::find_if(
                text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }
            ) -
            text.begin()
        )
    );
    const std::string stored = qm::ItemNameText(item.Name(qm::Field::FinalItemName));
    if (stored != text.substr(0, cut)) __builtin_trap();
    if (qm::PanelNameText(item.Name(qm::Field::FinalItemName)).compare(0, stored.size(), stored) != 0)
        __builtin_trap();
    // Only the name's 64 bytes changed.
    const auto& name = qm::Describe(qm::Field::FinalItemName);
    for (std::size_t i = 0; i < qm::kItemSize; ++i)
        if ((i < name.offset || i >= name.offset + name.size) && record[i] != before[i]) __builtin_trap();
    return 0;
}
