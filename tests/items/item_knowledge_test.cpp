// What a record is, items made as the game makes them, and the check.
#include "items/game_items.h"
#include "items/item_check.h"
#include "items/item_generator.h"
#include "items/item_identity.h"
#include "items/item_powers.h"
#include "makers/coded_ears.h"
#include "words/message_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

namespace qm {
namespace {

const Affix* Prefix(std::string_view name, int which = 0) {
    return FindAffixes(true, name).at(static_cast<std::size_t>(which));
}
const Affix* Suffix(std::string_view name) {
    return FindAffixes(false, name).at(0);
}

std::vector<int> Ends(const ItemDesign& d, bool max) {
    std::vector<int> values;
    for (const Roll& r : RollsOf(d)) values.push_back(max ? r.max : r.min);
    return values;
}

ItemBytes Made(const ItemDesign& d, bool max = true) {
    EXPECT_EQ(DesignProblem(d), std::nullopt) << IdentifiedName(d);
    return MakeGameItem(d, Ends(d, max));
}

// A player's ear, drawn with the first of the three ear pictures.
ItemBytes AnEar() {
    ItemBytes e{};
    StoreItemName(ItemView(e).Name(Field::FinalItemName), "Ear of Ann");
    ItemView(e).Set(Field::ClassCode, 23);
    ItemView(e).Set(Field::Graphic, 19);
    return e;
}

ItemDesign GreatHelm() {
    ItemDesign d;
    d.classCode = 53;
    d.level = 20;
    return d;
}

// A magic item of the base; prefix and suffix by their words, either may be null.
ItemDesign MagicDesign(int classCode, const char* prefix, const char* suffix, int level) {
    ItemDesign d;
    d.classCode = classCode;
    d.quality = ItemQuality::Magic;
    if (prefix) d.prefix = Prefix(prefix);
    if (suffix) d.suffix = Suffix(suffix);
    d.level = level;
    return d;
}

ItemDesign KingsLongSwordOfHaste() {
    return MagicDesign(120, "King's", "haste", 28);
}

std::string Name(const ItemBytes& item, Field f) {
    return PanelNameText(NameBytes(item, f));
}

TEST(GameItems, GreatHelmAtItsBestIsTheGamesRow) {
    const ItemBytes helm = Made(GreatHelm());
    const auto get = [&](Field f) { return ReadField(helm, f); };
    EXPECT_EQ(get(Field::ClassCode), 53);
    EXPECT_EQ(get(Field::Graphic), 98);
    EXPECT_EQ(get(Field::ArmorClass), 15);
    EXPECT_EQ(get(Field::CurrentDurability), 60);
    EXPECT_EQ(get(Field::MaxDurability), 60);
    EXPECT_EQ(get(Field::ReqStrength), 50);
    EXPECT_EQ(get(Field::ItemUseClass), 7);
    EXPECT_EQ(get(Field::Placement), 4);
    EXPECT_EQ(get(Field::ShowStats), 2);
    EXPECT_EQ(get(Field::Format), 0);
    EXPECT_EQ(get(Field::ControlCode), 20);
    EXPECT_EQ(get(Field::OriginalItemGold), 400);
    EXPECT_EQ(get(Field::FinalItemGold), 400);
    EXPECT_EQ(Name(helm, Field::FinalItemName), "Great Helm");
    EXPECT_EQ(Name(helm, Field::OriginalItemName), "Great Helm");
    // No prefix and no suffix: the game keeps -1 in both bytes.
    EXPECT_EQ(helm[332], 0xFF);
    EXPECT_EQ(helm[333], 0xFF);
    EXPECT_EQ(ReadField(Made(GreatHelm(), false), Field::ArmorClass), 10);
}

TEST(GameItems, MagicItemTakesItsPowersCodesNameAndPrice) {
    const ItemBytes best = Made(KingsLongSwordOfHaste(), true);
    const auto get = [&](Field f) { return ReadField(best, f); };
    EXPECT_EQ(Name(best, Field::FinalItemName), "King's Long Sword of haste");
    EXPECT_EQ(Name(best, Field::OriginalItemName), "Long Sword");
    EXPECT_EQ(get(Field::Format), 1);
    EXPECT_EQ(get(Field::IncDamage), 175);
    EXPECT_EQ(get(Field::IncToHit), 100);
    EXPECT_EQ(get(Field::ExtraAbilities), 0x100000); // fastest attack
    EXPECT_EQ(best[332], 4);
    EXPECT_EQ(best[333], 58);
    // (24100 + 10900) + 16000 + (38 + 16) x 350
    EXPECT_EQ(get(Field::FinalItemGold), 69900);
    EXPECT_EQ(get(Field::OriginalItemGold), 350);
    EXPECT_EQ(get(Field::ControlCode), 28);

    const ItemBytes least = Made(KingsLongSwordOfHaste(), false);
    EXPECT_EQ(ReadField(least, Field::IncDamage), 151);
    EXPECT_EQ(ReadField(least, Field::IncToHit), 76);
    EXPECT_EQ(ReadField(least, Field::FinalItemGold), 24100 + 16000 + 54 * 350);
}

TEST(GameItems, UniqueStaffAndBookFollowTheirOwnRules) {
    ItemDesign crown; // The Undead Crown on its own base: armour 8, random life steal
    crown.classCode = 7;
    crown.quality = ItemQuality::Unique;
    crown.unique = FindUnique(1);
    crown.level = 1;
    // Its own base is a quest item: the game makes it when the Skeleton King falls.
    EXPECT_NE(DesignProblem(crown), std::nullopt);

    ItemDesign harlequin;
    harlequin.classCode = 13;
    EXPECT_NE(DesignProblem(harlequin), std::nullopt);

    ItemDesign fools; // Fool's Crest on a Helm: armour 4..6, -4 to all, +100 life
    fools.classCode = 50;
    fools.quality = ItemQuality::Unique;
    fools.unique = FindUniques("Fool's Crest").at(0);
    fools.level = 12;
    const ItemBytes crest = Made(fools);
    EXPECT_EQ(Name(crest, Field::FinalItemName), "Fool's Crest");
    EXPECT_EQ(ReadField(crest, Field::Format), 2);
    EXPECT_EQ(ReadField(crest, Field::PlusStrength), -4);
    EXPECT_EQ(ReadField(crest, Field::AddToHP), 100 * 64);
    EXPECT_EQ(ReadField(crest, Field::UniqueItemWindow), fools.unique->code);
    EXPECT_EQ(ReadField(crest, Field::ItemGeneratorSeed), fools.unique->code);
    EXPECT_EQ(ReadField(crest, Field::ControlCode), 12 | 0x200);
    EXPECT_EQ(ReadField(crest, Field::FinalItemGold), fools.unique->value);

    ItemDesign staff; // a Long Staff of Fireball with 80 charges
    staff.classCode = 147;
    staff.quality = ItemQuality::Magic;
    staff.spell = 12;
    staff.level = 14;
    const ItemBytes fireball = Made(staff);
    EXPECT_EQ(Name(fireball, Field::FinalItemName), "Long Staff of Fireball");
    EXPECT_EQ(Name(fireball, Field::OriginalItemName), "Long Staff of Fireball");
    EXPECT_EQ(ReadField(fireball, Field::Spell), 12);
    EXPECT_EQ(ReadField(fireball, Field::MaxCharges), 80);
    EXPECT_EQ(ReadField(fireball, Field::ReqMagic), 48);
    EXPECT_EQ(ReadField(fireball, Field::OriginalItemGold), 100 + 80 * 300 / 5);
    staff.level = 13; // Fireball needs staff spell level 7: item level 14
    EXPECT_NE(DesignProblem(staff), std::nullopt);

    ItemDesign book;
    book.classCode = 109;
    book.spell = 15; // Flame Wave: a fire book
    book.level = 18;
    const ItemBytes flameWave = Made(book);
    EXPECT_EQ(Name(flameWave, Field::FinalItemName), "Book of Flame Wave");
    EXPECT_EQ(ReadField(flameWave, Field::Graphic), 87);
    EXPECT_EQ(ReadField(flameWave, Field::ReqMagic), 54);
    EXPECT_EQ(ReadField(flameWave, Field::OriginalItemGold), 10000);
}

TEST(GameItems, OnlyWhatTheGameAllowsIsOffered) {
    const BaseItem& sword = *FindBase(120);
    const auto prefixes = AllowedPrefixes(sword, 63, false);
    EXPECT_NE(std::find(prefixes.begin(), prefixes.end(), Prefix("King's")), prefixes.end());
    EXPECT_EQ(std::find(prefixes.begin(), prefixes.end(), Prefix("Saintly")), prefixes.end()); // armour only
    EXPECT_EQ(
        std::find(prefixes.begin(), prefixes.end(), Prefix("Plentiful")), prefixes.end()
    ); // staves with a spell
    const auto low = AllowedPrefixes(sword, 27, false);
    EXPECT_EQ(std::find(low.begin(), low.end(), Prefix("King's")), low.end()); // level 28

    // Good prefixes never meet evil suffixes.
    const BaseItem& cap = *FindBase(48);
    const auto afterSaintly = AllowedSuffixes(cap, 63, false, Prefix("Saintly"));
    EXPECT_EQ(std::find(afterSaintly.begin(), afterSaintly.end(), Suffix("the fool")), afterSaintly.end());
    // Saintly (level 24) needs an item of level 24 at least, which takes affixes of level 12 up:
    // of sorcery (17) comes with it, of magic (1) never.
    EXPECT_NE(std::find(afterSaintly.begin(), afterSaintly.end(), Suffix("sorcery")), afterSaintly.end());
    EXPECT_EQ(std::find(afterSaintly.begin(), afterSaintly.end(), Suffix("magic")), afterSaintly.end());

    // A staff with a spell takes a prefix only; Wyrm's and Hydra's never reach a staff.
    const BaseItem& staff = *FindBase(147);
    EXPECT_TRUE(AllowedSuffixes(staff, 63, true, nullptr).empty());
    const auto staffPrefixes = AllowedPrefixes(staff, 63, true);
    EXPECT_NE(
        std::find(staffPrefixes.begin(), staffPrefixes.end(), Prefix("Plentiful")), staffPrefixes.end()
    );
    EXPECT_EQ(std::find(staffPrefixes.begin(), staffPrefixes.end(), Prefix("Wyrm's")), staffPrefixes.end());

    const auto stormshield = AllowedUniques(*FindBase(76), 63);
    ASSERT_EQ(stormshield.size(), 1u);
    EXPECT_EQ(stormshield[0]->gameName, "Stormshield");

    ItemDesign ring;
    ring.classCode = 151;
    ring.level = 5;
    EXPECT_NE(DesignProblem(ring), std::nullopt); // rings always carry powers
    ItemDesign sapphireSword = KingsLongSwordOfHaste();
    sapphireSword.prefix = Prefix("Saintly");
    EXPECT_NE(DesignProblem(sapphireSword), std::nullopt);
}

TEST(GameItems, RollsAreChosenByOneRule) {
    const std::vector<Roll> rolls = {{Value("a"), 1, 10}, {Value("b"), 5, 5}, {Value("c"), -3, 4}};
    std::vector<std::uint32_t> bounds;
    const auto draw = [&](std::uint32_t bound) {
        bounds.push_back(bound);
        return bound - 1;
    };
    EXPECT_EQ(ChosenRolls(rolls, RollChoice::Min, draw), (std::vector<int>{1, 5, -3}));
    EXPECT_EQ(ChosenRolls(rolls, RollChoice::Max, draw), (std::vector<int>{10, 5, 4}));
    EXPECT_EQ(ChosenRolls(rolls, RollChoice::Mid, draw), (std::vector<int>{5, 5, 0}));
    EXPECT_TRUE(bounds.empty());
    EXPECT_EQ(ChosenRolls(rolls, RollChoice::Random, draw), (std::vector<int>{10, 5, 4}));
    EXPECT_EQ(bounds, (std::vector<std::uint32_t>{10, 1, 8}));
}

// What identifies an affix reads each power back through the field the same power writes.
TEST(ItemIdentity, EveryPowerReadsBackWhatItWrote) {
    int read = 0;
    for (const Power& power : ItemTables().powers) {
        ItemBytes record{};
        ApplyPower(ItemView(record), power.effect, 1, 20, 7, 3);
        if (const auto back = MainPowerValue(record, power.effect)) {
            // A rolled power writes its drawn value; the others their table's least.
            EXPECT_EQ(*back, PowerIsRolled(power.effect) ? 7 : 1) << power.effect;
            ++read;
        }
    }
    // Typed from the powers table: the ones whose value lies in one field of the panel.
    EXPECT_EQ(read, 31);
    ItemBytes life{};
    ApplyPower(ItemView(life), "life", 1, 20, 7);
    EXPECT_EQ(ReadField(life, Field::AddToHP), 7 * 64);
    ItemBytes lower{};
    ApplyPower(ItemView(lower), "to_hit_minus", 1, 20, 7);
    EXPECT_EQ(ReadField(lower, Field::IncToHit), -7);
}

// Each power changes exactly the record fields its row of the powers table names, read byte by
// byte from a plain Great Sword (two-handed, with durability, damage and a strength requirement)
// given charges and armour, so that every power has something to change.
// The ability bit of each power that is one bit, typed from the panel's list of them ("20 Bat:
// Steals 3% Mana" is bit 13, the sixth of the second byte).
TEST(GameItems, BitPowersSetTheGamesBits) {
    struct Case {
        std::string_view effect;
        int min;
        int bit;
    };
    const Case cases[] = {
        {"random_life_steal", 0, 1}, {"knockback", 0, 11},       {"mana_steal", 3, 13},
        {"mana_steal", 5, 14},       {"life_steal", 3, 15},      {"life_steal", 5, 16},
        {"attack_speed", 1, 17},     {"attack_speed", 4, 20},    {"hit_recovery", 1, 21},
        {"hit_recovery", 3, 23},     {"fast_block", 0, 24},      {"thorns", 0, 26},
        {"mana_loss_all", 0, 27},    {"half_trap_damage", 0, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.effect) + " " + std::to_string(c.min));
        ItemBytes record{};
        ApplyPower(ItemView(record), c.effect, c.min, c.min, c.min);
        EXPECT_EQ(static_cast<std::uint32_t>(ReadField(record, Field::ExtraAbilities)), 1u << c.bit);
    }
}

TEST(GameItems, EveryPowerChangesTheFieldsItsRowNames) {
    ItemDesign greatSword;
    greatSword.classCode = 124;
    greatSword.level = 17;
    ItemBytes plain = Made(greatSword);
    ASSERT_EQ(Name(plain, Field::FinalItemName), "Great Sword");
    ItemView(plain).Set(Field::CurrentCharges, 10);
    ItemView(plain).Set(Field::MaxCharges, 10);
    ItemView(plain).Set(Field::ArmorClass, 20);
    ItemView(plain).Set(Field::Spell, 0);
    const auto fieldsNamed = [](std::string_view list) {
        std::set<std::string> names;
        for (std::size_t from = 0; from < list.size();) {
            std::size_t to = list.find(',', from);
            if (to == std::string_view::npos) to = list.size();
            std::string_view name = list.substr(from, to - from);
            while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
            names.emplace(name);
            from = to + 1;
        }
        return names;
    };
    int checked = 0;
    for (const Power& power : ItemTables().powers) {
        SCOPED_TRACE(power.effect);
        ItemBytes record = plain;
        ApplyPower(ItemView(record), power.effect, 3, 9, 5, 4);
        std::set<std::string> changed;
        for (const FieldDesc& f : kItemFields)
            if (!std::equal(
                    record.begin() + f.offset, record.begin() + f.offset + f.size, plain.begin() + f.offset
                ))
                changed.emplace(f.name);
        const std::set<std::string> named = fieldsNamed(power.recordFields);
        EXPECT_FALSE(changed.empty());
        // Every field changed is one the row names (a small armour reduction leaves the upper
        // bytes, the editor's Prefix and Sufix, as they were).
        for (const std::string& field : changed) EXPECT_TRUE(named.contains(field)) << field;
        ++checked;
    }
    EXPECT_EQ(checked, 63); // the rows of powers.tsv
}

TEST(ItemIdentity, MadeItemsAreRecognisedWithTheirNames) {
    const ItemIdentity sword = IdentifyItem(Made(KingsLongSwordOfHaste()));
    EXPECT_EQ(sword.kind, RecordKind::GameItem);
    EXPECT_EQ(sword.design.prefix, Prefix("King's"));
    EXPECT_EQ(sword.design.suffix, Suffix("haste"));
    EXPECT_EQ(
        EnglishWords(IdentityLine(sword)), "King's Long Sword of haste \x97 magic long sword, item level 28"
    );
    EXPECT_EQ(
        EnglishWords(IdentityLine(IdentifyItem(Made(GreatHelm())))),
        "Great Helm \x97 normal great helm, item level 20"
    );

    // A record made by hand keeps zeros where the game keeps its effect codes: the name tells.
    ItemBytes byHand = Made(KingsLongSwordOfHaste());
    byHand[332] = byHand[333] = 0;
    const ItemIdentity named = IdentifyItem(byHand);
    EXPECT_EQ(named.design.prefix, Prefix("King's"));
    EXPECT_EQ(named.design.suffix, Suffix("haste"));

    // The armour "Fine" on a cap, told from the weapon's "Fine" by its effect code.
    ItemDesign fineCap;
    fineCap.classCode = 48;
    fineCap.quality = ItemQuality::Magic;
    fineCap.prefix = Prefix("Fine", 1);
    fineCap.level = 1;
    ItemBytes cap = Made(fineCap);
    StoreItemName(ItemView(cap).Name(Field::FinalItemName), "Renamed Cap");
    EXPECT_EQ(IdentifyItem(cap).design.prefix, Prefix("Fine", 1));
    EXPECT_EQ(IdentifyItem(cap).gameName, "Fine Cap");
}

TEST(ItemIdentity, KnownKindsOtherThanGameItems) {
    ItemBytes gold{};
    StoreItemName(ItemView(gold).Name(Field::FinalItemName), "Gold");
    ItemView(gold).Set(Field::Graphic, 5);
    ItemView(gold).Set(Field::OriginalItemGold, 1200);
    EXPECT_EQ(IdentifyItem(gold).kind, RecordKind::Gold);
    EXPECT_TRUE(CheckItem(gold).empty());

    ItemBytes ear{};
    ItemView(ear).Set(Field::ClassCode, 23);
    ItemView(ear).Set(Field::Graphic, 20);
    StoreItemName(ItemView(ear).Name(Field::OriginalItemName), "Ear of Bob");
    StoreItemName(ItemView(ear).Name(Field::FinalItemName), "Ear of Bob");
    EXPECT_EQ(IdentifyItem(ear).kind, RecordKind::Ear);
    EXPECT_EQ(EnglishWords(IdentityLine(IdentifyItem(ear))), "Ear of Bob \x97 a player's ear");
    EXPECT_TRUE(CheckItem(ear).empty());

    ItemBytes coded = ear;
    const std::string codedName = "Ear of 7A1x" + std::string(kCodedEarMarker);
    StoreItemName(ItemView(coded).Name(Field::OriginalItemName), codedName);
    ItemView(coded).Set(Field::Graphic, 6);
    EXPECT_EQ(IdentifyItem(coded).kind, RecordKind::CodedEar);
    EXPECT_TRUE(CheckItem(coded).empty());

    // A Blue Jeweled Ring base (Ring of Truth's own) whose seed names Harlequin Crest (5).
    ItemBytes combo{};
    StoreItemName(ItemView(combo).Name(Field::FinalItemName), "Combo");
    ItemView(combo).Set(Field::ClassCode, 11);
    ItemView(combo).Set(Field::ItemGeneratorSeed, 5);
    ItemView(combo).Set(Field::ControlCode, 1);
    ItemView(combo).Set(Field::Format, 2);
    const ItemIdentity id = IdentifyItem(combo);
    EXPECT_EQ(id.kind, RecordKind::Combination);
    EXPECT_EQ(EnglishWords(IdentityLine(id)), "Harlequin Crest \x97 combination item on ring of truth");
    EXPECT_TRUE(CheckItem(combo).empty());
}

bool Trips(const ItemBytes& record, std::string_view rule) {
    const auto findings = CheckItem(record);
    return std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
        return RuleName(f.rule) == rule;
    });
}

