// The Vorn-Items catalogue: the menu of coded items, one row per entry in menu order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace qm {

enum class CatalogueKind {
    Direct,         // fixed codes, written into the panel at once
    StandardDialog, // a ring or amulet chosen in a dialog
    LevelUpDialog,  // the level is chosen in a dialog
    SpellBoostDialog,
    Separator,
    Submenu,
    EndSubmenu,
};

struct CatalogueEntry {
    CatalogueKind kind;
    std::string_view name; // the menu entry's object name
    std::string_view caption;
    int primary = 0;   // P
    int secondary = 0; // S
    int picture = 0;   // G, the Graphic list position
    int tag = 0;       // the spell entries carry their secondary code as their tag
};

// Every direct entry and the two level dialogs make an amulet of level 60.
inline constexpr int kCatalogueLevel = 60;
inline constexpr int kStandardAmuletLevel = 60;
inline constexpr int kStandardRingLevel = 61;

std::span<const CatalogueEntry> VornItemsCatalogue();
const CatalogueEntry* FindCatalogueEntry(std::string_view name);

// The standard dialog's lists: primary code = position + 1, secondary code = position + 1.
inline constexpr std::array<std::string_view, 10> kStandardPrimaries = {
    "URANIUM (+75% Resist All)",  "BLACK (Infravision and others...)",
    "ELF (+200% To Hit)",         "ELVES (+500% To Hit)",
    "ROBIN HOOD (+1000% To Hit)", "INFALIBLE (+10.000% To Hit)",
    "SHAMAN'S (+50 To Magic)",    "MYSTIC (+100 To Magic)",
    "GANDALF'S (+250 To Magic)",  "ALCHEMYST (+500 To Magic)"};
inline constexpr std::array<std::string_view, 25> kStandardSecondaries = {
    "BATTLE  (+100 DAMAGE)",
    "WAR     (+200 DAMAGE)",
    "DESTRUCTION (+500 DAMAGE)",
    "ANIHILATION (+1000 DAMAGE)",
    "UNIVERSE (+100 TO ALL)",
    "COSMOS (+200 TO ALL)",
    "INFINITUM (+400 TO ALL)",
    "STONE SKIN (500 AC)",
    "IRON SKIN (1.000 AC)",
    "STEEL SKIN (2.500 AC)",
    "DRAKE SKIN (5.000 AC)",
    "DAEMON SKIN (10.000 AC)",
    "DIABLO SKIN (100.000 AC)",
    "LONG LIFE (+500 HP)",
    "LAZARUS (+1.000 HP)",
    "MATUSALEN (+2.000 HP)",
    "IMMORTALS (+4.000 HP)",
    "MANA (+500 MP)",
    "FULL MANA (+1.000 MP)",
    "SHAMAN (+2.000 MP)",
    "GREAT MAGIC (+4.000 MP)",
    "WISDOM (+5 TO SPELL LEVEL)",
    "INSPIRATION (+10 TO SPELL LEVEL)",
    "KNOWLEDGE (+15 TO SPELL LEVEL)",
    "VISIONERY (+25 TO SPELL LEVEL)"};
inline constexpr std::array<std::string_view, 2> kStandardFormats = {"Ring", "Amulet"};

// What the dialogs open on.
int StandardInitialPrimary(std::int64_t prefix);  // position 0..9
int StandardInitialSecondary(std::int64_t sufix); // position 0..24
bool StandardInitialIsAmulet(std::int64_t originalItemGold);
inline constexpr int kLevelUpPrimary = 12, kLevelUpMax = 90, kLevelUpDefault = 50;
inline constexpr int kSpellBoostPrimary = 14, kSpellBoostMax = 127, kSpellBoostDefault = 15;
inline constexpr int kAmuletPicture = 48; // " 47 Bug Brooch."
int LevelInitial(std::int64_t sufix, int max, int fallback);

} // namespace qm
