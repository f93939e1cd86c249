// The item generator's speed: items made from their seeds per second on one core, against the
// anchor of drawing the same number of random numbers alone (about a dozen per item).
#include "items/item_generator.h"
#include "items/game_random.h"
#include "items/seed_search.h"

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

    // Seed searches for magic items the game makes rarely: a prefix and a suffix on one base.
    struct Wish {
        const char* what;
        qm::ItemSource source;
        int level;
        int classCode;
        const char* prefix;
        const char* suffix;
    };
    for (const Wish w : {
             Wish{"King's Long Sword of haste from Wirt at 30", qm::ItemSource::Wirt, 30, 120, "King's", "haste"},
             Wish{"Obsidian Ring of the stars, premium at 30", qm::ItemSource::GriswoldPremium, 30, 153,
                  "Obsidian", "the stars"},
         }) {
        qm::SeedWish wish;
        wish.source = w.source;
        wish.level = w.level;
        wish.base = qm::FindBase(w.classCode);
        wish.prefix = qm::FindAffixes(true, w.prefix).front();
        wish.suffix = qm::FindAffixes(false, w.suffix).front();
        if (qm::SeedWishProblem(wish)) {
            std::printf("seed search, %s: no seed makes it\n", w.what);
            continue;
        }
        start = Clock::now();
        const qm::SeedSearchResult found = qm::FindSeed(wish, 1, qm::kEverySeed);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf(
            "seed search, %s: %s after %llu seeds in %.3f s\n", w.what, found.seed ? "found" : "none",
            static_cast<unsigned long long>(found.tried), took
        );
    }
    return 0;
}
