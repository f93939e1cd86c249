// What the core says, as a value: an id and the values it names, each a message of its own (a
// plain value is the message Value with its text). The window words a message with its
// translations, the command line in English (words/message_words.h); the core never does.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qm {

enum class MessageId : std::uint16_t {
    None,  // nothing to say
    Value, // a value as it stands: a number, a range, a name (Windows-1252 text)
    List,  // its values, one after another
    FieldName, // a field of the record by its name ("MaxDurability"): the window names it by the
               // panel's label for it, the command line as it stands
    Label, // a label of the window's own, in English, UTF-8 (the field a finding is about): the window
           // words it in its translation; either way without a closing colon

    // The check's findings.
    FindingLine,        // "FIELD VALUE: the game allows ALLOWED (WHY)"
    FindingLineNoWhy,   // "FIELD VALUE: the game allows ALLOWED"
    FindingLineSaid,    // "FIELD VALUE: WHY", for a finding that says what is wrong in one sentence
    LabelMaximum,       // "LABEL (maximum)": the upper box of a label's two
    NoAbilityBits,      // "none"
    AbilityBit,         // "bit N"
    OneOfTheGamesItems, // the class codes the game has items for
    AtMostField,        // "at most FIELD VALUE"
    AtLeast,
    AtMost,
    AffixLevels,    // "affixes of level LO..HI"
    ItemLevelTakes, // why an affix falls outside an item's window
    WirtLevelTakes, // the same for an item Wirt sells
    NoSourceAbove,  // "no source of the game makes items above level N"
    WirtSellsUpTo,
    QualityCodes,
    ClassCodeIs,
    MagicOrUnique,
    SpellsOnBase,
    ASpell,
    AsStartingItem,
    NotZero,
    ItemsOfLevel,
    PrefixEffectCode,
    SuffixEffectCode,
    MagicCarriesAffix,
    AffixesOnBase,
    NoEvilAfterGood,
    EmptyClassCode,
    BaseListEnds,
    GamesPictures,
    SignedByteRequirement,
    GamesSpellList,
    EarByClass,
    UniqueFromSeed,
    StartingEquipment,
    UniqueList,
    UniqueRow,      // "unique NAME (code N)"
    UniqueHasLevel, // "unique NAME has level N"
    JewelryCarriesPowers,
    NoSuchStaff, // "no staff of SPELL is ever made"
    NoSuchBook,
    BookTeachesOne,
    BaseRow,        // "base item NAME (class code N)"
    DropsFromLevel, // "ROW drops from item level N"
    SpellNeedsLevel,
    PrefixRow, // "prefix NAME"
    SuffixRow, // "suffix of NAME"
    SpellRow,  // "spell NAME"
    GoldPileHolds,
    GoldPictureByAmount,
    PrefixEffectByte,
    SuffixEffectByte,
    AffixTables,
    AppearsOnOtherKinds,
    HasLevel, // "AFFIX has level N"
    OnlyWirtSells,
    WirtSellsNoStaves,
    PrefixAndSuffix,
    ControlCodeLevel,     // "261 (item level 5)"
    ControlCodeLevelBits, // "4357 (item level 5 with the unique bit, Wirt's bit)"
    GoodOnlyBit,          // the names of ControlCode's bits 6..15, in bit order
    UniqueMonsterBit,
    DropBit,
    UniqueBit,
    GriswoldBit,
    GriswoldPremiumBit,
    WirtBit,
    AdriaBit,
    PepinBit,
    PregeneratedBit,
    WornFromMaximum,    // why current durability stays at or below the maximum
    DamageDrawnBetween, // why minimum damage stays at or below the maximum
    ChargesUsedFromMaximum,
    FormatHoldsQuality,
    FourByteField,  // "the game reads bytes FROM..TO as one number"
    UpperBytesZero, // "BYTES zero"
    SlotHoldsNot,   // "Weapon does not hold a Great Helm; it goes in: Helm, the inventory"
    TheBelt,
    TheInventory,
    CellsOfPicture,    // "PICTURE (WxH cells)"
    CellsTheGridGives, // "the WxH cells the inventory grid gives it"
    OtherHandEmpty,
    TakesBothHands,   // "ROW takes both hands"
    QuestItemOnly,    // "NAME is a quest item, which the game makes only through its quest"
    StartingItemOnly, // "NAME is a starting item, which the game never drops or sells"
    SpellLevelOneByte,

