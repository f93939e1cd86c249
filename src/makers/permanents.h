// The gold, ear and combo makers: their tables, the choices their dialogs open on, and the
// panel values their "Make It !" sets.
#pragma once

#include "makers/record_edit.h"

#include "model/translation_mark.h"

#include <array>
#include <string>
#include <string_view>

namespace qm {

struct ResultKind {
    std::string_view caption;
    int classCode; // the class code of the base item that carries the unique item's powers
};

// The combo dialog's second list, in order.
inline constexpr std::array<ResultKind, 10> kResultKinds{{
    {"2-Handed  Weapon (8-24 Damage)", 6},
    {"Blood Helm                 (15 armor, LifeStealing)", 7},
    {"Hard Helm                   (18 armor)", 14},
    {"Cool Helm                    (?? Armor)", 13},
    {"Blue Jeweled Ring", 11},
    {"Diamond Ring", 8},
    {"Amulet", 10},
    {"Armour", 28},
    {"1-Handed Weapon (Sword 4-12 damage)", 31},
    {"1-Handed Weapon (Mace 1-8 damage)", 32},
}};
inline constexpr int kDefaultResultKind = 4; // "Blue Jeweled Ring"

// The combo dialog's list of unique items: list entry i is unique item code i.
std::array<std::string, 90> ComboUniqueItemEntries();
// The list entry the combo dialog opens on, from the panel's UniqueItem position.
int ComboInitialUnique(int uniqueItemPosition);
// The result kind it opens on, from the panel's TransferCode position.
int ComboInitialResult(int transferCodePosition);
RecordEdit ComboRecipe(int uniqueCode, int resultKind);
// The panel's Indestructible button: durability and charges at 255, as every finished item the
// makers make.
RecordEdit IndestructibleRecipe();
// The panel's Combo button: the codes of a combination item, its unique and result left as they are.
RecordEdit ComboPreparationRecipe();

inline constexpr std::array<std::string_view, 4> kEarGraphics = {
    QT_TRANSLATE_NOOP("qm::EarDialog", "Player Ear With STEEL EarRing"),
    QT_TRANSLATE_NOOP("qm::EarDialog", "Player Ear Without EarRing"),
    QT_TRANSLATE_NOOP("qm::EarDialog", "Player Ear With GOLD EarRing"),
    QT_TRANSLATE_NOOP("qm::EarDialog", "HELLRAISER Gold Orb")};
inline constexpr int kEarFirstPicture = 19;
inline constexpr std::size_t kEarNameLength = 16;
inline constexpr std::string_view kEarPrefix = "Ear of ";

int EarInitialGraphic(int graphicEntry);
// The panel's original name without "Ear of ", at most 16 bytes.
std::string EarInitialName(std::string_view originalItemName);
int EarInitialLevel(std::int64_t originalItemGold);
// name: Windows-1252 bytes as typed in the dialog.
RecordEdit EarRecipe(std::string_view name, int earGraphic, int level);

inline constexpr int kGoldMin = 1;
inline constexpr int kGoldMax = 5000;
int ClampGoldAmount(std::int64_t amount);
// The pile picture for an amount: small up to 1000, medium up to 2499, large from 2500.
int GoldPictureCode(int amount);
RecordEdit GoldRecipe(int amount, const RandomDraw& random);

} // namespace qm