struct RuleCase {
    std::string_view rule;
    std::function<ItemBytes()> clean; // a record the rule passes
    std::function<void(ItemView)> spoil;
};

ItemBytes Design(std::function<void(ItemDesign&)> change) {
    ItemDesign d = GreatHelm();
    change(d);
    return Made(d);
}

TEST(ItemCheck, EveryRuleTripsOnItsFaultAndPassesAMadeItem) {
    const auto helm = [] { return Made(GreatHelm()); };
    const auto sword = [] { return Made(KingsLongSwordOfHaste()); };
    const auto fireStaff = [] {
        return Design([](ItemDesign& d) {
            d.classCode = 147;
            d.quality = ItemQuality::Magic;
            d.spell = 1;
            d.level = 4;
        });
    };
    const auto capOfMagic = [] {
        return Design([](ItemDesign& d) {
            d.classCode = 48;
            d.quality = ItemQuality::Magic;
            d.prefix = Prefix("Saintly");
            d.suffix = Suffix("sorcery");
            d.level = 24;
        });
    };
    const auto foolsCrest = [] {
        return Design([](ItemDesign& d) {
            d.classCode = 50;
            d.quality = ItemQuality::Unique;
            d.unique = FindUniques("Fool's Crest").at(0);
            d.level = 12;
        });
    };
    const auto ring = [] {
        return Design([](ItemDesign& d) {
            d.classCode = 151;
            d.quality = ItemQuality::Magic;
            d.suffix = Suffix("the mind");
            d.level = 5;
        });
    };
    const auto gold = [] {
        ItemBytes g{};
        StoreItemName(ItemView(g).Name(Field::FinalItemName), "Gold");
        ItemView(g).Set(Field::Graphic, 4);
        ItemView(g).Set(Field::OriginalItemGold, 100);
        return g;
    };
    const auto ear = AnEar;
    const auto combo = [] {
        ItemBytes c{};
        StoreItemName(ItemView(c).Name(Field::FinalItemName), "Combo");
        ItemView(c).Set(Field::ClassCode, 8);
        ItemView(c).Set(Field::ItemGeneratorSeed, 40);
        ItemView(c).Set(Field::ControlCode, 1);
        ItemView(c).Set(Field::Format, 2);
        return c;
    };

    const RuleCase cases[] = {
        {"class-code", helm, [](ItemView i) { i.Set(Field::ClassCode, 40); }},
        {"class-code", helm, [](ItemView i) { i.Set(Field::ClassCode, 200); }},
        {"wide-field", helm, [](ItemView i) { i.Bytes()[362] = 1; }}, // the game reads 65589
        {"wide-field", helm, [](ItemView i) { i.Bytes()[11] = 0x80; }},
        {"picture", helm, [](ItemView i) { i.Set(Field::Graphic, 168); }},
        {"quality-code", helm, [](ItemView i) { i.Set(Field::Format, 3); }},
        {"unique-code", foolsCrest, [](ItemView i) { i.Set(Field::UniqueItemWindow, 95); }},
        {"unique-base", foolsCrest, [](ItemView i) { i.Set(Field::ClassCode, 120); }},
        {"combination-seed", combo, [](ItemView i) { i.Set(Field::ItemGeneratorSeed, 90); }},
        {"spell-code", fireStaff, [](ItemView i) { i.Set(Field::Spell, 37); }},
        {"durability-order", helm, [](ItemView i) { i.Set(Field::CurrentDurability, 61); }},
        {"damage-order", sword, [](ItemView i) { i.Set(Field::MinDamage, 11); }},
        {"requirement-byte", helm, [](ItemView i) { i.Set(Field::ReqStrength, 128); }},
        {"value-range", helm, [](ItemView i) { i.Set(Field::ArmorClass, 200); }},
        {"value-range", sword, [](ItemView i) { i.Set(Field::IncDamage, 176); }},
        {"value-range", capOfMagic, [](ItemView i) { i.Set(Field::PlusMagic, 21); }}, // sorcery: 16..20
        {"value-range", foolsCrest, [](ItemView i) { i.Set(Field::AddToHP, 101 * 64); }},
        {"value-range", fireStaff, [](ItemView i) { i.Set(Field::MaxCharges, 81); }},
        {"abilities", helm, [](ItemView i) { i.Set(Field::ExtraAbilities, 1 << 26); }},
        {"abilities", sword, [](ItemView i) { i.Set(Field::ExtraAbilities, 0); }},
        {"codes", helm, [](ItemView i) { i.Set(Field::Placement, 1); }},
        {"codes", helm, [](ItemView i) { i.Set(Field::Graphic, 97); }},
        {"item-name", sword,
         [](ItemView i) { StoreItemName(i.Name(Field::FinalItemName), "Sword of Doom"); }},
        {"item-name", helm,
         [](ItemView i) { StoreItemName(i.Name(Field::OriginalItemName), "Great Helm of Doom"); }},
        {"spell-level-byte", helm, [](ItemView i) { i.Bytes()[305] = 1; }}, // a flag of the game's
        {"price", helm, [](ItemView i) { i.Set(Field::FinalItemGold, 401); }},
        {"price", sword, [](ItemView i) { i.Set(Field::FinalItemGold, 1); }},
        {"item-level", helm, [](ItemView i) { i.Set(Field::ControlCode, 19); }},
        {"item-level", sword, [](ItemView i) { i.Set(Field::ControlCode, 27); }},
        {"item-level", foolsCrest, [](ItemView i) { i.Set(Field::ControlCode, 0x200 | 11); }},
        {"affix-level", sword,
         [](ItemView i) { // Fine (level 6) under an item of level 28, which takes 14..28
             StoreItemName(i.Name(Field::FinalItemName), "Fine Long Sword of haste");
         }},
        {"affix-kind", helm,
         [](ItemView i) { // the weapon's "King's" on a helm
             i.Set(Field::Format, 1);
             i.Bytes()[332] = 4;
             StoreItemName(i.Name(Field::FinalItemName), "King's Great Helm");
         }},
        {"affix-combination", capOfMagic,
         [](ItemView i) { // Saintly (good) with "of the fool" (evil)
             i.Bytes()[333] = 22;
             StoreItemName(i.Name(Field::FinalItemName), "Saintly Cap of the fool");
         }},
        {"affix-unknown", capOfMagic, [](ItemView i) { i.Bytes()[332] = 100; }},
        {"affix-unknown", helm, [](ItemView i) { i.Set(Field::Format, 1); }},
        {"charges-order", fireStaff, [](ItemView i) { i.Set(Field::CurrentCharges, 81); }},
        {"spell-kind", fireStaff, [](ItemView i) { i.Set(Field::Spell, 5); }}, // no staff of Identify
        {"plain-jewelry", ring,
         [](ItemView i) {
             i.Set(Field::Format, 0);
             i.Bytes()[333] = 0xFF;
         }},
        {"gold-amount", gold, [](ItemView i) { i.Set(Field::OriginalItemGold, 5001); }},
        {"gold-amount", gold,
         [](ItemView i) { i.Set(Field::OriginalItemGold, 1001); }}, // drawn as a small pile
        {"ear-picture", ear, [](ItemView i) { i.Set(Field::Graphic, 22); }},
        {"combination-control", combo, [](ItemView i) { i.Set(Field::ControlCode, 0); }},
        {"wirt-only", capOfMagic,
         [](ItemView i) { // Godly (level 60) without Wirt's mark
             i.Bytes()[332] = 6;
             StoreItemName(i.Name(Field::FinalItemName), "Godly Cap of sorcery");
             i.Set(Field::ControlCode, 60);
         }},
        {"never-dropped", helm, [](ItemView i) { i.Set(Field::ClassCode, 1); }},
        // The Cap seed 1 makes on level 1 has armour 2 (of 1..3): 3 is no range's fault.
        {"seed-values", [] { return *GenerateItem({1, 0x0101, 48}, GameMode::SinglePlayer); },
         [](ItemView i) { i.Set(Field::ArmorClass, 3); }},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.rule);
        ItemBytes record = c.clean();
        ASSERT_TRUE(CheckItem(record).empty()) << EnglishWords(FindingMessage(CheckItem(record).front()));
        c.spoil(ItemView(record));
        EXPECT_TRUE(Trips(record, c.rule));
    }
    // Every rule has a case; where an item stands is a matter of the character
    // (ItemsStandWhereTheGamePutsThem).
    for (const RuleDesc& r : CheckRules()) {
        if (r.id == CheckRule::Placement) continue;
        EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [&](const RuleCase& c) {
            return c.rule == r.rule;
        })) << r.rule;
    }
}

