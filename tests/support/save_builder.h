// Saves of the game for tests, built from their parts: a packed hero and an archive of
// enciphered files.
#pragma once

#include "saves/save_archive.h"
#include "saves/save_cipher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace qm::test {

inline void Put(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A rogue of level 12 named Ann, a Great Helm on her head (seed 77, made at level 20) and a ring
// as her first inventory item, in the grid's first cell.
inline std::vector<std::uint8_t> PackedAnn(std::uint8_t heroClass = 1) {
    std::vector<std::uint8_t> hero(1266, 0);
    const char name[] = "Ann";
    std::copy(name, name + 3, hero.begin() + 16);
    hero[48] = heroClass;
    hero[49] = 25; // strength, magic, dexterity, vitality
    hero[50] = 20;
    hero[51] = 30;
    hero[52] = 20;
    hero[53] = 12;
    Put(hero, 55, 54321, 4);
    Put(hero, 59, 999, 4);
    for (int slot = 0; slot < 55; ++slot) {
        const std::size_t at = slot < 7 ? 124 + 19 * slot : slot < 47 ? 257 + 19 * (slot - 7) : 1058 + 19 * (slot - 47);
        Put(hero, at + 6, 0xFFFF, 2); // empty
    }
    Put(hero, 124, 77, 4);      // the helm: seed, creation info (level 20), index 53
    Put(hero, 124 + 4, 20, 2);
    Put(hero, 124 + 6, 53, 2);
    hero[124 + 8] = 1;          // identified
    hero[124 + 9] = 40;         // durability 40 of 60
    hero[124 + 10] = 60;
    Put(hero, 257 + 6, 151, 2); // the ring
    hero[1017] = 1;             // its cell
    hero[1057] = 1;             // one inventory item
    return hero;
}

inline std::vector<std::uint8_t> Save(std::initializer_list<std::pair<const char*, std::vector<std::uint8_t>>> files, std::string_view password) {
    SaveArchive archive;
    for (const auto& [name, plain] : files) EXPECT_TRUE(PutSaveFile(archive, name, EncipherSaveFile(plain, password)));
    return WriteSaveArchive(archive);
}

} // namespace qm::test
