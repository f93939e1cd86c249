// A save of the game read whole: a hero (single_N.sv, multi_N.sv and the shareware names) or the
// shared stash (stash.sv), each file inside deciphered with its mode's password.
#pragma once

#include "model/character_image.h"
#include "model/message.h"
#include "saves/save_archive.h"
#include "saves/stash.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qm {

enum class SaveKind { Hero, Stash };
enum class SaveMode { SinglePlayer, Multiplayer };

// What a save's file name says of it; nothing for a name that is no save of the game.
struct SaveName {
    SaveKind kind = SaveKind::Hero;
    SaveMode mode = SaveMode::SinglePlayer; // a stash holds both
    bool shareware = false;
    bool hellfire = false; // .hsv: named, never read
};
std::optional<SaveName> SaveNameOf(std::string_view fileName);
std::string_view SavePassword(SaveMode mode, bool shareware);

// An item as a hero's save packs it: the game makes every other value from the first three.
struct PackedItem {
    std::uint32_t seed = 0;
    std::uint16_t createInfo = 0;
    std::uint16_t index = 0xFFFF; // the class code; 0xFFFF an empty slot
    std::uint8_t identified = 0;
    std::uint8_t durability = 0, maxDurability = 0, charges = 0, maxCharges = 0;
    std::uint16_t value = 0;
    std::uint32_t buffer = 0;
    bool Empty() const { return index == 0xFFFF; }
    bool Hellfire() const { return (buffer & 1) != 0; } // made by Hellfire's own tables
    int CreationLevel() const { return createInfo & 0x3F; }
};

// The record the game makes of a packed item when it loads the hero, as 1.09 does: the item its
// seed makes, then the durability, charges and identified state the save keeps, as they stand.
// Nothing where the generator does not make the item (Hellfire's items among them).
std::optional<ItemBytes> UnpackedRecord(const PackedItem& packed, SaveMode mode);

inline constexpr std::size_t kPackedHeroSize = 1266;
inline constexpr int kSaveSlots = 55; // 7 body, 40 inventory, 8 belt: the character file's order

struct HeroSave {
    SaveMode mode = SaveMode::SinglePlayer;
    std::string name;  // Windows-1252, as the game keeps it
    int heroClass = 0; // 0 warrior, 1 rogue, 2 sorcerer
    int level = 0;
    int strength = 0, magic = 0, dexterity = 0, vitality = 0;
    std::uint32_t experience = 0, gold = 0;
    std::array<PackedItem, kSaveSlots> packed{};
    std::array<std::int8_t, 40> grid{};
    int inventoryCount = 0;
    bool hasRecords = false; // the engine's heroitems: whole records
    // Without heroitems (1.09), and for a multiplayer hero always: the slots whose record in image
    // is the item the game makes from the packed item's seed, with its stored durability, charges
    // and identified state (the engine rebuilds a multiplayer hero's items so).
    std::array<bool, kSaveSlots> madeFromSeed{};
    bool gameInProgress = false; // a game whose copy of the hero wins when it is loaded
    // The hero's items as a character image: the records of heroitems (where the save has them),
    // the inventory grid and its count.
    CharacterImage image;
};

struct StashSave {
    std::optional<Stash> singlePlayer, multiplayer; // an absent file is an empty stash
};

struct GameSave {
    SaveName kind;
    SaveArchive archive;
    std::optional<HeroSave> hero;
    std::optional<StashSave> stash;
};

struct GameSaveRead {
    std::optional<GameSave> save;
    Message problem;
};
// The save's bytes, by its file name (which tells its kind and mode).
GameSaveRead ReadGameSave(std::span<const std::uint8_t> bytes, std::string_view fileName);

} // namespace qm

namespace qm {

// What the engine does with an item put into its stash, before it goes in: an item it would empty
// when it loads the stash (a base item or unique it does not know, a staff's or book's spell its
// tables lack), and, into the multiplayer stash, an item the check finds an error or warning for
// (the engine makes such items unusable there) unless `force`. Nothing where it keeps the item.
std::optional<Message>
EngineRefusal(std::span<const std::uint8_t, kItemSize> record, bool multiplayer, bool force);

// The save's bytes with its stashes as `save` holds them now: only the stash files marked changed
// are written again (enciphered with their mode's password); every other file keeps its stored
// bytes. Read back before it is handed out: nothing where the bytes would not read as meant.
std::optional<std::vector<std::uint8_t>>
StashSaveBytes(GameSave& save, bool singleChanged, bool multiChanged);

} // namespace qm