// Each bounded rule at both sides of its bound: the last value the game allows passes, the first
// beyond it trips the rule (bounds typed from the game's facts).
TEST(ItemCheck, RulesAtBothSidesOfTheirBounds) {
    struct Bound {
        std::string_view rule;
        std::function<ItemBytes()> clean;
        std::function<void(ItemView, int)> set;
        int legal, illegal;
    };
    const auto helm = [] { return Made(GreatHelm()); };
    const auto gold = [] {
        ItemDesign d;
        d.classCode = 0;
        ItemBytes g = MakeGameItem(d, {});
        ItemView(g).Set(Field::Graphic, 6);
        return g;
    };
    const auto combo = [] {
        ItemBytes c{};
        StoreItemName(ItemView(c).Name(Field::FinalItemName), "Combo");
        ItemView(c).Set(Field::ClassCode, 8);
        ItemView(c).Set(Field::ControlCode, 1);
        ItemView(c).Set(Field::Format, 2);
        return c;
    };
    const auto ear = AnEar;
    const Bound bounds[] = {
        // The three ears are pictures 19, 20 and 21.
        {"ear-picture", ear, [](ItemView i, int v) { i.Set(Field::Graphic, v); }, 21, 22},
        {"ear-picture", ear, [](ItemView i, int v) { i.Set(Field::Graphic, v); }, 19, 18},
        // The spell-level bonus is byte 304; 305, 306 and 307 are no part of it.
        {"spell-level-byte", helm, [](ItemView i, int v) { i.Bytes()[307] = static_cast<std::uint8_t>(v); }, 0, 1},
        {"spell-level-byte", helm, [](ItemView i, int v) { i.Bytes()[306] = static_cast<std::uint8_t>(v); }, 0, 1},
        {"requirement-byte", helm, [](ItemView i, int v) { i.Set(Field::ReqStrength, v); }, 127, 128},
        {"requirement-byte", helm, [](ItemView i, int v) { i.Set(Field::ReqDexterity, v); }, 127, 128},
        {"picture", helm, [](ItemView i, int v) { i.Set(Field::Graphic, v); }, 167, 168},
        {"gold-amount", gold, [](ItemView i, int v) { i.Set(Field::OriginalItemGold, v); }, 5000, 5001},
        {"gold-amount", gold, [](ItemView i, int v) { i.Set(Field::OriginalItemGold, v); }, 2500, 2499},
        {"item-level", helm, [](ItemView i, int v) { i.Set(Field::ControlCode, v); }, 34, 35},
        {"item-level", helm, [](ItemView i, int v) { i.Set(Field::ControlCode, 0x1000 | v); }, 50, 51},
        {"item-level", helm, [](ItemView i, int v) { i.Set(Field::ControlCode, v); }, 20, 19},
        {"combination-seed", combo, [](ItemView i, int v) { i.Set(Field::ItemGeneratorSeed, v); }, 89, 90},
        {"class-code", helm, [](ItemView i, int v) { i.Set(Field::ClassCode, v); }, 155, 156},
        {"class-code", helm, [](ItemView i, int v) { i.Set(Field::ClassCode, v); }, 34, 35},
        {"durability-order", helm, [](ItemView i, int v) { i.Set(Field::CurrentDurability, v); }, 60, 61},
        {"wide-field", helm, [](ItemView i, int v) { i.Bytes()[363] = static_cast<std::uint8_t>(v); }, 0, 1},
    };
    for (const Bound& b : bounds) {
        SCOPED_TRACE(std::string(b.rule) + " " + std::to_string(b.legal) + "/" + std::to_string(b.illegal));
        ItemBytes record = b.clean();
        b.set(ItemView(record), b.legal);
        EXPECT_FALSE(Trips(record, b.rule));
        b.set(ItemView(record), b.illegal);
        EXPECT_TRUE(Trips(record, b.rule));
    }
    // Spells 0..36, unique codes 0..89.
    ItemDesign fireStaff = MagicDesign(147, nullptr, nullptr, 4);
    fireStaff.spell = 1;
    ItemBytes staff = Made(fireStaff);
    for (const auto& [spell, trips] : {std::pair{36, false}, std::pair{37, true}}) {
        ItemView(staff).Set(Field::Spell, spell);
        EXPECT_EQ(Trips(staff, "spell-code"), trips) << spell;
    }
    ItemDesign crest;
    crest.classCode = 50;
    crest.quality = ItemQuality::Unique;
    crest.unique = FindUniques("Fool's Crest").at(0);
    crest.level = 12;
    ItemBytes unique = Made(crest);
    for (const auto& [code, trips] : {std::pair{89, false}, std::pair{90, true}}) {
        ItemView(unique).Set(Field::UniqueItemWindow, code);
        EXPECT_EQ(Trips(unique, "unique-code"), trips) << code;
    }
    // Repairs lower an item's maximum durability, down to 1; an indestructible item's 255 stays.
    ItemDesign eagle;
    eagle.classCode = 143;
    eagle.quality = ItemQuality::Unique;
    eagle.unique = FindUniques("Eaglehorn").at(0);
    eagle.level = 26;
    ItemBytes bow = Made(eagle);
    ASSERT_EQ(ReadField(bow, Field::MaxDurability), 255);
    ItemView(bow).Set(Field::CurrentDurability, 254);
    ItemView(bow).Set(Field::MaxDurability, 254);
    EXPECT_TRUE(Trips(bow, "value-range"));
    ItemBytes helmet = Made(GreatHelm());
    ItemView(helmet).Set(Field::CurrentDurability, 1);
    ItemView(helmet).Set(Field::MaxDurability, 1);
    EXPECT_FALSE(Trips(helmet, "value-range"));
    ItemView(helmet).Set(Field::MaxDurability, 61);
    EXPECT_TRUE(Trips(helmet, "value-range"));
}

