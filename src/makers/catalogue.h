// The Vorn-Items catalogue: the menu of coded items, one row per entry in menu order.
#pragma once

#include "model/translation_mark.h"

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

// The standard dialog's lists: primary code = position + 1, secondary code = position + 1. The
// dialog shows them in the user's language.
inline constexpr std::array<std::string_view, 10> kStandardPrimaries = {
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "URANIUM (+75% Resist All)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "BLACK (Infravision and others...)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "ELF (+200% To Hit)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "ELVES (+500% To Hit)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "ROBIN HOOD (+1000% To Hit)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "INFALIBLE (+10.000% To Hit)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "SHAMAN'S (+50 To Magic)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "MYSTIC (+100 To Magic)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "GANDALF'S (+250 To Magic)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "ALCHEMYST (+500 To Magic)")};
inline constexpr std::array<std::string_view, 25> kStandardSecondaries = {
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "BATTLE  (+100 DAMAGE)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "WAR     (+200 DAMAGE)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "DESTRUCTION (+500 DAMAGE)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "ANIHILATION (+1000 DAMAGE)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "UNIVERSE (+100 TO ALL)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "COSMOS (+200 TO ALL)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "INFINITUM (+400 TO ALL)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "STONE SKIN (500 AC)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "IRON SKIN (1.000 AC)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "STEEL SKIN (2.500 AC)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "DRAKE SKIN (5.000 AC)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "DAEMON SKIN (10.000 AC)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "DIABLO SKIN (100.000 AC)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "LONG LIFE (+500 HP)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "LAZARUS (+1.000 HP)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "MATUSALEN (+2.000 HP)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "IMMORTALS (+4.000 HP)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "MANA (+500 MP)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "FULL MANA (+1.000 MP)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "SHAMAN (+2.000 MP)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "GREAT MAGIC (+4.000 MP)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "WISDOM (+5 TO SPELL LEVEL)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "INSPIRATION (+10 TO SPELL LEVEL)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "KNOWLEDGE (+15 TO SPELL LEVEL)"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "VISIONERY (+25 TO SPELL LEVEL)")};
inline constexpr std::array<std::string_view, 2> kStandardFormats = {
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "Ring"),
    QT_TRANSLATE_NOOP("qm::StandardCodedItemDialog", "Amulet")};

// What the dialogs open on.
int StandardInitialPrimary(std::int64_t prefix);  // position 0..9
int StandardInitialSecondary(std::int64_t sufix); // position 0..24
bool StandardInitialIsAmulet(std::int64_t originalItemGold);
inline constexpr int kLevelUpPrimary = 12, kLevelUpMax = 90, kLevelUpDefault = 50;
inline constexpr int kSpellBoostPrimary = 14, kSpellBoostMax = 127, kSpellBoostDefault = 15;
inline constexpr int kAmuletPicture = 48; // " 47 Bug Brooch."
int LevelInitial(std::int64_t sufix, int max, int fallback);

} // namespace qm
