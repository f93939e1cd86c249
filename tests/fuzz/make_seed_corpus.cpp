// Writes the fuzzers' seed corpora, one folder per fuzzer under FOLDER: small libraries, CEL
// files and palettes, character and item files, records with names, coded-ear inputs and item
// sets, all made here. Usage: make_seed_corpus FOLDER
#include "saves/game_save.h"
#include "saves/save_cipher.h"
#include "support/game_data_builder.h"
#include "support/made_items.h"
#include "support/pe_builder.h"
#include "support/raw_archive.h"

#include "gamedata/picture_transfer.h"
#include "items/game_items.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// Opening the stream truncates a file of the same name, so a second run rewrites the corpus, and
// two seeds of one folder need different names or the later replaces the earlier.
void Put(const fs::path& folder, const std::string& name, const Bytes& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Copies by the string's length, so zero bytes inside it are kept; the item file headers below
// rely on this.
Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// A 21064-byte character with a header, a named helm and a few inventory records on the grid.
Bytes Character() {
    Bytes b(21064, 0);
    const char header[] = "DIABLO CHAR FILE\r\n1\x1a";
    // The 20 bytes leave out the literal's terminating zero.
    std::memcpy(b.data(), header, 20);
    const auto name = [&](std::size_t record, const char* text) {
        // The name lies 125 bytes into its record, and the zero fill around it ends the text.
        std::memcpy(b.data() + record + 125, text, std::strlen(text));
    };
    name(720, "Great Helm");
    // Records are 368 bytes long from offset 720, so these are numbers 7, 8 and 9 counted from 0,
    // at 3296, 3664 and 4032.
    for (int i = 1; i <= 3; ++i) name(720 + 6 * 368 + 368 * static_cast<std::size_t>(i), "Potion");
    // Three matches the number of records named just above. The 47 records end exactly here: 720 +
    // 47 * 368 = 18016.
    b[18016] = 3;
    b[18020] = 1;
    b[18021] = 2;
    b[18030] = 3;
    // As a signed byte 253 is -3, the negative of the value ten bytes before.
    b[18020 + 20] = 253;
    return b;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    using namespace qm::test;
    using namespace qm;
    const fs::path root = argv[1];

    const Blob small = MakeDib(3, 2, [](int, int) { return 0xFF0000u; });
    const Blob large = MakeDib(80, 100, [](int x, int y) { return static_cast<std::uint32_t>(x * 3 + y); });
    // pe_resources_fuzz looks up 999, 1000 and 1167. Each library holds two of them, so both a
    // found and an absent identifier are met.
    Put(root / "pe_resources_fuzz", "pe32.dll", BuildPe(false, {{1000, small}, {1167, large}}));
    Put(root / "pe_resources_fuzz", "pe32plus.dll", BuildPe(true, {{999, small}, {1000, large}}));

    // Eleven one-cell frames take places 0 to 10, which makes the 28 by 28 frame number 11. The
    // list is used again for the archives below.
    std::vector<ByteVector> frames(11, EncodeCelFrame({{1}}, false));
    frames.push_back(EncodeCelFrame(std::vector<std::vector<int>>(28, std::vector<int>(28, 40)), true));
    frames.push_back(EncodeCelFrame({{-1, 2, 3, -1}, {5, 6, -1, -1}}, false));
    Put(root / "cel_pictures_fuzz", "objcurs.cel", CelFile(frames));
    // Not passed through CelFile, so this seed is a single bare frame.
    Put(root / "cel_pictures_fuzz", "frame.cel",
        EncodeCelFrame({std::vector<int>(28, 7), std::vector<int>(28, -1)}, true));
    Put(root / "cel_pictures_fuzz", "town.pal", TestPalette());

    // The name is the first twelve letters of the description and the size: "hash and block tables
    // of gigabytes" begins "hash and blo".
    for (const auto& [what, bytes] : DamagedArchives())
        Put(root / "archive_fuzz", std::string(what).substr(0, 12) + std::to_string(bytes.size()), bytes);
    {
        RawArchive sound;
        sound.files = {{"(listfile)", {'a', '\r', '\n'}, 3}, {"data\\inv\\objcurs.cel", CelFile(frames), 0}};
        // The size was given as 0 above because the length is known only once CelFile has built
        // the bytes; for a file stored unpacked the two must agree.
        sound.files[1].size = static_cast<std::uint32_t>(sound.files[1].stored.size());
        Put(root / "archive_fuzz", "sound.mpq", sound.Bytes());
        RawArchive sectors;
        sectors.files = {OneSectorFile("data\\inv\\objcurs.cel", CelFile(frames))};
        Put(root / "archive_fuzz", "sectors.mpq", sectors.Bytes());
        // One sector has two offsets of four bytes, so the true value is 8.
        sectors.files[0].stored[0] = 12; // the first sector offset above its true value
        Put(root / "archive_fuzz", "sectors-raised.mpq", sectors.Bytes());
        // Single units packed with methods the game never uses: Huffman with a sound codec.
        for (const std::uint8_t method : {0x41, 0x81}) {
            // The first stored byte names the method and the rest is filler. The 200 bytes stand
            // for a stated 4096, as a packed file's would.
            ByteVector stored(200, 0x5A);
            stored[0] = method;
            RawArchive packed;
            packed.files = {{"data\\inv\\objcurs.cel", stored, 4096, 0x81000200}};
            Put(root / "archive_fuzz", "huffman-" + std::to_string(method) + ".mpq", packed.Bytes());
        }
    }
    // TestPalette must be one that ParsePalette accepts, since the result is dereferenced at once.
    Put(root / "archive_fuzz", "reply-pictures",
        qm::EncodePictureReply(
            {qm::GamePictures{CelFile(frames), *qm::ParsePalette(TestPalette())}, qm::MessageId::None}
        ));
    Put(root / "archive_fuzz", "reply-problem",
        qm::EncodePictureReply({std::nullopt, qm::MessageId::NoItemPictures}));
    Put(root / "archive_fuzz", "long-frame", Bytes(64 * 1024, 128));

    // The game's saves: a stash.sv of both stashes, a hero's save with its records, a stash file.
    {
        Stash sp, mp;
        for (int code : {53, 151, 120}) PutIntoStash(code == 120 ? mp : sp, MadeBase(code, 30));
        sp.gold = 1000;
        // Serialized after the gold is set, and kept because three seeds use it: inside the
        // archive, plain, and enciphered on its own.
        const Bytes spFile = SerializeStash(sp);
        SaveArchive stash;
        PutSaveFile(stash, "spstashitems", EncipherSaveFile(spFile, kSinglePlayerPassword));
        PutSaveFile(stash, "mpstashitems", EncipherSaveFile(SerializeStash(mp), kMultiplayerPassword));
        // The leading byte tells the four kinds of input apart: 0 a stash archive, 1 a hero's
        // save, 2 a plain stash file, 3 an enciphered one.
        Bytes input{0};
        const Bytes stashBytes = WriteSaveArchive(stash);
        input.insert(input.end(), stashBytes.begin(), stashBytes.end());
        Put(root / "game_saves_fuzz", "stash.sv", input);
        Bytes hero(1266, 0);
        hero[16] = 'A';
        hero[53] = 5;
        for (int slot = 0; slot < 55; ++slot) {
            // The 55 records of 19 bytes lie in three runs: 7 from 124, 40 from 257 and 8 from
            // 1058. The first two adjoin (124 + 7 * 19 = 257), but the second ends at 1017,
            // leaving 41 bytes that belong to no record.
            const std::size_t at = slot < 7 ? 124 + 19 * slot : slot < 47 ? 257 + 19 * (slot - 7) : 1058 + 19 * (slot - 47);
            hero[at + 6] = hero[at + 7] = 0xFF;
        }
        SaveArchive single;
        PutSaveFile(single, "hero", EncipherSaveFile(hero, kSinglePlayerPassword));
        // One byte, then a record of 368 bytes for each of the same 55 slots.
        PutSaveFile(single, "heroitems", EncipherSaveFile(Bytes(1 + 55 * 368, 0), kSinglePlayerPassword));
        input = {1};
        const Bytes heroBytes = WriteSaveArchive(single);
        input.insert(input.end(), heroBytes.begin(), heroBytes.end());
        Put(root / "game_saves_fuzz", "single_0.sv", input);
        input = {2};
        input.insert(input.end(), spFile.begin(), spFile.end());
        Put(root / "game_saves_fuzz", "spstashitems", input);
        input = {3};
        const Bytes enciphered = EncipherSaveFile(spFile, kSinglePlayerPassword);
        input.insert(input.end(), enciphered.begin(), enciphered.end());
        Put(root / "game_saves_fuzz", "enciphered", input);
    }

    const Bytes character = Character();
    Put(root / "character_file_fuzz", "hero.CHA", character);
    // Cut at 1000, inside the first record, which runs from 720 to 1088.
    Put(root / "character_file_fuzz", "short.CHA", Bytes(character.begin(), character.begin() + 1000));

    const Bytes record(character.begin() + 720, character.begin() + 720 + 368);
    for (const std::string& name : {"x.ITM", "x.did", "x.MIF", "x.DIE", "x.bin", "a.b/c"}) {
        // The input starts with the file name's length in one byte and the name itself; the file's
        // content follows.
        Bytes item{static_cast<std::uint8_t>(name.size())};
        item.insert(item.end(), name.begin(), name.end());
        // The zero bytes are appended separately because a string built from a literal stops at
        // its first zero. The last three names get no header.
        const Bytes header = name == "x.ITM"
                                 ? Text(std::string("ITM01.I'll get that al'Thor!") + std::string(4, '\0'))
                             : name == "x.did" ? Bytes{'R', 'I', '5', '4', 0}
                             : name == "x.MIF" ? Text(std::string("OSKELIN ITEM DUMP FILE v1") + '\0')
                                               : Bytes{};
        item.insert(item.end(), header.begin(), header.end());
        item.insert(item.end(), record.begin(), record.end());
        // x.DIE, x.bin and a.b/c all give 374 bytes, so only the last letter keeps their seeds
        // apart. The whole name would not do, as a.b/c holds a slash.
        Put(root / "item_files_fuzz", "item" + std::to_string(item.size()) + name.substr(name.size() - 1),
            item);
    }

    Bytes named = record;
    // One text fits, one is longer than the 64 bytes a name holds, and one has a control byte that
    // ends the name after four bytes.
    for (const std::string& text :
         {std::string("Great Helm"), std::string(70, 'A'), std::string("Caf\xe9\x01tail")}) {
        Bytes input = named;
        // item_record_fuzz takes eight bytes for each numeric field before it reads the text, so
        // filler for 40 fields comes first.
        input.insert(input.end(), 8 * 40, 0x5A);
        input.insert(input.end(), text.begin(), text.end());
        Put(root / "item_record_fuzz", "record" + std::to_string(text.size()), input);
    }

    // Items of the game, made from its tables, followed by choices for the next one to make.
    for (int classCode : {53, 120, 147, 151}) {
        ItemDesign d;
        d.classCode = classCode;
        if (classCode == 151) {
            d.quality = ItemQuality::Magic;
            d.suffix = FindAffixes(false, "magic").at(0);
        }
        // The level depends on the suffix, so it is set after it.
        d.level = LowestLevelFor(d);
        const ItemBytes item = MadeAtHighest(d);
        Bytes input(item.begin(), item.end());
        // Enough for twelve two-byte draws. The cast wraps at 256: code 53 starts at 371, stored
        // as 115, then 128.
        for (int i = 0; i < 24; ++i) input.push_back(static_cast<std::uint8_t>(classCode * 7 + i * 13));
        Put(root / "item_knowledge_fuzz", "item" + std::to_string(classCode), input);
    }

    // Beside ordinary values, the last row tries negative numbers and the largest 32-bit one.
    const std::int32_t ears[][4] = {{7, 1, 1, 0}, {47, 10, 25, 60}, {-1, 300, 2147483647, -5}};
    for (const auto& e : ears) {
        Bytes input(16);
        std::memcpy(input.data(), e, 16);
        // The mask keeps the name free of a minus sign: -1 becomes ear255.
        Put(root / "coded_ears_fuzz", "ear" + std::to_string(e[0] & 0xFF), input);
    }

    Bytes panelInput = record;
    // panel_fuzz reads the byte after the record as the position.
    panelInput.push_back(5);
    Put(root / "panel_fuzz", "helm", panelInput);
    Put(root / "panel_fuzz", "zeros", Bytes(369, 0));

    // Names appear in both forms, an object with text and hex and a plain string.
    Put(root / "item_set_json_fuzz", "set.json",
        Text(
            R"({"inventoryCount": 3, "grid": [1,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,253],)"
            R"( "slots": {"helm": {"FinalItemName": {"text": "Great Helm", "hex": "00"}, "ReqStrength": 40, "Hueco": "000000000001"},)"
            R"( "belt1": {"OriginalItemName": "Potion", "ArmorClass": -3}}})"
        ));
    return 0;
}
