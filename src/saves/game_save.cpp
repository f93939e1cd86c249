// A save of the game read whole.
#include "saves/game_save.h"

#include "items/game_tables.h"
#include "items/item_check.h"
#include "items/item_generator.h"
#include "items/item_identity.h"
#include "model/little_endian.h"
#include "saves/save_cipher.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace qm {

namespace {

constexpr std::size_t kHeroNameAt = 16, kHeroNameSize = 32;
constexpr std::size_t kClassAt = 48, kStatsAt = 49, kLevelAt = 53, kExperienceAt = 55, kGoldAt = 59;
// The item areas are arrays of 19-byte entries: 7 body items from 124 end at 257, where the
// inventory starts; its 40 end at 1017, the grid; 40 grid bytes end at 1057, the count. The belt's
// 8 end at 1210.
constexpr std::size_t kBodyAt = 124, kInventoryAt = 257, kGridAt = 1017, kCountAt = 1057, kBeltAt = 1058;
constexpr std::size_t kHellfireAt = 1216;
constexpr std::size_t kPackedSize = 19;
// One leading byte, then a whole record for each slot.
constexpr std::size_t kHeroItemsSize = 1 + std::size_t{kSaveSlots} * kItemSize;

// Reads the 19 bytes from `at` field by field, since the layout has no padding and its numbers may
// be unaligned. The caller makes sure that they lie inside b.
PackedItem Unpack(std::span<const std::uint8_t> b, std::size_t at) {
    PackedItem p;
    p.seed = ReadU32Le(b, at);
    p.createInfo = static_cast<std::uint16_t>(ReadU16Le(b, at + 4));
    p.index = static_cast<std::uint16_t>(ReadU16Le(b, at + 6));
    p.identified = b[at + 8];
    p.durability = b[at + 9];
    p.maxDurability = b[at + 10];
    p.charges = b[at + 11];
    p.maxCharges = b[at + 12];
    p.value = static_cast<std::uint16_t>(ReadU16Le(b, at + 13));
    p.buffer = ReadU32Le(b, at + 15);
    return p;
}

// Where the i-th of the 55 slots (body, inventory, belt) lies in the character image.
std::size_t ImageOffset(int i) {
    // Inventory and belt places count from 1 in the image: slot 7 is inventory place 1, slot 46
    // place 40, slot 47 belt place 1 and slot 54 belt place 8.
    if (i < kBodySlots) return BodySlotOffset(static_cast<BodySlot>(i));
    if (i < kBodySlots + kInventorySlots) return InventoryOffset(i - kBodySlots + 1);
    return BeltOffset(i - kBodySlots - kInventorySlots + 1);
}

// A file inside, deciphered; nothing (and no problem) where the archive has none.
struct Inner {
    std::optional<std::vector<std::uint8_t>> bytes;
    Message problem;
};
// Has three outcomes that callers must tell apart: bytes, a problem, or neither for an absent
// file. Testing bytes alone would take a damaged file for a missing one.
Inner ReadInner(const SaveArchive& archive, std::string_view name, std::string_view password) {
    Inner inner;
    SaveFileRead file = ReadSaveFile(archive, name);
    if (!file.bytes) {
        inner.problem = std::move(file.problem);
        return inner;
    }
    Deciphered plain = DecipherSaveFile(*file.bytes, password);
    if (plain.problem != DecipherProblem::None) {
        inner.problem = Say(MessageId::SaveFileChecksum, {Value(std::string(name))});
        return inner;
    }
    inner.bytes = std::move(plain.plain);
    return inner;
}

Message BadValue(std::string_view file, std::string_view what, std::uint64_t value) {
    return Say(
        MessageId::SaveFileValue,
        {Value(std::string(file)), Value(std::string(what)), Value(std::to_string(value))}
    );
}

} // namespace