// A unique monster's drop (creation info bit 0x80) has its affixes drawn 4 levels above the level
// it keeps: a Brutal Dagger (Brutal: level 16) kept at 12 is one the game made, at 11 it is not;
// without the bit, 16 is the least level.
TEST(ItemCheck, AUniqueMonstersDropIsDrawnFourLevelsHigher) {
    ItemBytes dagger = Made(MagicDesign(113, "Brutal", nullptr, 16));
    struct Case {
        int controlCode;
        bool trips;
    };
    for (const Case c : {Case{16, false}, Case{15, true}, Case{13, true}, Case{0x80 | 13, false},
                         Case{0x80 | 12, false}, Case{0x80 | 11, true}}) {
        ItemView(dagger).Set(Field::ControlCode, c.controlCode);
        EXPECT_EQ(Trips(dagger, "item-level"), c.trips) << std::hex << c.controlCode;
    }
    // What the finding asks of the stored level is 4 less.
    ItemView(dagger).Set(Field::ControlCode, 0x80 | 11);
    bool said = false;
    for (const Finding& f : CheckItem(dagger))
        if (f.rule == CheckRule::ItemLevel) {
            said = true;
            EXPECT_EQ(EnglishWords(f.allowed), "at least 12");
        }
    EXPECT_TRUE(said);
}

