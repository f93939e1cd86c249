// The English words of the core's messages.
#include "words/message_words.h"

#include "model/cp1252.h"
#include "model/translation_mark.h"

#include <array>

namespace qm {

namespace {

// Turns message ids and their arguments into English text, and turns failed saves into such
// messages. Each id has one row in a constant table, found by using the id as the index, so the
// order of rows is checked while compiling. EnglishWords is the centre: it words the arguments by
// calling itself, takes the row's template, converts it from UTF-8 to Windows-1252 and has
// FillTemplate put the worded arguments in. The functions after it go the other way, from an error
// or a save's outcome to a Message, which stays unworded until someone asks for its text.
struct Words {
    // Repeats the row's own index. Lookups never read it; it is there so that WordsInIdOrder can
    // compare each row with its position.
    MessageId id;
    // UTF-8, with %1, %2 and so on where the arguments go. It views a string literal, so it stays
    // valid for the whole run of the program. QT_TRANSLATE_NOOP yields the literal unchanged and
    // marks it for Qt's translation tools under the context "Message"; a changed wording is
    // therefore a new source text to the translations, which have to be brought up to date with
    // it.
    std::string_view text;
};

// Sized by hand: deducing the size of so long a list exceeds some compilers' limits.
constexpr std::array<Words, static_cast<std::size_t>(MessageId::Count)> kWords = {{
    Words{MessageId::None, ""},
    Words{MessageId::Value, ""},
    Words{MessageId::List, ""},
    Words{MessageId::FieldName, ""},
    Words{MessageId::Label, ""},
    Words{MessageId::FindingLine, QT_TRANSLATE_NOOP("Message", "%1 %2: the game allows %3 (%4)")},
    Words{MessageId::FindingLineNoWhy, QT_TRANSLATE_NOOP("Message", "%1 %2: the game allows %3")},
    Words{MessageId::FindingLineSaid, QT_TRANSLATE_NOOP("Message", "%1 %2: %3")},
    Words{MessageId::LabelMaximum, QT_TRANSLATE_NOOP("Message", "%1 (maximum)")},
    Words{MessageId::NoAbilityBits, QT_TRANSLATE_NOOP("Message", "none")},
    Words{MessageId::AbilityBit, QT_TRANSLATE_NOOP("Message", "bit %1")},
    Words{
        MessageId::OneOfTheGamesItems,
        QT_TRANSLATE_NOOP("Message", "one of the game's items: 0..155 but not 35..47")},
    Words{MessageId::AtMostField, QT_TRANSLATE_NOOP("Message", "at most %1 %2")},
    Words{MessageId::AtLeast, QT_TRANSLATE_NOOP("Message", "at least %1")},
    Words{MessageId::AtMost, QT_TRANSLATE_NOOP("Message", "at most %1")},
    Words{MessageId::AffixLevels, QT_TRANSLATE_NOOP("Message", "affixes of level %1..%2")},
    Words{
        MessageId::ItemLevelTakes, QT_TRANSLATE_NOOP(
                                       "Message", "%1 has level %2; an item of level %3 takes affixes from "
                                                  "half its level (at most 25) up to its level"
                                   )},
    Words{
        MessageId::WirtLevelTakes, QT_TRANSLATE_NOOP(
                                       "Message", "%1 has level %2; Wirt's items of level %3 take affixes "
                                                  "from their level (at most 25) up to twice it"
                                   )},
    Words{
        MessageId::NoSourceAbove,
        QT_TRANSLATE_NOOP(
            "Message", "monsters drop items up to level 34 (unique monsters' level and 4), shops sell less"
        )},
    Words{
        MessageId::WirtSellsUpTo,
        QT_TRANSLATE_NOOP("Message", "Wirt sells items of the character's level, which stops at 50")},
    Words{MessageId::QualityCodes, QT_TRANSLATE_NOOP("Message", "0 normal, 1 magic, 2 unique")},
    Words{MessageId::ClassCodeIs, QT_TRANSLATE_NOOP("Message", "class code %1")},
    Words{MessageId::MagicOrUnique, QT_TRANSLATE_NOOP("Message", "magic or unique")},
    Words{MessageId::SpellsOnBase, QT_TRANSLATE_NOOP("Message", "spells the game puts on a %1")},
    Words{MessageId::ASpell, QT_TRANSLATE_NOOP("Message", "a spell")},
    Words{MessageId::AsStartingItem, QT_TRANSLATE_NOOP("Message", "as a starting or quest item")},
    Words{MessageId::NotZero, QT_TRANSLATE_NOOP("Message", "a value other than 0")},
    Words{MessageId::ItemsOfLevel, QT_TRANSLATE_NOOP("Message", "items of level %1")},
    Words{MessageId::PrefixEffectCode, QT_TRANSLATE_NOOP("Message", "an effect code of a prefix")},
    Words{MessageId::SuffixEffectCode, QT_TRANSLATE_NOOP("Message", "an effect code of a suffix")},
    Words{
        MessageId::MagicCarriesAffix,
        QT_TRANSLATE_NOOP("Message", "a magic item carries a prefix or a suffix")},
    Words{MessageId::AffixesOnBase, QT_TRANSLATE_NOOP("Message", "affixes the game puts on a %1")},
    Words{
        MessageId::NoEvilAfterGood,
        QT_TRANSLATE_NOOP("Message", "no evil suffix after a good prefix, and no good after an evil one")},
    Words{MessageId::EmptyClassCode, QT_TRANSLATE_NOOP("Message", "class code %1 is an empty entry")},
    Words{MessageId::BaseListEnds, QT_TRANSLATE_NOOP("Message", "the base item list ends at 155")},
    Words{MessageId::GamesPictures, QT_TRANSLATE_NOOP("Message", "the game's item pictures")},
    Words{
        MessageId::SignedByteRequirement,
        QT_TRANSLATE_NOOP("Message", "the game keeps this requirement in a signed byte")},
    Words{MessageId::GamesSpellList, QT_TRANSLATE_NOOP("Message", "the game's spell list")},
    Words{MessageId::EarByClass, QT_TRANSLATE_NOOP("Message", "an ear is drawn by the player's class")},
    Words{
        MessageId::UniqueFromSeed,
        QT_TRANSLATE_NOOP("Message", "the game rebuilds the unique whose code the seed holds")},
    Words{MessageId::StartingEquipment, QT_TRANSLATE_NOOP("Message", "0 marks starting equipment")},
    Words{MessageId::UniqueList, QT_TRANSLATE_NOOP("Message", "the unique list")},
    Words{MessageId::UniqueRow, QT_TRANSLATE_NOOP("Message", "unique %1 (code %2)")},
    Words{MessageId::UniqueHasLevel, QT_TRANSLATE_NOOP("Message", "unique %1 has level %2")},
    Words{
        MessageId::JewelryCarriesPowers,
        QT_TRANSLATE_NOOP("Message", "rings and amulets always carry powers")},
    Words{MessageId::NoSuchStaff, QT_TRANSLATE_NOOP("Message", "no staff of %1 is ever made")},
    Words{MessageId::NoSuchBook, QT_TRANSLATE_NOOP("Message", "no book of %1 is ever made")},
    Words{MessageId::BookTeachesOne, QT_TRANSLATE_NOOP("Message", "every book teaches one")},
    Words{MessageId::BaseRow, QT_TRANSLATE_NOOP("Message", "base item %1 (class code %2)")},
    Words{MessageId::DropsFromLevel, QT_TRANSLATE_NOOP("Message", "%1 drops from item level %2")},
    Words{
        MessageId::SpellNeedsLevel,
        QT_TRANSLATE_NOOP("Message", "spell %1 needs spell level %2, half the item level")},
    Words{MessageId::PrefixRow, QT_TRANSLATE_NOOP("Message", "prefix %1")},
    Words{MessageId::SuffixRow, QT_TRANSLATE_NOOP("Message", "suffix of %1")},
    Words{MessageId::SpellRow, QT_TRANSLATE_NOOP("Message", "spell %1")},
    Words{MessageId::GoldPileHolds, QT_TRANSLATE_NOOP("Message", "a pile of gold holds at most %1")},
    Words{
        MessageId::GoldPictureByAmount,
        QT_TRANSLATE_NOOP("Message", "gold is drawn by amount: 4 up to 1000, 5 up to 2499, 6 from 2500")},
    Words{
        MessageId::PrefixEffectByte, QT_TRANSLATE_NOOP("Message", "byte 332 holds the game's prefix effect")},
    Words{
        MessageId::SuffixEffectByte, QT_TRANSLATE_NOOP("Message", "byte 333 holds the game's suffix effect")},
    Words{MessageId::AffixTables, QT_TRANSLATE_NOOP("Message", "the affix tables")},
    Words{MessageId::AppearsOnOtherKinds, QT_TRANSLATE_NOOP("Message", "%1 appears on other kinds")},
    Words{MessageId::HasLevel, QT_TRANSLATE_NOOP("Message", "%1 has level %2")},
    Words{
        MessageId::OnlyWirtSells,
        QT_TRANSLATE_NOOP(
            "Message", "%1 has level %2; monsters drop items up to level 34, so only Wirt sells it"
        )},
    Words{
        MessageId::WirtSellsNoStaves,
        QT_TRANSLATE_NOOP(
            "Message", "%1 has level %2; monsters drop items up to level 34 and Wirt sells no staves"
        )},
    Words{MessageId::PrefixAndSuffix, QT_TRANSLATE_NOOP("Message", "prefix %1 and suffix of %2")},
    Words{MessageId::ControlCodeLevel, QT_TRANSLATE_NOOP("Message", "%1 (item level %2)")},
    Words{MessageId::ControlCodeLevelBits, QT_TRANSLATE_NOOP("Message", "%1 (item level %2 with %3)")},
    Words{MessageId::GoodOnlyBit, QT_TRANSLATE_NOOP("Message", "the good-affixes bit")},
    Words{MessageId::UniqueMonsterBit, QT_TRANSLATE_NOOP("Message", "the unique-monster bit")},
    Words{MessageId::DropBit, QT_TRANSLATE_NOOP("Message", "the monster-drop bit")},
    Words{MessageId::UniqueBit, QT_TRANSLATE_NOOP("Message", "the unique bit")},
    Words{MessageId::GriswoldBit, QT_TRANSLATE_NOOP("Message", "Griswold's bit")},
    Words{MessageId::GriswoldPremiumBit, QT_TRANSLATE_NOOP("Message", "Griswold's premium bit")},
    Words{MessageId::WirtBit, QT_TRANSLATE_NOOP("Message", "Wirt's bit")},
    Words{MessageId::AdriaBit, QT_TRANSLATE_NOOP("Message", "Adria's bit")},
    Words{MessageId::PepinBit, QT_TRANSLATE_NOOP("Message", "Pepin's bit")},
    Words{MessageId::PregeneratedBit, QT_TRANSLATE_NOOP("Message", "the pre-generated bit")},
    Words{
        MessageId::WornFromMaximum,
        QT_TRANSLATE_NOOP("Message", "an item wears down from its maximum durability")},
    Words{
        MessageId::DamageDrawnBetween,
        QT_TRANSLATE_NOOP("Message", "a hit's damage is drawn from the minimum up to the maximum")},
    Words{
        MessageId::ChargesUsedFromMaximum,
        QT_TRANSLATE_NOOP("Message", "a staff's charges are used up from its maximum")},
    Words{MessageId::FormatHoldsQuality, QT_TRANSLATE_NOOP("Message", "Format holds the item's quality")},
    Words{
        MessageId::FourByteField, QT_TRANSLATE_NOOP("Message", "the game reads bytes %1..%2 as one number")},
    Words{MessageId::UpperBytesZero, QT_TRANSLATE_NOOP("Message", "%1 with bytes %2..%3 zero")},
    Words{MessageId::SlotHoldsNot, QT_TRANSLATE_NOOP("Message", "%1 does not hold a %2; it goes in: %3")},
    Words{MessageId::TheBelt, QT_TRANSLATE_NOOP("Message", "the belt")},
    Words{MessageId::TheInventory, QT_TRANSLATE_NOOP("Message", "the inventory")},
    Words{MessageId::CellsOfPicture, QT_TRANSLATE_NOOP("Message", "%1 (%2x%3 cells)")},
    Words{
        MessageId::CellsTheGridGives,
        QT_TRANSLATE_NOOP("Message", "the %1x%2 cells the inventory grid gives it")},
    Words{MessageId::OtherHandEmpty, QT_TRANSLATE_NOOP("Message", "the other hand empty")},
    Words{MessageId::TakesBothHands, QT_TRANSLATE_NOOP("Message", "%1 takes both hands")},
    Words{
        MessageId::QuestItemOnly,
        QT_TRANSLATE_NOOP("Message", "%1 is a quest item, which the game makes only through its quest")},
    Words{
        MessageId::StartingItemOnly,
        QT_TRANSLATE_NOOP("Message", "%1 is a starting item, which the game never drops or sells")},
    Words{
        MessageId::SpellLevelOneByte,
        QT_TRANSLATE_NOOP(
            "Message", "the game keeps the bonus in byte 304 and a flag of its own in byte 305"
        )},
    Words{
        MessageId::NotACharacterFile,
        QT_TRANSLATE_NOOP("Message", "%1 bytes, not a character file of 21064")},
    Words{
        MessageId::NotARegularFile,
        QT_TRANSLATE_NOOP("Message", "not a file that can be read (a folder, pipe or device)")},
    Words{
        MessageId::InventoryTakesNoSlot,
        QT_TRANSLATE_NOOP(
            "Message", "an item goes into the inventory at its first free place: give no slot"
        )},
    Words{MessageId::SlotHolds, QT_TRANSLATE_NOOP("Message", "%1 holds an item already")},
    Words{MessageId::InventoryFull, QT_TRANSLATE_NOOP("Message", "the inventory holds 40 records already")},
    Words{
        MessageId::NoRoomInInventory,
        QT_TRANSLATE_NOOP("Message", "the inventory has no free place of %1x%2 cells")},
    Words{MessageId::FileNotFound, QT_TRANSLATE_NOOP("Message", "File not found.")},
    Words{MessageId::InvalidFilename, QT_TRANSLATE_NOOP("Message", "Invalid filename.")},
    Words{MessageId::TooManyOpenFiles, QT_TRANSLATE_NOOP("Message", "Too many open files.")},
    Words{MessageId::FileAccessDenied, QT_TRANSLATE_NOOP("Message", "File access denied.")},
    Words{MessageId::ReadBeyondEnd, QT_TRANSLATE_NOOP("Message", "Read beyond end of file.")},
    Words{MessageId::DiskFull, QT_TRANSLATE_NOOP("Message", "Disk full.")},
    Words{
        MessageId::FileInUse,
        QT_TRANSLATE_NOOP("Message", "The file is in use by another program; it was left as it was.")},
    Words{MessageId::IoErrorCode, QT_TRANSLATE_NOOP("Message", "I/O error %1.")},
    Words{
        MessageId::SaveLocked,
        QT_TRANSLATE_NOOP(
            "Message", "is being changed by another program for more than %1 seconds: nothing is written"
        )},
    Words{MessageId::BackupFailed, QT_TRANSLATE_NOOP("Message", "%1 The backup failed: nothing is written")},
    Words{
        MessageId::FolderMissing,
        QT_TRANSLATE_NOOP("Message", "is not an existing folder: nothing is written")},
    Words{MessageId::Joined, ""},
    Words{MessageId::GoldCoins, QT_TRANSLATE_NOOP("Message", "Gold: %1 coins")},
    Words{MessageId::MagicItem, QT_TRANSLATE_NOOP("Message", "Magic item")},
    Words{MessageId::UniqueItem, QT_TRANSLATE_NOOP("Message", "Unique item")},
    Words{
        MessageId::UnknownQuality, QT_TRANSLATE_NOOP("Message", "Quality code %1 (not one the game knows)")},
    Words{MessageId::NotIdentified, QT_TRANSLATE_NOOP("Message", "Not identified")},
    Words{MessageId::DamageLine, QT_TRANSLATE_NOOP("Message", "Damage: %1")},
    Words{MessageId::ArmorLine, QT_TRANSLATE_NOOP("Message", "Armor: %1")},
    Words{MessageId::Indestructible, QT_TRANSLATE_NOOP("Message", "Indestructible")},
    Words{MessageId::DurabilityLine, QT_TRANSLATE_NOOP("Message", "Durability: %1/%2")},
    Words{MessageId::AboveMaximum, QT_TRANSLATE_NOOP("Message", " (impossible: above its maximum)")},
    Words{MessageId::SpellLine, QT_TRANSLATE_NOOP("Message", "Spell: %1")},
    Words{
        MessageId::UnknownSpell, QT_TRANSLATE_NOOP("Message", "Spell code %1 (not a spell the game knows)")},
    Words{MessageId::ChargesPart, QT_TRANSLATE_NOOP("Message", ", charges %1/%2")},
    Words{MessageId::RequiredLine, QT_TRANSLATE_NOOP("Message", "Required: %1")},
    Words{MessageId::RequiredStrength, QT_TRANSLATE_NOOP("Message", "Str %1")},
    Words{MessageId::RequiredMagic, QT_TRANSLATE_NOOP("Message", "Mag %1")},
    Words{MessageId::RequiredDexterity, QT_TRANSLATE_NOOP("Message", "Dex %1")},
    Words{MessageId::BonusToHit, QT_TRANSLATE_NOOP("Message", "%1% chance to hit")},
    Words{MessageId::BonusDamagePercent, QT_TRANSLATE_NOOP("Message", "%1% damage")},
    Words{MessageId::BonusArmorPercent, QT_TRANSLATE_NOOP("Message", "%1% armor")},
    Words{MessageId::BonusDamage, QT_TRANSLATE_NOOP("Message", "%1 damage")},
    Words{MessageId::BonusStrength, QT_TRANSLATE_NOOP("Message", "%1 to strength")},
    Words{MessageId::BonusMagic, QT_TRANSLATE_NOOP("Message", "%1 to magic")},
    Words{MessageId::BonusDexterity, QT_TRANSLATE_NOOP("Message", "%1 to dexterity")},
    Words{MessageId::BonusVitality, QT_TRANSLATE_NOOP("Message", "%1 to vitality")},
    Words{MessageId::ResistFire, QT_TRANSLATE_NOOP("Message", "Resist fire: %1%")},
    Words{MessageId::ResistLightning, QT_TRANSLATE_NOOP("Message", "Resist lightning: %1%")},
    Words{MessageId::ResistMagic, QT_TRANSLATE_NOOP("Message", "Resist magic: %1%")},
    Words{MessageId::BonusMana, QT_TRANSLATE_NOOP("Message", "%1 to mana")},
    Words{MessageId::BonusLife, QT_TRANSLATE_NOOP("Message", "%1 to life")},
    Words{MessageId::DamageFromEnemies, QT_TRANSLATE_NOOP("Message", "%1 damage from enemies")},
    Words{MessageId::LightRadiusPercent, QT_TRANSLATE_NOOP("Message", "%1% light radius")},
    Words{MessageId::SpellLevels, QT_TRANSLATE_NOOP("Message", "%1 to spell levels")},
    Words{MessageId::OutsideTheEditor, QT_TRANSLATE_NOOP("Message", " (outside the editor's %1..%2)")},
    Words{MessageId::FireDamageLine, QT_TRANSLATE_NOOP("Message", "Fire damage: %1")},
    Words{MessageId::LightningDamageLine, QT_TRANSLATE_NOOP("Message", "Lightning damage: %1")},
    Words{
        MessageId::MinimumAboveMaximum, QT_TRANSLATE_NOOP("Message", " (impossible: minimum above maximum)")},
    Words{MessageId::Negative, QT_TRANSLATE_NOOP("Message", " (impossible: negative)")},
    Words{MessageId::UnknownPower, QT_TRANSLATE_NOOP("Message", "Unknown power (ability bit %1)")},
    Words{MessageId::AbilitySeesInTheDark, QT_TRANSLATE_NOOP("Message", "Sees in the dark")},
    Words{MessageId::AbilityStealsLifeAtRandom, QT_TRANSLATE_NOOP("Message", "Steals life at random")},
    Words{MessageId::AbilityRandomSpeedArrows, QT_TRANSLATE_NOOP("Message", "Arrows of random speed")},
    Words{MessageId::AbilityBurningArrows, QT_TRANSLATE_NOOP("Message", "Fires burning arrows")},
    Words{MessageId::AbilityFireDamage, QT_TRANSLATE_NOOP("Message", "Adds fire damage")},
    Words{MessageId::AbilityLightningDamage, QT_TRANSLATE_NOOP("Message", "Adds lightning damage")},
    Words{MessageId::AbilityLosesLife, QT_TRANSLATE_NOOP("Message", "Constantly loses life")},
    Words{MessageId::AbilityKnockback, QT_TRANSLATE_NOOP("Message", "Knocks the target back")},
    Words{MessageId::AbilitySteals3Mana, QT_TRANSLATE_NOOP("Message", "Steals 3% mana")},
    Words{MessageId::AbilitySteals5Mana, QT_TRANSLATE_NOOP("Message", "Steals 5% mana")},
    Words{MessageId::AbilitySteals3Life, QT_TRANSLATE_NOOP("Message", "Steals 3% life")},
    Words{MessageId::AbilitySteals5Life, QT_TRANSLATE_NOOP("Message", "Steals 5% life")},
    Words{MessageId::AbilityQuickAttack, QT_TRANSLATE_NOOP("Message", "Quick attack")},
    Words{MessageId::AbilityFastAttack, QT_TRANSLATE_NOOP("Message", "Fast attack")},
    Words{MessageId::AbilityFasterAttack, QT_TRANSLATE_NOOP("Message", "Faster attack")},
    Words{MessageId::AbilityFastestAttack, QT_TRANSLATE_NOOP("Message", "Fastest attack")},
    Words{MessageId::AbilityFastHitRecovery, QT_TRANSLATE_NOOP("Message", "Fast hit recovery")},
    Words{MessageId::AbilityFasterHitRecovery, QT_TRANSLATE_NOOP("Message", "Faster hit recovery")},
    Words{MessageId::AbilityFastestHitRecovery, QT_TRANSLATE_NOOP("Message", "Fastest hit recovery")},
    Words{MessageId::AbilityFastBlock, QT_TRANSLATE_NOOP("Message", "Fast block")},
    Words{MessageId::AbilityLightningArrows, QT_TRANSLATE_NOOP("Message", "Fires lightning arrows")},
    Words{MessageId::AbilityThorns, QT_TRANSLATE_NOOP("Message", "Attacker takes 1-3 damage")},
    Words{MessageId::AbilityLosesAllMana, QT_TRANSLATE_NOOP("Message", "Loses all mana")},
    Words{MessageId::AbilityAbsorbsTrapDamage, QT_TRANSLATE_NOOP("Message", "Absorbs half of trap damage")},
    Words{MessageId::AbilityDemonDamage, QT_TRANSLATE_NOOP("Message", "+200% damage to demons")},
    Words{MessageId::AbilityZeroResistances, QT_TRANSLATE_NOOP("Message", "All resistances are 0%")},
    Words{MessageId::IdentityLine, QT_TRANSLATE_NOOP("Message", "%1 — %2")},
    Words{MessageId::ClassCodeName, QT_TRANSLATE_NOOP("Message", "Class code %1")},
    Words{MessageId::NotAGameItem, QT_TRANSLATE_NOOP("Message", "not an item of the game")},
    Words{MessageId::GoldName, QT_TRANSLATE_NOOP("Message", "Gold")},
    Words{MessageId::APileOfGold, QT_TRANSLATE_NOOP("Message", "a pile of gold")},
    Words{MessageId::APlayersEar, QT_TRANSLATE_NOOP("Message", "a player's ear")},
    Words{
        MessageId::ACodedEar,
        QT_TRANSLATE_NOOP("Message", "an ear carrying one of the editor's coded items")},
    Words{MessageId::UniqueCodeName, QT_TRANSLATE_NOOP("Message", "Unique code %1")},
    Words{MessageId::CombinationOn, QT_TRANSLATE_NOOP("Message", "combination item on %1")},
    Words{MessageId::NormalItemOfLevel, QT_TRANSLATE_NOOP("Message", "normal %1, item level %2")},
    Words{MessageId::MagicItemOfLevel, QT_TRANSLATE_NOOP("Message", "magic %1, item level %2")},
    Words{MessageId::UniqueItemOfLevel, QT_TRANSLATE_NOOP("Message", "unique %1, item level %2")},
    Words{MessageId::QualityItemOfLevel, QT_TRANSLATE_NOOP("Message", "quality %1 %2, item level %3")},
    Words{MessageId::NamedAs, QT_TRANSLATE_NOOP("Message", "Named \"%1\"")},
    Words{MessageId::NotUpgradable, QT_TRANSLATE_NOOP("Message", "Only weapons and armor can be upgraded.")},
    Words{
        MessageId::UpgradeProbablyWorks,
        QT_TRANSLATE_NOOP(
            "Message",
            "Probably works :). Until you re-enter a game,\ryou don't know if the upgrade works. Good Luck!"
        )},
    Words{
        MessageId::UpgradePerhapsNot, QT_TRANSLATE_NOOP(
                                          "Message", "Perhaps don't works :(. Until you re-enter a "
                                                     "game,\ryou don't know if the upgrade works. Good Luck!"
                                      )},
    Words{
        MessageId::CodedEarRefused,
        QT_TRANSLATE_NOOP(
            "Message", "This coded ear cannot be made: its %1 %2 has no code letter, so the item could not "
                       "be read back.\rChoose other values. Nothing was changed."
        )},
    Words{MessageId::PictureCodePart, QT_TRANSLATE_NOOP("Message", "picture code")},
    Words{MessageId::PrimaryCodePart, QT_TRANSLATE_NOOP("Message", "primary code")},
    Words{MessageId::SecondaryCodePart, QT_TRANSLATE_NOOP("Message", "secondary code")},
    Words{MessageId::CheckValuePart, QT_TRANSLATE_NOOP("Message", "check value")},
    Words{
        MessageId::NotMadeHere,
        QT_TRANSLATE_NOOP("Message", "Class code %1 is not an item the game makes here.")},
    Words{MessageId::LevelOutOfRange, QT_TRANSLATE_NOOP("Message", "The item level must lie in 1..63.")},
    Words{
        MessageId::ChoicesNeedLevel,
        QT_TRANSLATE_NOOP("Message", "The choices need an item level of at least %1.")},
    Words{
        MessageId::AffixOutsideWindow,
        QT_TRANSLATE_NOOP(
            "Message",
            "%1 (level %2) never comes on an item of level %3: the game gives it affixes of level %4..%5."
        )},
    Words{
        MessageId::UniqueTakesNoSpell,
        QT_TRANSLATE_NOOP("Message", "A unique item carries only the spell its powers give it.")},
    Words{
        MessageId::LevelNoSourceMakes,
        QT_TRANSLATE_NOOP("Message", "No source of the game makes such an item above level %1.")},
    Words{
        MessageId::NoSuchSpellOn,
        QT_TRANSLATE_NOOP("Message", "The game puts no such spell on a %1 of that level.")},
    Words{
        MessageId::NoChosenSpell, QT_TRANSLATE_NOOP("Message", "A %1 carries no spell of its own choosing.")},
    Words{MessageId::BooksAreNormal, QT_TRANSLATE_NOOP("Message", "Books are never magic or unique.")},
    Words{
        MessageId::NormalHasNoPowers,
        QT_TRANSLATE_NOOP("Message", "A normal item has no affixes and no unique powers.")},
    Words{
        MessageId::StaffWithSpellIsMagic,
        QT_TRANSLATE_NOOP("Message", "A staff with a spell is a magic item.")},
    Words{
        MessageId::JewelryNeedsPowers,
        QT_TRANSLATE_NOOP("Message", "Rings and amulets always carry affixes or unique powers.")},
    Words{MessageId::MagicHasNoUnique, QT_TRANSLATE_NOOP("Message", "A magic item has no unique powers.")},
    Words{
        MessageId::MagicNeedsAffix, QT_TRANSLATE_NOOP("Message", "A magic item needs a prefix or a suffix.")},
    Words{
        MessageId::PrefixNeverOn,
        QT_TRANSLATE_NOOP("Message", "The game never puts %1 on a %2 of that level.")},
    Words{
        MessageId::SuffixNeverOn, QT_TRANSLATE_NOOP("Message", "The game never puts \"of %1\" on this %2.")},
    Words{
        MessageId::SuffixNeverOnWith,
        QT_TRANSLATE_NOOP("Message", "The game never puts \"of %1\" on this %2 with %3.")},
    Words{MessageId::UniqueHasNoAffixes, QT_TRANSLATE_NOOP("Message", "A unique item has no affixes.")},
    Words{MessageId::ChooseTheUnique, QT_TRANSLATE_NOOP("Message", "Choose the unique item.")},
    Words{MessageId::UniqueNeverOn, QT_TRANSLATE_NOOP("Message", "%1 is never made on a %2 of that level.")},
    Words{MessageId::HelmTitle, QT_TRANSLATE_NOOP("Message", "Helm")},
    Words{MessageId::LeftRingTitle, QT_TRANSLATE_NOOP("Message", "Left Ring")},
    Words{MessageId::RightRingTitle, QT_TRANSLATE_NOOP("Message", "Right Ring")},
    Words{MessageId::AmuletTitle, QT_TRANSLATE_NOOP("Message", "Amulet")},
    Words{MessageId::WeaponTitle, QT_TRANSLATE_NOOP("Message", "Weapon")},
    Words{MessageId::ShieldTitle, QT_TRANSLATE_NOOP("Message", "Shield")},
    Words{MessageId::ArmorTitle, QT_TRANSLATE_NOOP("Message", "Armor")},
    Words{MessageId::InventoryTitle, QT_TRANSLATE_NOOP("Message", "Inventory %1")},
    Words{MessageId::BeltTitle, QT_TRANSLATE_NOOP("Message", "Belt %1")},
    Words{MessageId::ArchiveUnreadable, QT_TRANSLATE_NOOP("Message", "cannot be read")},
    Words{MessageId::ArchiveEmpty, QT_TRANSLATE_NOOP("Message", "is empty")},
    Words{
        MessageId::ArchiveNotTheGames,
        QT_TRANSLATE_NOOP("Message", "is damaged or is not the game's archive")},
    Words{MessageId::ArchiveOtherFormat, QT_TRANSLATE_NOOP("Message", "is not in the game's archive format")},
    Words{
        MessageId::ArchiveSectorSize,
        QT_TRANSLATE_NOOP("Message", "is damaged: its sector size is out of range")},
    Words{
        MessageId::ArchiveTableSizes,
        QT_TRANSLATE_NOOP("Message", "is damaged: its tables are of an impossible size")},
    Words{
        MessageId::ArchiveTablesOutside,
        QT_TRANSLATE_NOOP("Message", "is damaged: its tables lie outside the file")},
    Words{
        MessageId::ArchiveNamesMissingFiles,
        QT_TRANSLATE_NOOP("Message", "is damaged: its hash table names files it does not hold")},
    Words{
        MessageId::ArchiveFileOutside,
        QT_TRANSLATE_NOOP("Message", "is damaged: a file in it lies outside it")},
    Words{
        MessageId::ArchiveFileSize,
        QT_TRANSLATE_NOOP("Message", "is damaged: a file in it does not fit its stored size")},
    Words{
        MessageId::ArchiveSectorTable,
        QT_TRANSLATE_NOOP("Message", "is damaged: a file in it has a sector table that does not fit it")},
    Words{
        MessageId::ItemPicturesDoNotUnpack,
        QT_TRANSLATE_NOOP("Message", "is damaged: its item pictures do not unpack")},
    Words{MessageId::NoItemPictures, QT_TRANSLATE_NOOP("Message", "holds no item pictures")},
    Words{
        MessageId::TownPaletteDoesNotUnpack,
        QT_TRANSLATE_NOOP("Message", "is damaged: its town palette does not unpack")},
    Words{MessageId::NoTownPalette, QT_TRANSLATE_NOOP("Message", "holds no town palette")},
    Words{
        MessageId::ItemPicturesDoNotDecode,
        QT_TRANSLATE_NOOP("Message", "holds item pictures that do not decode")},
    Words{
        MessageId::ReaderStopped,
        QT_TRANSLATE_NOOP("Message", "is damaged: reading it stopped the picture reader")},
    Words{
        MessageId::ReaderNoAnswer,
        QT_TRANSLATE_NOOP("Message", "is damaged: the picture reader gave no usable answer")},
    Words{
        MessageId::ReaderDoesNotStart,
        QT_TRANSLATE_NOOP(
            "Message", "cannot be read: the picture reader (quillmarrow-pictures) does not start"
        )},
    Words{MessageId::ReadNotInTime, QT_TRANSLATE_NOOP("Message", "could not be read in time")},
    Words{
        MessageId::CornerOfSeveralCells,
        QT_TRANSLATE_NOOP("Message", "The grid names it as the corner of %1 cells.")},
    Words{
        MessageId::PictureTakesOtherCells,
        QT_TRANSLATE_NOOP("Message", "Its picture takes %1x%2 cells; the grid gives it %3x%4.")},
    Words{
        MessageId::CellsAwaySayTheyHoldIt,
        QT_TRANSLATE_NOOP("Message", "Cells away from its corner say they hold it.")},
    Words{MessageId::NotInInventory, QT_TRANSLATE_NOOP("Message", "Not in Inventory")},
    Words{MessageId::GridPlace, QT_TRANSLATE_NOOP("Message", "Row %1, Object %2")},
    Words{MessageId::OldGhostItem, QT_TRANSLATE_NOOP("Message", "OLD GHOST item")},
    Words{MessageId::OldGhostMark, QT_TRANSLATE_NOOP("Message", "(old ghost)")},
    Words{MessageId::RollArmor, QT_TRANSLATE_NOOP("Message", "Armor")},
    Words{MessageId::RollCharges, QT_TRANSLATE_NOOP("Message", "Charges of %1")},
    Words{MessageId::RollOfAffix, QT_TRANSLATE_NOOP("Message", "%1: %2")},
    Words{MessageId::RollToHitOfAffix, QT_TRANSLATE_NOOP("Message", "%1: chance to hit (%)")},

    Words{MessageId::SeverityError, QT_TRANSLATE_NOOP("Message", "error")},
    Words{MessageId::SeverityWarning, QT_TRANSLATE_NOOP("Message", "warning")},
    Words{MessageId::SeverityNote, QT_TRANSLATE_NOOP("Message", "note")},
    Words{MessageId::WithSeverity, QT_TRANSLATE_NOOP("Message", "%1: %2")},
    Words{
        MessageId::SaveLayout,
        QT_TRANSLATE_NOOP("Message", "is not laid out as the game lays out its saves: %1 is %2, the game writes %3")},
    Words{
        MessageId::SaveFileStoredOtherwise,
        QT_TRANSLATE_NOOP("Message", "is not laid out as the game lays out its saves: its file %1 is stored otherwise")},
    Words{MessageId::SaveFileDoesNotUnpack, QT_TRANSLATE_NOOP("Message", "is damaged: its file %1 does not unpack")},
    Words{MessageId::SaveFileChecksum, QT_TRANSLATE_NOOP("Message", "is damaged: its file %1 fails its checksum")},
    Words{MessageId::SaveFileValue, QT_TRANSLATE_NOOP("Message", "is damaged: in its file %1, %2 is %3")},
    Words{
        MessageId::StashNewerVersion,
        QT_TRANSLATE_NOOP("Message", "holds a stash of version %1, newer than the editor knows")},
    Words{
        MessageId::NotAGameSave,
        QT_TRANSLATE_NOOP("Message", "is no save of the game by its name (single_N.sv, multi_N.sv, stash.sv, ...)")},
    Words{MessageId::HellfireSave, QT_TRANSLATE_NOOP("Message", "is a save of Hellfire, whose items the editor does not know")},
    Words{MessageId::SaveFileMissing, QT_TRANSLATE_NOOP("Message", "is damaged: it has no file %1")},
    Words{
        MessageId::EngineUnknownBase,
        QT_TRANSLATE_NOOP("Message", "the engine empties an item whose base item it does not know (class code %1)")},
    Words{
        MessageId::EngineUnknownUnique,
        QT_TRANSLATE_NOOP("Message", "the engine empties a unique item it does not know (unique code %1)")},
    Words{
        MessageId::EngineUnknownSpell,
        QT_TRANSLATE_NOOP("Message", "the engine empties a staff or book whose spell it does not know (spell %1)")},
    Words{
        MessageId::MultiplayerUnusable,
        QT_TRANSLATE_NOOP("Message", "the engine makes such items unusable in multiplayer: %1")},
    Words{MessageId::StashFull, QT_TRANSLATE_NOOP("Message", "the stash has no room for it")},
    Words{MessageId::StashGoldFull, QT_TRANSLATE_NOOP("Message", "the stash's gold would pass 2147483647")},
    Words{
        MessageId::HeroSaveReadOnly,
        QT_TRANSLATE_NOOP("Message", "is a hero's save: the editor reads heroes' saves but does not write them")},
    Words{MessageId::NoSuchSaveItem, QT_TRANSLATE_NOOP("Message", "the save no longer holds that item")},
    Words{
        MessageId::SaveIsNoCharacterFile,
        QT_TRANSLATE_NOOP("Message", "is a save of the game: a character is saved as a .CHA file, never over a save")},
    Words{MessageId::SeedMakes, QT_TRANSLATE_NOOP("Message", "the game makes %1 from this item's seed")},
    Words{MessageId::SourceMonster, QT_TRANSLATE_NOOP("Message", "a monster")},
    Words{MessageId::SourceUniqueMonster, QT_TRANSLATE_NOOP("Message", "a unique monster")},
    Words{MessageId::SourceGriswold, QT_TRANSLATE_NOOP("Message", "Griswold")},
    Words{MessageId::SourceGriswoldPremium, QT_TRANSLATE_NOOP("Message", "Griswold's premium items")},
    Words{MessageId::SourceWirt, QT_TRANSLATE_NOOP("Message", "Wirt")},
    Words{MessageId::SourceAdria, QT_TRANSLATE_NOOP("Message", "Adria")},
    Words{MessageId::SourcePepin, QT_TRANSLATE_NOOP("Message", "Pepin")},
    Words{MessageId::SeedNoBase, QT_TRANSLATE_NOOP("Message", "a %1 never comes from %2 at level %3")},
    Words{MessageId::SeedNoPowers, QT_TRANSLATE_NOOP("Message", "%1 gives no powers to a %2")},
    Words{
        MessageId::SeedNoAffix,
        QT_TRANSLATE_NOOP(
            "Message", "%1 (level %2) never comes on a %3 from %4 at level %5, which gives affixes of levels %6"
        )},
    Words{MessageId::SeedUniqueIsOther, QT_TRANSLATE_NOOP("Message", "at level %1 the game makes %2 on a %3, never %4")},
    Words{MessageId::NoUnique, QT_TRANSLATE_NOOP("Message", "no unique")},
    Words{MessageId::SeedNotFound, QT_TRANSLATE_NOOP("Message", "none of the %1 seeds tried makes such an item")},
    Words{MessageId::SeedSearchStopped, QT_TRANSLATE_NOOP("Message", "stopped after %1 seeds")},
}};

// Runs in the compiler alone, so the check costs the program nothing. It proves what
// MessageTemplate relies on: the row at index n is the row of the message whose id has the value
// n.
consteval bool WordsInIdOrder() {
    // The array takes its size from MessageId::Count, so a missing row does not make it shorter.
    // It leaves a value-initialized row at the end instead, and the loop below is what notices
    // that.
    if (kWords.size() != static_cast<std::size_t>(MessageId::Count)) return false;
    // Finds a row left out, doubled or moved. Without the row of Value, for example, List would
    // stand at index 1 while its id is 2, and the comparison fails there. Without the very last
    // row, the end of the array is filled with id 0, which does not match its index either.
    for (std::size_t i = 0; i < kWords.size(); ++i)
        if (static_cast<std::size_t>(kWords[i].id) != i) return false;
    // Reached when every id equals its index, which also means that the ids run from 0 to Count -
    // 1 without a gap.
    return true;
}
// A new message needs its id in the enumeration and its row here at the same position; doing one
// without the other stops the build at this line instead of showing users the words of a
// neighbouring message.
static_assert(WordsInIdOrder(), "one template for each message, in the order of their ids");

} // namespace

// Gives the template as it stands in the table: still UTF-8 and with its markers unfilled.
// EnglishWords converts and fills it; a caller that uses it directly has to do both itself. The
// view points to constant data and may be kept.
std::string_view MessageTemplate(MessageId id) {
    // There is no range check. The id has to be one of the real messages: Count, or a number cast
    // to MessageId from outside the enumeration, would read past the end of the table.
    return kWords[static_cast<std::size_t>(id)].text;
}

// Builds the text in one pass over the template, with values[0] standing for the first argument.
// It converts nothing, so the words and the values must already be in the same encoding;
// EnglishWords hands over both as Windows-1252.
std::string FillTemplate(std::string_view words, const std::vector<std::string>& values) {
    std::string out;
    // A guess that saves reallocations when the values are short. Longer values make the string
    // grow as usual, so the 16 is no limit.
    out.reserve(words.size() + 16);
    // WalkTemplate splits the words and calls back for each piece: the first function gets plain
    // text, the second the index of a value. Templates such as "%1% damage" also hold percent
    // signs that are meant to be printed, so looking for the sign alone would not be enough. The
    // number of values is passed along because the second function indexes the vector without a
    // check, so every index it is given must be below that number.
    WalkTemplate(
        words, values.size(), [&](std::string_view run) { out += run; },
        [&](std::size_t n) { out += values[n]; }
    );
    // Values are appended as they are and are not walked themselves. An item name that happens to
    // contain "%2" therefore shows up as "%2" and is not replaced by another argument.
    return out;
}

namespace {
// The templates are UTF-8; the words are Windows-1252, as every text of the core is.
std::string Cp1252Of(std::string_view utf8) {
    // Code points are collected first and encoded together at the end, because one character of
    // the input takes one to four bytes.
    std::u32string text;
    // The step is made in the body, since it depends on the first byte of each character.
    for (std::size_t i = 0; i < utf8.size();) {
        // Made unsigned before it is compared: where char is signed, bytes from 0x80 up would be
        // negative and would pass as ASCII in the next line.
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The first byte tells how many bytes the character has: below 0x80 one, below 0xE0 two,
        // below 0xF0 three, otherwise four. The input is taken to be valid UTF-8. Windows-1252
        // text with letters above 0x7F must not be passed in, for such a letter would be read as
        // the start of a longer sequence and would take the bytes behind it along.
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Removes the length marker from the first byte. The mask is 0x1F for two bytes, 0x0F for
        // three and 0x07 for four; an ASCII byte is its own code point and needs none.
        char32_t cp = length == 1 ? c : c & (0x3F >> (length - 1));
        // Each following byte adds its low six bits. The dash in the template of IdentityLine is
        // E2 80 94: the first byte leaves 2, the second makes it 0x80, the third 0x2014, the code
        // point of the em dash. The second condition keeps the reading inside the text when it
        // ends in the middle of a character.
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        // A character cut off by the end of the text is still added, with the bits that were
        // there.
        text.push_back(cp);
        // Goes on by the announced length even if fewer bytes were left. The index may then lie
        // beyond the end, which simply ends the loop.
        i += length;
    }
    // From here on each character is a Windows-1252 byte; the em dash, for one, is 0x97 in that
    // code page. The result must not go through this function a second time.
    return EncodeCp1252(text);
}
} // namespace

// Words a message in Windows-1252, calling itself for each argument, so messages may be nested as
// deeply as needed. Six ids are handled in the switch because they are built from the message's
// own text or by stringing arguments together; every other id goes through its template. A new id
// that is no template needs a case of its own here, and the default branch means that the compiler
// will not ask for it.
std::string EnglishWords(const Message& message) {
    // The text member is read for Value, FieldName and Label, the args member for the others
    // except None. What a message holds in the member its id does not use is left out of the words
    // without a sign.
    switch (message.id) {
    // No message gives no words, so callers can word a result without first asking whether there
    // was anything to say.
    case MessageId::None:
        return {};
    // Values and field names pass through byte for byte. Their text therefore has to be
    // Windows-1252 already, unlike that of a Label, which is converted below.
    case MessageId::Value:
    case MessageId::FieldName:
        return message.text;
    // The braces confine the string to this case; without them the later case labels would jump
    // over its initialization, which C++ does not allow. The same goes for Joined and List.
    case MessageId::Label: {
        // A copy, because the message is const and the colons at the end are cut off: "Gold:"
        // becomes "Gold", so that the label can stand inside a sentence. Colons further in stay,
        // and so does one with a space behind it. Cutting before the conversion does no harm, as
        // the byte of a colon never occurs inside a longer UTF-8 character.
        std::string label = message.text;
        while (!label.empty() && label.back() == ':') label.pop_back();
        // Label texts are read as UTF-8, like the templates. Putting a Windows-1252 text into a
        // Label instead of a Value would garble its accented letters.
        return Cp1252Of(label);
    }
    // Parts follow one another with nothing in between, so each brings its own spacing. That is
    // why templates such as ChargesPart and AboveMaximum begin with a comma or a space: an "Armor:
    // %1" filled with 5 and followed by Negative reads "Armor: 5 (impossible: negative)".
    case MessageId::Joined: {

        std::string out;
        // The order of the arguments is the order of the text. A part without words adds nothing
        // and leaves no gap.
        for (const Message& part : message.args) out += EnglishWords(part);
        return out;
    }
    // Like Joined, but with a comma and a space between the parts: "a", "b" and "c" become "a, b,
    // c". No parts at all give an empty text.
    case MessageId::List: {
        std::string out;
        for (const Message& part : message.args) {
            // Asks whether anything has been written yet, not whether this is the first part.
            // Parts without words at the start of the list therefore leave no comma in front of
            // the first real one.
            if (!out.empty()) out += ", ";
            out += EnglishWords(part);
        }
        return out;
    }
    // All messages that have a template are worded below the switch.
    default:
        break;
    }
    // The position in this vector is what a marker refers to, so there must be one entry for each
    // argument, in the same order. An argument that words to an empty text still takes its place;
    // dropping it would shift all the later ones.
    std::vector<std::string> values;
    values.reserve(message.args.size());
    // An argument can be a whole message, such as the I/O error inside BackupFailed, and is fully
    // worded before it is put in.
    for (const Message& arg : message.args) values.push_back(EnglishWords(arg));
    // Only the template is converted, and before it is filled. The values are Windows-1252
    // already, and converting the finished text would decode them as UTF-8: an "é", the byte 0xE9,
    // would count as the start of three bytes and swallow the two characters after it. The
    // converted template is a temporary, which lives until FillTemplate has returned its own
    // string.
    return FillTemplate(Cp1252Of(MessageTemplate(message.id)), values);
}

// Picks the message by the kind of error. The numeric code is carried on for Other alone; for the
// remaining kinds the words say everything and the code is dropped. The result is a Message and
// not a text, so it can be put into another message or translated before it is worded.
Message IoErrorMessage(const IoError& error) {
    // Has no default, so that compilers which warn about unhandled enumerators point here when a
    // kind is added.
    switch (error.kind) {
    case IoErrorKind::None:
        // No error gives a default-made Message, the same as the last line of the function.
        return {};
    case IoErrorKind::NotFound:
        return Say(MessageId::FileNotFound);
    case IoErrorKind::InvalidName:
        return Say(MessageId::InvalidFilename);
    case IoErrorKind::TooManyOpenFiles:
        return Say(MessageId::TooManyOpenFiles);
    case IoErrorKind::AccessDenied:
        return Say(MessageId::FileAccessDenied);
    case IoErrorKind::ReadBeyondEnd:
        return Say(MessageId::ReadBeyondEnd);
    case IoErrorKind::DiskFull:
        return Say(MessageId::DiskFull);
    case IoErrorKind::InUse:
        return Say(MessageId::FileInUse);
    case IoErrorKind::Other:
        // The one kind whose words need a value. The code goes in as decimal text, so code 5 reads
        // "I/O error 5."
        return Say(MessageId::IoErrorCode, {Value(std::to_string(error.code))});
    }
    // Taken by a kind that has no case above, such as a number cast to the enumeration; the
    // function must return something on that path too.
    return {};
}

// A shortcut for callers that want the English text at once. It is in Windows-1252, like
// everything from EnglishWords, and has to be converted before it is shown as Unicode.
std::string IoErrorText(const IoError& error) {
    return EnglishWords(IoErrorMessage(error));
}

// The template begins with a verb, "is being changed by another program", so the message is meant
// to stand after a file's name. SaveProblemOf supplies that name next to it.
Message LockedMessage() {
    // Takes the waiting time from the lock's own constant, so the words follow when the constant
    // changes. The division turns milliseconds into seconds and, with whole numbers, drops the
    // rest: 2500 would be told as 2, which still agrees with "more than 2 seconds".
    return Say(MessageId::SaveLocked, {Value(std::to_string(FileChangeLock::kWaitMs / 1000))});
}

// Decides what to blame for a failed write. If the folder does not exist, that says more than the
// error of the write, so the folder is named and the error is left out; otherwise the file is
// named with its error. The folder is looked at now, after the failure, so the answer describes
// the disk at this moment and not at the time of the write.
SaveProblem WriteProblemOf(const std::filesystem::path& file, const IoError& error) {
    // Passed so that is_directory reports a problem through its result instead of throwing. The
    // code itself is not read: a folder whose state cannot be found out counts as missing, just
    // like a path that leads to a plain file.
    std::error_code ec;
    const std::filesystem::path folder = file.parent_path();
    // A bare file name has an empty parent path and means the current directory. Without the first
    // test, the empty path would be reported as a missing folder, since is_directory says no to
    // it.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return {folder, Say(MessageId::FolderMissing)};
    // The folder is there, so the cause lies with the file or the disk, and the kind of the error
    // tells which.
    return {file, IoErrorMessage(error)};
}

// Translates the outcome of a save into what to tell the user: nothing when it succeeded,
// otherwise a path and a message about it. The path is not always the file that was to be saved,
// so callers should show the one in the result and not their own.
std::optional<SaveProblem> SaveProblemOf(const SaveOutcome& outcome, const std::filesystem::path& file) {
    // A result added to the enumeration needs a case here. Without one it would end in the empty
    // answer below, which callers cannot tell from a successful save.
    switch (outcome.result) {
    case SaveOutcome::Result::Saved:
        break;
    case SaveOutcome::Result::Locked:
        // Nothing was attempted, so there is no I/O error to pass on; the message tells how long
        // the lock was waited for.
        return SaveProblem{file, LockedMessage()};
    case SaveOutcome::Result::BackupFailed:
        // Names the backup, since that is the file that could not be made. The I/O error goes in
        // as the argument and becomes a sentence of its own in front: with a full disk the text
        // reads "Disk full. The backup failed: nothing is written".
        return SaveProblem{outcome.backup, Say(MessageId::BackupFailed, {IoErrorMessage(outcome.error)})};
    case SaveOutcome::Result::WriteFailed:
        // Leaves the choice between the file and its folder to WriteProblemOf.
        return WriteProblemOf(file, outcome.error);
    }
    // Reached after Saved: an empty optional means there is no problem.
    return std::nullopt;
}

// Gives the severity as a Message, so that it can be an argument of a template such as
// WithSeverity, "%1: %2", and be translated along with it.
Message SeverityWord(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return Say(MessageId::SeverityError);
    case Severity::Warning:
        return Say(MessageId::SeverityWarning);
    // Leaves the switch for the shared return below. The case is written out so that the switch
    // covers the enumeration's Note by name.
    case Severity::Note:
        break;
    }
    // Serves Note and also any value without a case, so the function always has a word to give,
    // and an unknown severity is told as the mildest of the three.
    return Say(MessageId::SeverityNote);
}


} // namespace qm