// Judges the name alone, without opening anything: the folder is cut off at the last slash of
// either kind and case is ignored, so "C:\Saves\Single_3.SV" is a single-player hero.
std::optional<SaveName> SaveNameOf(std::string_view fileName) {
    std::string name(fileName.substr(
        fileName.find_last_of("/\\") == std::string_view::npos ? 0 : fileName.find_last_of("/\\") + 1
    ));
    // The unsigned char parameter matters: tolower is undefined for the negative values that bytes
    // above 127 can have as plain char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    SaveName kind;
    std::string_view stem = name;
    if (stem.ends_with(".hsv")) {
        kind.hellfire = true;
        stem.remove_suffix(4);
    } else if (stem.ends_with(".sv")) {
        stem.remove_suffix(3);
    } else {
        return std::nullopt;
    }
    // The mode stays at its default here; readers of a stash take the mode from each file inside
    // instead.
    if (stem == "stash" || stem == "stash_spawn") {
        kind.kind = SaveKind::Stash;
        kind.shareware = stem == "stash_spawn";
        return kind;
    }
    const struct {
        std::string_view prefix;
        SaveMode mode;
        bool shareware;
    } heroes[] = {
        {"single_", SaveMode::SinglePlayer, false},
        {"multi_", SaveMode::Multiplayer, false},
        {"spawn_", SaveMode::SinglePlayer, true},
        {"share_", SaveMode::Multiplayer, true},
    };
    for (const auto& h : heroes) {
        if (!stem.starts_with(h.prefix)) continue;
        const std::string_view number = stem.substr(h.prefix.size());
        // One or two digits are needed: "single_0" and "single_12" pass, while "single_",
        // "single_123" and "single_1a" give nothing.
        if (number.empty() || number.size() > 2 ||
            !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        kind.kind = SaveKind::Hero;
        kind.mode = h.mode;
        kind.shareware = h.shareware;
        return kind;
    }
    return std::nullopt;
}

// Reading and writing both choose their password here, so a stash file written again can be
// deciphered by the next read.
std::string_view SavePassword(SaveMode mode, bool shareware) {
    if (shareware) return mode == SaveMode::SinglePlayer ? kShareSinglePassword : kShareMultiPassword;
    return mode == SaveMode::SinglePlayer ? kSinglePlayerPassword : kMultiplayerPassword;
}

// Refuses at the first problem found. read.save is filled just before each successful return, so a
// refusal carries a message and no half-read save.
GameSaveRead ReadGameSave(std::span<const std::uint8_t> bytes, std::string_view fileName) {
    GameSaveRead read;
    const auto refuse = [&](Message why) {
        read.problem = std::move(why);
        return read;
    };
    const std::optional<SaveName> kind = SaveNameOf(fileName);
    if (!kind) return refuse(Say(MessageId::NotAGameSave));
    if (kind->hellfire) return refuse(Say(MessageId::HellfireSave));
    SaveArchiveRead archive = ReadSaveArchive(bytes);
    if (!archive.archive) return refuse(std::move(archive.problem));
    GameSave save;
    save.kind = *kind;
    // The whole archive is kept beside the parsed parts, because StashSaveBytes writes the save
    // again from it.
    save.archive = std::move(*archive.archive);

    if (kind->kind == SaveKind::Stash) {
        StashSave stash;
        for (const auto& [name, mode, into] :
             {std::tuple{"spstashitems", SaveMode::SinglePlayer, &stash.singlePlayer},
              std::tuple{"mpstashitems", SaveMode::Multiplayer, &stash.multiplayer}}) {
            // Each half of the stash has its own mode's password, whatever kind->mode says.
            Inner inner = ReadInner(save.archive, name, SavePassword(mode, kind->shareware));
            if (!inner.bytes && !inner.problem.Empty()) return refuse(std::move(inner.problem));
            if (!inner.bytes) continue; // no such file: an empty stash
            StashRead parsed = ParseStash(*inner.bytes, name);
            if (!parsed.stash) return refuse(std::move(parsed.problem));
            *into = std::move(parsed.stash);
        }
        // Set even when both halves are absent, which marks the save as a stash for
        // StashSaveBytes.
        save.stash = std::move(stash);
        read.save = std::move(save);
        return read;
    }

    const std::string_view password = SavePassword(kind->mode, kind->shareware);
    Inner hero = ReadInner(save.archive, "hero", password);
    // Unlike the stash files and heroitems, this file is required, so its absence is a refusal
    // too.
    if (!hero.bytes) {
        if (!hero.problem.Empty()) return refuse(std::move(hero.problem));
        return refuse(Say(MessageId::SaveFileMissing, {Value("hero")}));
    }
    const std::span<const std::uint8_t> b = *hero.bytes;
    // The exact length puts every fixed offset used below in range; the reads that follow do no
    // checks of their own.
    if (b.size() != kPackedHeroSize) return refuse(BadValue("hero", "its length", b.size()));
    HeroSave h;
    h.mode = kind->mode;
    h.heroClass = b[kClassAt];
    // Classes 0 to 2 are accepted; a higher one, or a nonzero byte at kHellfireAt, is refused as a
    // Hellfire save.
    if (h.heroClass > 2 || b[kHellfireAt] != 0) return refuse(Say(MessageId::HellfireSave));
    const auto nameBytes = b.subspan(kHeroNameAt, kHeroNameSize);
    // The name ends at its first zero, or takes all 32 bytes if there is none.
    h.name.assign(nameBytes.begin(), std::find(nameBytes.begin(), nameBytes.end(), 0));
    h.strength = b[kStatsAt];
    h.magic = b[kStatsAt + 1];
    h.dexterity = b[kStatsAt + 2];
    h.vitality = b[kStatsAt + 3];
    h.level = b[kLevelAt];
    h.experience = ReadU32Le(b, kExperienceAt);
    h.gold = ReadU32Le(b, kGoldAt);
    for (int i = 0; i < kSaveSlots; ++i) {
        // Slot 8 is the second inventory entry, at 257 + 19 = 276; slot 50 is the fourth belt
        // entry, at 1058 + 3 * 19 = 1115.
        const std::size_t at = i < kBodySlots ? kBodyAt + kPackedSize * i
                               : i < kBodySlots + kInventorySlots
                                   ? kInventoryAt + kPackedSize * (i - kBodySlots)
                                   : kBeltAt + kPackedSize * (i - kBodySlots - kInventorySlots);
        h.packed[static_cast<std::size_t>(i)] = Unpack(b, at);
    }
    // Cells are signed: a byte of 0xFF becomes -1. The cast back to a byte, when the image is
    // filled, restores the stored value.
    for (int k = 0; k < 40; ++k)
        h.grid[static_cast<std::size_t>(k)] = static_cast<std::int8_t>(b[kGridAt + k]);
    h.inventoryCount = b[kCountAt];
    // Checked before the count is handed to the image; 40 is the highest accepted.
    if (h.inventoryCount > kInventorySlots)
        return refuse(BadValue("hero", "the number of inventory items", h.inventoryCount));

    Inner items = ReadInner(save.archive, "heroitems", password);
    if (!items.bytes && !items.problem.Empty()) return refuse(std::move(items.problem));
    if (items.bytes) {
        // Must come before the reads below: it guarantees the leading byte and a full record for
        // each of the 55 slots.
        if (items.bytes->size() != kHeroItemsSize)
            return refuse(BadValue("heroitems", "its length", items.bytes->size()));
        if ((*items.bytes)[0] != 0) return refuse(Say(MessageId::HellfireSave));
        h.hasRecords = true;
        for (int i = 0; i < kSaveSlots; ++i) {
            // The 1 skips the leading byte, so record i starts at 1 + i * kItemSize.
            const auto record = std::span(*items.bytes).subspan(1 + std::size_t{kItemSize} * i, kItemSize);
            std::copy(record.begin(), record.end(), h.image.Record(ImageOffset(i)).begin());
        }
    }
    // A single-player hero takes its records whole; a multiplayer hero keeps what the game makes
    // of each packed item from its seed, as a save of 1.09 does.
    if (!h.hasRecords || h.mode == SaveMode::Multiplayer)
        for (int i = 0; i < kSaveSlots; ++i) {
            const auto made = UnpackedRecord(h.packed[static_cast<std::size_t>(i)], h.mode);
            // The slot then keeps what the image already holds, which for a multiplayer hero with
            // heroitems is the record copied above, and madeFromSeed stays false.
            if (!made) continue;
            std::copy(made->begin(), made->end(), h.image.Record(ImageOffset(i)).begin());
            h.madeFromSeed[static_cast<std::size_t>(i)] = true;
        }
    h.image.SetInventoryCount(h.inventoryCount);
    // Image cells count from 1 and the array from 0, hence k - 1.
    for (int k = 1; k <= kGridCells; ++k)
        h.image.SetGridCell(k, static_cast<std::uint8_t>(h.grid[static_cast<std::size_t>(k - 1)]));
    // The file's presence is all that counts; it is not deciphered.
    h.gameInProgress = ReadSaveFile(save.archive, "game").bytes.has_value();
    save.hero = std::move(h);
    read.save = std::move(save);
    return read;
}

// The generator sets the whole record first, then the saved state overwrites five fields. The
// other order would lose that state. The packed value and buffer are not copied into the record.
std::optional<ItemBytes> UnpackedRecord(const PackedItem& packed, SaveMode mode) {
    if (packed.Empty() || packed.Hellfire()) return std::nullopt;
    auto made = GenerateItem(
        {packed.seed, packed.createInfo, packed.index},
        mode == SaveMode::Multiplayer ? GameMode::Multiplayer : GameMode::SinglePlayer
    );
    if (!made) return std::nullopt;
    ItemView item(*made);
    // Bit 0 alone is the identified state: a stored 3 sets 1, a stored 2 sets 0.
    item.Set(Field::Identified, packed.identified & 1);
    item.Set(Field::CurrentDurability, packed.durability);
    item.Set(Field::MaxDurability, packed.maxDurability);
    item.Set(Field::CurrentCharges, packed.charges);
    item.Set(Field::MaxCharges, packed.maxCharges);
    return made;
}

// Looks up the base first, because the later steps need its kind, then the unique, the spell and
// last the multiplayer check. The first refusal is returned.
std::optional<Message>
EngineRefusal(std::span<const std::uint8_t, kItemSize> record, bool multiplayer, bool force) {
    const std::int64_t code = ReadField(record, Field::ClassCode);
    const BaseItem* base = FindBase(code);
    if (!base || !base->Exists()) return Say(MessageId::EngineUnknownBase, {Value(std::to_string(code))});
    // The unique's number is looked up for this format alone; in other records the field is not
    // judged.
    if (ReadField(record, Field::Format) == 2) {
        const std::int64_t unique = ReadField(record, Field::UniqueItemWindow);
        if (!FindUnique(unique)) return Say(MessageId::EngineUnknownUnique, {Value(std::to_string(unique))});
    }
    const ItemKind kind = base->kind;
    if (kind == ItemKind::Staff || kind == ItemKind::Book) {
        const std::int64_t spell = ReadField(record, Field::Spell);
        // A spell of 0 passes without a lookup.
        if (spell != 0 && !FindSpell(spell))
            return Say(MessageId::EngineUnknownSpell, {Value(std::to_string(spell))});
    }
    // `force` skips this check and nothing else: an unknown base, unique or spell is still
    // refused. Findings of a lower severity do not count.
    if (multiplayer && !force)
        for (const Finding& f : CheckItem(record))
            if (f.severity == Severity::Error || f.severity == Severity::Warning)
                return Say(MessageId::MultiplayerUnusable, {FindingMessage(f)});
    return std::nullopt;
}

// Changes save.archive in place while it works, and does not undo that when it returns nothing.
std::optional<std::vector<std::uint8_t>>
StashSaveBytes(GameSave& save, bool singleChanged, bool multiChanged) {
    if (!save.stash) return std::nullopt;
    for (const auto& [changed, name, mode, part] :
         {std::tuple{singleChanged, "spstashitems", SaveMode::SinglePlayer, &save.stash->singlePlayer},
          std::tuple{multiChanged, "mpstashitems", SaveMode::Multiplayer, &save.stash->multiplayer}}) {
        // A half marked changed but holding no stash is skipped, not removed. If the archive still
        // has that file, the comparison below fails and nothing is returned.
        if (!changed || !*part) continue;
        const std::vector<std::uint8_t> plain = SerializeStash(**part);
        if (!PutSaveFile(
                save.archive, name, EncipherSaveFile(plain, SavePassword(mode, save.kind.shareware))
            ))
            return std::nullopt;
    }
    std::vector<std::uint8_t> bytes = WriteSaveArchive(save.archive);
    // What was written reads back as what was meant, or it is not written at all.
    const GameSaveRead back = ReadGameSave(bytes, save.kind.shareware ? "stash_spawn.sv" : "stash.sv");
    if (!back.save || !back.save->stash) return std::nullopt;
    // Stashes are compared by their serialized bytes; an absent one equals another absent one, but
    // not one that is present and empty.
    const auto same = [](const std::optional<Stash>& a, const std::optional<Stash>& b) {
        if (!a || !b) return a.has_value() == b.has_value();
        return SerializeStash(*a) == SerializeStash(*b);
    };
    // Both halves are compared, changed or not, so a stash altered in `save` without its flag set
    // gives nothing instead of losing the change silently.
    if (!same(back.save->stash->singlePlayer, save.stash->singlePlayer) ||
        !same(back.save->stash->multiplayer, save.stash->multiplayer))
        return std::nullopt;
    return bytes;
}

} // namespace qm
