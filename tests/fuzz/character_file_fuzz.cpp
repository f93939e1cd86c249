// libFuzzer target for the character file: any length of bytes as a file. A load takes all 21064
// bytes or fails; every slot is read through every field, both name readings, the count and the
// grid, its layout and summary; a save gives back every byte but the header.
#include "model/character_image.h"
#include "platform/file_io.h"
#include "model/inventory_layout.h"
#include "model/item_summary.h"
#include "model/slot_names.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
fs::path Scratch() {
    static const fs::path folder = [] {
        fs::path p = fs::temp_directory_path() / ("qm_fuzz_character_" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return folder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path file = Scratch() / "input.CHA";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    qm::CharacterImage image;
    const qm::IoError error = qm::ReadFileAt(file, 0, image.AllBytes());
    if ((error.kind == qm::IoErrorKind::ReadBeyondEnd) != (size < qm::kImageSize)) __builtin_trap();
    if (error) return 0;
    if (std::memcmp(image.AllBytes().data(), data, qm::kImageSize) != 0) __builtin_trap();

    for (const qm::SlotRef& slot : qm::AllSlots()) {
        const auto record = image.Record(slot.offset);
        for (const qm::FieldDesc& f : qm::kItemFields)
            if (f.kind != qm::FieldKind::Text && f.kind != qm::FieldKind::Opaque)
                (void)qm::ReadField(record, f.field);
        for (qm::Field f : {qm::Field::FinalItemName, qm::Field::OriginalItemName}) {
            const auto name = record.subspan(qm::Describe(f).offset).first<qm::kNameSize>();
            const std::string menu = qm::ItemNameText(name), panel = qm::PanelNameText(name);
            // The menu's reading stops at every control byte, the panel's at NUL only.
            if (menu.size() > panel.size() || panel.compare(0, menu.size(), menu) != 0) __builtin_trap();
        }
        (void)qm::ItemSummary(record);
    }
    (void)image.InventoryCount();
    for (int k = 1; k <= qm::kGridCells; ++k) (void)image.GridCell(k);
    const auto layout = qm::LayOutInventory(image, nullptr);
    for (int covered : layout.coveredBy)
        if (covered < 0 || covered > qm::kInventorySlots) __builtin_trap();

    const fs::path saved = Scratch() / "saved.CHA";
    qm::CharacterImage copy = image;
    copy.WriteHeader();
    if (qm::WriteFileReplacing(saved, {std::span<const std::uint8_t>(copy.AllBytes())})) __builtin_trap();
    qm::CharacterImage back;
    if (qm::ReadFileAt(saved, 0, back.AllBytes())) __builtin_trap();
    if (std::memcmp(
            back.AllBytes().data() + qm::kHeaderSize, data + qm::kHeaderSize, qm::kImageSize - qm::kHeaderSize
        ) != 0)
        __builtin_trap();
    return 0;
}