    // The item library.
    NotACharacterFile, // "N bytes, not a character file of 21064"
    NotARegularFile,
    InventoryTakesNoSlot,
    SlotHolds, // "SLOT holds an item"
    InventoryFull,
    NoRoomInInventory, // "no free place of WxH cells in the inventory"

    // Files.
    FileNotFound,
    InvalidFilename,
    TooManyOpenFiles,
    FileAccessDenied,
    ReadBeyondEnd,
    DiskFull,
    FileInUse,
    IoErrorCode, // "I/O error N."
    // A save that did not happen.
    SaveLocked,    // "is being changed by another program for more than N seconds: ..."
    BackupFailed,  // "ERROR The backup failed: nothing is written"
    FolderMissing, // about a folder: "is not an existing folder: nothing is written"

    // An item's summary and identity.
    Joined,
    GoldCoins,
    MagicItem,
    UniqueItem,
    UnknownQuality,
    NotIdentified,
    DamageLine,
    ArmorLine,
    Indestructible,
    DurabilityLine,
    AboveMaximum,
    SpellLine,
    UnknownSpell,
    ChargesPart,
    RequiredLine,
    RequiredStrength,
    RequiredMagic,
    RequiredDexterity,
    BonusToHit,
    BonusDamagePercent,
    BonusArmorPercent,
    BonusDamage,
    BonusStrength,
    BonusMagic,
    BonusDexterity,
    BonusVitality,
    ResistFire,
    ResistLightning,
    ResistMagic,
    BonusMana,
    BonusLife,
    DamageFromEnemies,
    LightRadiusPercent,
    SpellLevels,
    OutsideTheEditor,
    FireDamageLine,
    LightningDamageLine,
    MinimumAboveMaximum,
    Negative,
    UnknownPower,
    AbilitySeesInTheDark,
    AbilityStealsLifeAtRandom,
    AbilityRandomSpeedArrows,
    AbilityBurningArrows,
    AbilityFireDamage,
    AbilityLightningDamage,
    AbilityLosesLife,
    AbilityKnockback,
    AbilitySteals3Mana,
    AbilitySteals5Mana,
    AbilitySteals3Life,
    AbilitySteals5Life,
    AbilityQuickAttack,
    AbilityFastAttack,
    AbilityFasterAttack,
    AbilityFastestAttack,
    AbilityFastHitRecovery,
    AbilityFasterHitRecovery,
    AbilityFastestHitRecovery,
    AbilityFastBlock,
    AbilityLightningArrows,
    AbilityThorns,
    AbilityLosesAllMana,
    AbilityAbsorbsTrapDamage,
    AbilityDemonDamage,
    AbilityZeroResistances,
    IdentityLine,
    ClassCodeName,
    NotAGameItem,
    GoldName,
    APileOfGold,
    APlayersEar,
    ACodedEar,
    UniqueCodeName,
    CombinationOn,
    NormalItemOfLevel,
    MagicItemOfLevel,
    UniqueItemOfLevel,
    QualityItemOfLevel,
    NamedAs,

    // Makers.
    NotUpgradable,
    UpgradeProbablyWorks,
    UpgradePerhapsNot,
    CodedEarRefused,
    PictureCodePart,
    PrimaryCodePart,
    SecondaryCodePart,
    CheckValuePart,
    NotMadeHere,
    LevelOutOfRange,
    ChoicesNeedLevel,
    AffixOutsideWindow,
    UniqueTakesNoSpell,
    LevelNoSourceMakes,
    NoSuchSpellOn,
    NoChosenSpell,
    BooksAreNormal,
    NormalHasNoPowers,
    StaffWithSpellIsMagic,
    JewelryNeedsPowers,
    MagicHasNoUnique,
    MagicNeedsAffix,
    PrefixNeverOn,
    SuffixNeverOn,
    SuffixNeverOnWith,
    UniqueHasNoAffixes,
    ChooseTheUnique,
    UniqueNeverOn,

    // Slots, as a player reads them; the body slots in their order.
    HelmTitle,
    LeftRingTitle,
    RightRingTitle,
    AmuletTitle,
    WeaponTitle,
    ShieldTitle,
    ArmorTitle,
    InventoryTitle,
    BeltTitle,

    // Why the game's archive gives no pictures, to follow its name: "DIABDAT.MPQ is empty". The
    // picture reader answers with those up to ItemPicturesDoNotDecode; the rest are the editor's.
    ArchiveUnreadable,
    ArchiveEmpty,
    ArchiveNotTheGames,
    ArchiveOtherFormat,
    ArchiveSectorSize,
    ArchiveTableSizes,
    ArchiveTablesOutside,
    ArchiveNamesMissingFiles,
    ArchiveFileOutside,
    ArchiveFileSize,
    ArchiveSectorTable,
    ItemPicturesDoNotUnpack,
    NoItemPictures,
    TownPaletteDoesNotUnpack,
    NoTownPalette,
    ItemPicturesDoNotDecode,
    ReaderStopped,
    ReaderNoAnswer,
    ReaderDoesNotStart,
    ReadNotInTime,