// A staff's spell comes with its powers: from a unique monster they are drawn four levels higher,
// at Adria's at twice the level. Fireball needs staff spell level 7, a power level of 14.
TEST(ItemCheck, AStaffsSpellIsDrawnAtTheLevelOfItsPowers) {
    ItemDesign staff;
    staff.classCode = 147;
    staff.quality = ItemQuality::Magic;
    staff.spell = 12;
    staff.level = 14;
    ItemBytes fireball = Made(staff);
    struct Case {
        int controlCode;
        const char* allowed; // nullptr: no finding
    };
    for (const Case c :
         {Case{14, nullptr}, Case{13, "at least 14"}, Case{0x80 | 10, nullptr}, Case{0x80 | 9, "at least 10"},
          Case{0x2000 | 7, nullptr}, Case{0x2000 | 6, "at least 7"}}) {
        ItemView(fireball).Set(Field::ControlCode, c.controlCode);
        std::string said;
        for (const Finding& f : CheckItem(fireball))
            if (f.rule == CheckRule::ItemLevel) said = EnglishWords(f.allowed);
        EXPECT_EQ(said, c.allowed ? c.allowed : "") << std::hex << c.controlCode;
    }
}

// What the maker offers, counted from the game's lists: the 106 base items it drops or sells, and
// the 81 unique items on them (the other 9 are quest items).
TEST(GameItems, TheMakerOffersWhatTheGameDropsOrSells) {
    EXPECT_EQ(MakeableBases().size(), 106u);
    std::set<const UniqueItem*> offered;
    for (const BaseItem* b : MakeableBases())
        for (const UniqueItem* u : AllowedUniques(*b, kHighestItemLevel)) offered.insert(u);
    EXPECT_EQ(offered.size(), 81u);
    int quest = 0;
    for (const UniqueItem& u : ItemTables().uniques) quest += WhyNotOffered(u).has_value();
    EXPECT_EQ(quest, 9);
}

