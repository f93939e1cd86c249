// The item generator's speed: items made from their seeds per second on one core, against the
// anchor of drawing the same number of random numbers alone (about a dozen per item).
#include "items/item_generator.h"
#include "items/game_random.h"

#include <chrono>
#include <cstdio>

using Clock = std::chrono::steady_clock;

int main() {
    constexpr int kItems = 2'000'000;
    // Drops of every kind the generator makes: weapons, armour, jewellery, staves, books.
    constexpr int kBases[] = {3, 13, 25, 36, 43, 48, 57, 70, 111, 131, 138, 146, 150, 151, 152, 153, 154};
    constexpr std::uint16_t kCreateInfos[] = {0x0101, 0x0108, 0x0110, 0x0080 | 16, 0x0100 | 24};

    auto start = Clock::now();
    std::uint64_t sum = 0;
    for (int i = 0; i < kItems; ++i) {
        const qm::ItemSeed from{
            static_cast<std::uint32_t>(i) * 2654435761u, kCreateInfos[i % std::size(kCreateInfos)],
            kBases[i % std::size(kBases)]};
        if (const auto item = qm::GenerateItem(from, qm::GameMode::SinglePlayer)) sum += (*item)[212];
    }
    const double generator = std::chrono::duration<double>(Clock::now() - start).count();

    start = Clock::now();
    std::uint32_t drawn = 0;
    for (int i = 0; i < kItems; ++i) {
        qm::GameRandom random(static_cast<std::uint32_t>(i) * 2654435761u);
        for (int d = 0; d < 12; ++d) drawn += static_cast<std::uint32_t>(random.Below(100));
    }
    const double anchor = std::chrono::duration<double>(Clock::now() - start).count();

    std::printf(
        "items made: %d in %.3f s: %.0f items per second (checksum %llu)\n", kItems, generator,
        kItems / generator, static_cast<unsigned long long>(sum)
    );
    std::printf("anchor, 12 draws per item alone: %.3f s (%u)\n", anchor, drawn);
    std::printf("ratio to the anchor: %.1f\n", generator / anchor);
    return 0;
}