    // Where the inventory grid and an item disagree.
    CornerOfSeveralCells, // "The grid names it as the corner of N cells."
    PictureTakesOtherCells,
    CellsAwaySayTheyHoldIt,

    // The inventory position list of the panel.
    NotInInventory, // "Not in Inventory"
    GridPlace,      // "Row R, Object O"
    OldGhostItem,   // "OLD GHOST item"
    OldGhostMark,   // "(old ghost)", after the name of such a record

    // What a value the game draws for a new item is called.
    RollArmor,        // "Armor"
    RollCharges,      // "Charges of SPELL"
    RollOfAffix,      // "AFFIX: MEANING"
    RollToHitOfAffix, // "AFFIX: chance to hit (%)"

    // How bad a finding is, and a finding with it: "warning: MinDamage 3: ...".
    SeverityError,
    SeverityWarning,
    SeverityNote,
    WithSeverity,

    // Why a save of the game is refused, to follow its name.
    SaveLayout,            // "is not laid out as the game lays out its saves: FIELD is FOUND, the game writes WANTED"
    SaveFileStoredOtherwise, // "is not laid out as the game lays out its saves: its file NAME is stored otherwise"
    SaveFileDoesNotUnpack, // "is damaged: its file NAME does not unpack"
    SaveFileChecksum,      // "is damaged: its file NAME fails its checksum"
    SaveFileValue,         // "is damaged: in its file NAME, WHAT is VALUE"
    StashNewerVersion,     // "holds a stash of version V, newer than the editor knows"
    NotAGameSave,          // "is no save of the game by its name (single_N.sv, multi_N.sv, stash.sv, ...)"
    HellfireSave,          // "is a save of Hellfire, whose items the editor does not know"
    SaveFileMissing,       // "is damaged: it has no file NAME"
    EngineUnknownBase,     // "the engine empties an item whose base item it does not know (class code C)"
    EngineUnknownUnique,   // "the engine empties a unique item it does not know (unique code U)"
    EngineUnknownSpell,    // "the engine empties a staff or book whose spell it does not know (spell S)"
    MultiplayerUnusable,   // "the engine makes such items unusable in multiplayer: FINDING"
    StashFull,             // "the stash has no room for it"
    StashGoldFull,         // "the stash's gold would pass 2147483647"
    HeroSaveReadOnly,      // "is a hero's save: the editor reads heroes' saves but does not write them"
    NoSuchSaveItem,        // "the save no longer holds that item"
    SaveIsNoCharacterFile, // "is a save of the game: a character is saved as a .CHA file, never over a save"
    SeedMakes,             // "the game makes VALUE from this item's seed"
    // Where an item comes from, for the seed search.
    SourceMonster,
    SourceUniqueMonster,
    SourceGriswold,
    SourceGriswoldPremium,
    SourceWirt,
    SourceAdria,
    SourcePepin,
    SeedNoBase,        // "BASE never comes from SOURCE at level N"
    SeedNoPowers,      // "SOURCE gives no powers to a BASE"
    SeedNoAffix,       // "AFFIX (level N) never comes on a BASE from SOURCE at level L: ..."
    SeedUniqueIsOther, // "at level N the game makes OTHER on a BASE, never UNIQUE"
    NoUnique,          // "no unique"
    SeedNotFound,      // "none of the N seeds tried makes such an item"
    SeedSearchStopped, // "stopped after N seeds"
    Count,
};

struct Message {
    MessageId id = MessageId::None;
    std::string text;          // the value itself, for MessageId::Value; the label for Label
    std::vector<Message> args; // the values the words name, in order

    bool Empty() const { return id == MessageId::None; }
    friend bool operator==(const Message&, const Message&) = default;
};

inline Message Value(std::string text) {
    return {MessageId::Value, std::move(text), {}};
}
inline Message FieldName(std::string name) {
    return {MessageId::FieldName, std::move(name), {}};
}
inline Message Label(std::string english) {
    return {MessageId::Label, std::move(english), {}};
}
inline Message Say(MessageId id, std::vector<Message> args = {}) {

    return {id, {}, std::move(args)};
}

} // namespace qm