TEST(ItemCheck, FindingNamesFieldValueAllowedAndRow) {
    ItemBytes helm = Made(GreatHelm());
    ItemView(helm).Set(Field::ArmorClass, 200);
    const auto findings = CheckItem(helm);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].severity, Severity::Warning);
    EXPECT_EQ(findings[0].field, "ArmorClass");
    EXPECT_EQ(EnglishWords(findings[0].value), "200");
    EXPECT_EQ(EnglishWords(findings[0].allowed), "10..15");
    EXPECT_EQ(
        EnglishWords(FindingMessage(findings[0])),
        "ArmorClass 200: the game allows 10..15 (base item Great Helm (class code 53))"
    );

    // An item found in the dungeon wears down: less durability than its maximum is fine.
    ItemBytes worn = Made(GreatHelm());
    ItemView(worn).Set(Field::CurrentDurability, 16);
    EXPECT_TRUE(CheckItem(worn).empty());
    // Wirt's mark lets an item carry affixes up to twice its level.
    ItemDesign godly;
    godly.classCode = 48;
    godly.quality = ItemQuality::Magic;
    godly.prefix = Prefix("Godly");
    godly.level = 30;
    ItemBytes wirt = Made(godly);
    EXPECT_EQ(ReadField(wirt, Field::ControlCode), 30 | 0x1000);
    EXPECT_TRUE(CheckItem(wirt).empty());
    // Monsters drop nothing above level 34 (a unique monster's 30 and 4).
    ItemBytes high = Made(GreatHelm());
    ItemView(high).Set(Field::ControlCode, 34);
    EXPECT_TRUE(CheckItem(high).empty());
    ItemView(high).Set(Field::ControlCode, 35);
    ASSERT_EQ(CheckItem(high).size(), 1u);
    EXPECT_EQ(EnglishWords(CheckItem(high)[0].allowed), "at most 34");
    // One level lower Godly (60) is more than twice the level; Wirt sells nothing above 50.
    for (const int level : {29, 51}) {
        ItemView(wirt).Set(Field::ControlCode, level | 0x1000);
        const auto found = CheckItem(wirt);
        ASSERT_EQ(found.size(), 1u) << level;
        EXPECT_EQ(found[0].rule, CheckRule::ItemLevel);
        EXPECT_EQ(EnglishWords(found[0].allowed), level == 29 ? "at least 30" : "at most 50");
    }
}

// An item of level L takes affixes of level L/2 (never above 25) to L; Wirt's, of L (never above
// 25) to 2L. Worked by hand.
TEST(GameItems, AffixLevelWindowFollowsTheItemLevel) {
    struct Case {
        int level;
        bool wirt;
        int lowest, highest;
    };
    const Case cases[] = {
        {1, false, 0, 1},    {27, false, 13, 27}, {34, false, 17, 34}, {49, false, 24, 49},
        {50, false, 25, 50}, {52, false, 25, 52}, {20, true, 20, 40},  {25, true, 25, 50},
        {26, true, 25, 52},  {50, true, 25, 100},
    };
    for (const Case& c : cases) {
        const LevelSpan window = AffixLevelWindow(c.level, c.wirt);
        EXPECT_EQ(window.lowest, c.lowest) << c.level << (c.wirt ? " Wirt" : "");
        EXPECT_EQ(window.highest, c.highest) << c.level << (c.wirt ? " Wirt" : "");
    }
    // The lowest level that takes both: Saintly (24) with of sorcery (17) at 24; Godly (60), only
    // Wirt's, at 30; Bronze (1) with haste (27) at none, so the level haste needs is named.
    const auto lowest = [](int classCode, const char* prefix, const char* suffix) {
        return LowestLevelFor(MagicDesign(classCode, prefix, suffix, 1));
    };
    EXPECT_EQ(lowest(48, "Saintly", "sorcery"), 24);
    EXPECT_EQ(lowest(48, "Godly", nullptr), 30);
    EXPECT_EQ(lowest(113, "Bronze", "haste"), 27); // a Dagger

    // The window's lower edge: of the wolf (15) still comes on a Saintly Cap of level 31, whose
    // affixes start at 15, and no longer at 32, where they start at 16.
    ItemDesign wolf = MagicDesign(48, "Saintly", "the wolf", 31);
    ItemBytes cap = Made(wolf);
    EXPECT_TRUE(CheckItem(cap).empty());
    wolf.level = 32;
    EXPECT_NE(DesignProblem(wolf), std::nullopt);
    ItemView(cap).Set(Field::ControlCode, 32);
    const auto found = CheckItem(cap);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rule, CheckRule::AffixLevel);
    // The affix shows in the item's name, which is where the window marks it.
    EXPECT_EQ(found[0].field, "FinalItemName");
    EXPECT_EQ(EnglishWords(found[0].value), "suffix of the wolf");
    EXPECT_EQ(EnglishWords(found[0].allowed), "affixes of level 16..32");
}

