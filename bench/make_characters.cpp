// Writes N character files of random items into a folder, for the command-line benchmark.
// Usage: bench_make_characters FOLDER N
#include "model/character_image.h"
#include "model/item_record.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// Fills each character image with random bytes, then overwrites the item names, the inventory
// count and the header before writing it out as heroN.CHA, numbered from 0.
int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_make_characters FOLDER N\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Text that is not a number gives 0: the folder is made, no file is written and the exit
    // status is still 0.
    const int count = std::atoi(argv[2]);
    std::filesystem::create_directories(folder);
    // The fixed seed repeats the same files on each run, so timings compare like with like.
    std::mt19937 random(1);
    const char* names[] = {"Great Helm",    "Short Bow",  "Potion of Healing",
                           "Ring of Truth", "Long Sword", "Gold"};
    for (int n = 0; n < count; ++n) {
        qm::CharacterImage image;
        for (auto& b : image.AllBytes()) b = static_cast<std::uint8_t>(random());
        // About half the slots get a name; the others have its first byte zeroed, over the random
        // fill.
        for (int i = 1; i <= qm::kInventorySlots; ++i)
            if (random() % 2)
                qm::StoreItemName(
                    image.Item(qm::InventoryOffset(i)).Name(qm::Field::FinalItemName), names[random() % 6]
                );
            else
                image.Record(qm::InventoryOffset(i))[qm::Describe(qm::Field::FinalItemName).offset] = 0;
        image.SetInventoryCount(static_cast<std::int32_t>(random() % 41));
        // Must follow the random fill, which covers all the bytes.
        image.WriteHeader();
        std::ofstream out(folder / ("hero" + std::to_string(n) + ".CHA"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(image.AllBytes().data()), qm::kImageSize);
    }
    return 0;
}