// What the game itself does to an item after making it is no finding: smiths lower the maximum
// durability when they repair, and Adria raises the requirement of a book whose spell the
// character knows by a fifth a level (Blood Star, 70: 84, 100, 120, 144 or 145, ... at most 255).
TEST(ItemCheck, WhatTheGameDoesLaterIsNoFinding) {
    ItemBytes helm = Made(GreatHelm()); // durability 60
    for (const auto& [durability, found] :
         std::vector<std::pair<int, bool>>{{59, false}, {1, false}, {0, true}, {61, true}}) {
        ItemView(helm).Set(Field::MaxDurability, durability);
        ItemView(helm).Set(Field::CurrentDurability, std::min(durability, 1));
        EXPECT_EQ(Trips(helm, "value-range"), found) << durability;
    }

    ItemDesign book;
    book.classCode = 112;
    book.spell = 35;
    book.level = 28;
    ItemBytes bloodStar = Made(book);
    ASSERT_EQ(ReadField(bloodStar, Field::ReqMagic), 70);
    for (const auto& [requirement, found] : std::vector<std::pair<int, bool>>{
             {70, false},
             {84, false},
             {100, false},
             {120, false},
             {144, false},
             {145, false},
             {255, false},
             {71, true},
             {85, true},
             {146, true},
             {69, true}}) {
        ItemView(bloodStar).Set(Field::ReqMagic, requirement);
        EXPECT_EQ(Trips(bloodStar, "value-range"), found) << requirement;
    }
    // A name too long for the game's description line has its base shortened.
    ItemBytes sword = Made(KingsLongSwordOfHaste());
    StoreItemName(ItemView(sword).Name(Field::FinalItemName), "King's Sword of haste");
    EXPECT_FALSE(Trips(sword, "item-name"));
    StoreItemName(ItemView(sword).Name(Field::FinalItemName), "King's Blade of haste");
    EXPECT_TRUE(Trips(sword, "item-name"));

    // A staff is never raised.
    ItemDesign staff;
    staff.classCode = 150;
    staff.quality = ItemQuality::Magic;
    staff.spell = 35;
    staff.level = 26;
    ItemBytes bloodStarStaff = Made(staff);
    ItemView(bloodStarStaff).Set(Field::ReqMagic, 84);
    EXPECT_TRUE(Trips(bloodStarStaff, "value-range"));
}

// Wirt sells no staves, and monsters drop nothing above level 34: Wyrm's (35) and Hydra's (60) on a
// staff are a warning, where on other items above the drop levels they are a note.
TEST(ItemCheck, StaffAffixesAboveTheDropLevelsAreWarnings) {
    // The maker refuses it; the record as a player could type it in.
    const ItemDesign wyrms = MagicDesign(150, "Wyrm's", nullptr, 35);
    EXPECT_NE(DesignProblem(wyrms), std::nullopt);
    const ItemBytes staff = MakeGameItem(wyrms, Ends(wyrms, true));
    const auto findings = CheckItem(staff);
    const auto affixLevel = std::find_if(findings.begin(), findings.end(), [](const Finding& f) {
        return f.rule == CheckRule::AffixLevel;
    });
    ASSERT_NE(affixLevel, findings.end());
    EXPECT_EQ(affixLevel->severity, Severity::Warning);
    EXPECT_EQ(
        EnglishWords(FindingMessage(*affixLevel)),
        "FinalItemName prefix Wyrm's: the game allows affixes of level 1..34 (prefix Wyrm's has level 35; "
        "monsters drop items up to level 34 and Wirt sells no staves)"
    );
    EXPECT_FALSE(Trips(staff, "wirt-only"));
}

// ControlCode is read out as the player needs it: the level and the bits set.
TEST(ItemCheck, ControlCodeIsWordedWithItsLevelAndBits) {
    ItemDesign crest;
    crest.classCode = 50;
    crest.quality = ItemQuality::Unique;
    crest.unique = FindUniques("Fool's Crest").at(0);
    crest.level = 12;
    ItemBytes record = Made(crest);
    ItemView(record).Set(Field::ControlCode, 0x200 | 0x1000 | 5);
    const auto findings = CheckItem(record);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].rule, CheckRule::ItemLevel);
    EXPECT_EQ(EnglishWords(findings[0].value), "4613 (item level 5 with the unique bit, Wirt's bit)");
    ItemView(record).Set(Field::ControlCode, 0x200 | 5);
    EXPECT_EQ(EnglishWords(CheckItem(record).at(0).value), "517 (item level 5 with the unique bit)");
}

// Findings are values; the command line words them in English, each value where its words put it.
TEST(ItemCheck, FindingsAreWordedFromTheirValues) {
    ItemBytes sword = Made(KingsLongSwordOfHaste());
    ItemView(sword).Set(Field::MinDamage, 40);
    const auto findings = CheckItem(sword);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].rule, CheckRule::DamageOrder);
    EXPECT_EQ(findings[0].allowed.id, MessageId::AtMostField);
    EXPECT_EQ(
        EnglishWords(FindingMessage(findings[0])),
        "MinDamage 40: the game allows at most MaxDamage 10 (a hit's damage is drawn from the minimum up "
        "to the maximum)"
    );
    // The values go in once: a value that holds "%2" stays as it is.
    EXPECT_EQ(EnglishWords(Say(MessageId::AtMostField, {Value("Max%2"), Value("7")})), "at most Max%2 7");
    EXPECT_EQ(
        EnglishWords(Say(MessageId::List, {Say(MessageId::PrefixRow, {Value("King's")}), Value("x")})),
        "prefix King's, x"
    );
}

TEST(ItemCheck, AMemoChecksEachVersionOfARecordOnce) {
    ItemBytes helm = Made(GreatHelm());
    ItemView(helm).Set(Field::ArmorClass, 200);
    CheckMemo memo;
    const std::vector<Finding>& first = memo.Findings(helm);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(EnglishWords(first[0].value), "200");
    EXPECT_EQ(&memo.Findings(helm), &first); // the same bytes: the findings already made
    // Another version of the record is checked anew.
    ItemView(helm).Set(Field::ArmorClass, 12);
    EXPECT_TRUE(memo.Findings(helm).empty());
    ItemView(helm).Set(Field::ArmorClass, 201);
    ASSERT_EQ(memo.Findings(helm).size(), 1u);
    EXPECT_EQ(EnglishWords(memo.Findings(helm)[0].value), "201");
}

TEST(ItemCheck, CharacterListsFindingsBySlot) {
    CharacterImage image;
    ItemBytes helm = Made(GreatHelm());
    ItemView(helm).Set(Field::ArmorClass, 200);
    std::copy(helm.begin(), helm.end(), image.Record(BodySlotOffset(BodySlot::Helm)).begin());
    const ItemBytes sword = Made(KingsLongSwordOfHaste());
    std::copy(sword.begin(), sword.end(), image.Record(BodySlotOffset(BodySlot::Weapon)).begin());
    const auto all = CheckCharacter(image);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(EnglishWords(SlotTitle(all[0].slot)), "Helm");
}

void Put(CharacterImage& image, std::size_t offset, const ItemBytes& item) {
    std::copy(item.begin(), item.end(), image.Record(offset).begin());
}

ItemDesign Plain(int classCode, int level) {
    ItemDesign d;
    d.classCode = classCode;
    d.level = level;
    return d;
}

std::vector<std::string> PlacementFindings(const CharacterImage& image, const SlotRef& slot) {
    std::vector<std::string> lines;
    for (const Finding& f : CheckSlot(image, slot, image.Record(slot.offset)))
        if (f.rule == CheckRule::Placement) lines.push_back(EnglishWords(FindingMessage(f)));
    return lines;
}

// The game puts an item only where it goes: body slots by how it is worn, the belt only potions,
// scrolls and elixirs, inventory cells of its size, a two-handed weapon with the other hand empty.
TEST(ItemCheck, ItemsStandWhereTheGamePutsThem) {
    const ItemBytes helm = Made(GreatHelm());
    const ItemBytes plate = Made(Plain(70, 25));  // Full Plate Mail
    const ItemBytes potion = Made(Plain(77, 1));  // Potion of Healing
    const ItemBytes bow = Made(Plain(139, 5));    // Hunter's Bow, two-handed
    const ItemBytes buckler = Made(Plain(71, 1)); // Buckler
    const ItemBytes sword = Made(KingsLongSwordOfHaste());
    const SlotRef weapon = *FindSlot("weapon"), shield = *FindSlot("shield"), helmSlot = *FindSlot("helm");
    const SlotRef belt = *FindSlot("belt3"), ring = *FindSlot("left-ring");

    CharacterImage image;
    Put(image, helmSlot.offset, helm);
    Put(image, weapon.offset, sword);
    Put(image, shield.offset, buckler);
    Put(image, belt.offset, potion);
    EXPECT_TRUE(CheckCharacter(image).empty());

    Put(image, weapon.offset, helm);
    EXPECT_EQ(
        PlacementFindings(image, weapon),
        std::vector<std::string>{
            "ClassCode 53: Weapon does not hold a Great Helm; it goes in: Helm, the inventory"}
    );
    Put(image, belt.offset, plate);
    Put(image, ring.offset, potion);
    EXPECT_EQ(PlacementFindings(image, belt).size(), 1u);
    EXPECT_EQ(
        PlacementFindings(image, ring),
        std::vector<std::string>{
            "ClassCode 77: Left Ring does not hold a Potion of Healing; it goes in: the belt, the inventory"}
    );
    EXPECT_EQ(
        EnglishWords(*SlotProblem(weapon, *FindBase(53))),
        "Weapon does not hold a Great Helm; it goes in: Helm, the inventory"
    );
    EXPECT_EQ(SlotProblem(shield, *FindBase(120)), std::nullopt); // either hand holds a sword
    // An ear by the name the player knows, never its table's ("Heart").
    EXPECT_EQ(
        EnglishWords(*SlotProblem(helmSlot, *FindBase(23))),
        "Helm does not hold a Ear of player; it goes in: the inventory"
    );

    // A two-handed bow in either hand, beside a shield: both hands can never be full.
    Put(image, weapon.offset, bow);
    EXPECT_EQ(PlacementFindings(image, weapon).size(), 1u);
    Put(image, shield.offset, ItemBytes{});
    ASSERT_TRUE(IsEmptyItem(image.Record(shield.offset)));
    EXPECT_TRUE(PlacementFindings(image, weapon).empty());

    // A long sword (1x3 cells) in inventory cell 21, the grid marking one cell or all three.
    const SlotRef first = *FindSlot("inv1");
    Put(image, first.offset, Made(Plain(120, 6)));
    image.SetInventoryCount(1);
    image.SetGridCell(21, 1);
    EXPECT_EQ(
        PlacementFindings(image, first),
        std::vector<std::string>{
            "Graphic 60 (1x3 cells): the game allows the 1x1 cells the inventory grid gives "
            "it (base item Long Sword (class code 120))"}
    );
    image.SetGridCell(11, 255);
    image.SetGridCell(1, 255);
    EXPECT_TRUE(PlacementFindings(image, first).empty());
}

// Whatever the choices, an item made from the tables is one the check finds nothing against.
TEST(GameItems, EveryMadeItemChecksClean) {
    const auto clean = [](const ItemDesign& d, const std::vector<int>& values) {
        const ItemBytes item = MakeGameItem(d, values);
        const auto findings = CheckItem(item);
        EXPECT_TRUE(findings.empty()) << IdentifiedName(d) << " level " << d.level << ": "
                                      << EnglishWords(FindingMessage(findings.front()));
        EXPECT_EQ(IdentifyItem(item).gameName, IdentifiedName(d));
    };
    for (const BaseItem* base : MakeableBases()) {
        ItemDesign d;
        d.classCode = base->classCode;
        if (base->kind == ItemKind::Ring || base->kind == ItemKind::Amulet) {
            d.quality = ItemQuality::Magic;
            d.suffix = AllowedSuffixes(*base, kHighestItemLevel, false, nullptr).front();
        }
        if (base->kind == ItemKind::Book) d.spell = AllowedSpells(*base, kHighestItemLevel).back()->number;
        d.level = LowestLevelFor(d);
        ASSERT_EQ(DesignProblem(d), std::nullopt) << base->gameName;
        for (bool max : {false, true}) clean(d, Ends(d, max));
    }

    std::mt19937 random(20261213);
    const auto pick = [&](const auto& list) {
        return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
    };
    const auto bases = MakeableBases();
    int made = 0;
    for (int attempt = 0; attempt < 8000 && made < 1500; ++attempt) {
        const BaseItem& base = *pick(bases);
        ItemDesign d;
        d.classCode = base.classCode;
        d.level = std::uniform_int_distribution<int>(1, kHighestWirtLevel)(random);
        d.quality =
            std::uniform_int_distribution<int>(0, 2)(random) == 2 ? ItemQuality::Unique : ItemQuality::Magic;
        if (base.kind == ItemKind::Staff && random() % 2)
            d.spell = [&] {
                const auto spells = AllowedSpells(base, d.level);
                return spells.empty() ? 0 : pick(spells)->number;
            }();
        if (d.quality == ItemQuality::Unique) {
            const auto uniques = AllowedUniques(base, d.level);
            if (uniques.empty()) continue;
            d.unique = pick(uniques);
            d.spell = 0;
        } else {
            const auto prefixes = AllowedPrefixes(base, d.level, d.spell != 0);
            if (!prefixes.empty() && random() % 3) d.prefix = pick(prefixes);
            const auto suffixes = AllowedSuffixes(base, d.level, d.spell != 0, d.prefix);
            if (!suffixes.empty() && random() % 3) d.suffix = pick(suffixes);
        }
        if (base.kind == ItemKind::Book) {
            d.quality = ItemQuality::Normal;
            d.prefix = d.suffix = nullptr;
            d.unique = nullptr;
            const auto spells = AllowedSpells(base, d.level);
            if (spells.empty()) continue;
            d.spell = pick(spells)->number;
        }
        if (DesignProblem(d)) continue;
        std::vector<int> values;
        for (const Roll& r : RollsOf(d))
            values.push_back(std::uniform_int_distribution<int>(r.min, r.max)(random));
        clean(d, values);
        ++made;
    }
    EXPECT_GT(made, 1000);
}

} // namespace
} // namespace qm
