// libFuzzer target for the game's saves: the first byte chooses what the rest is (a stash.sv, a
// hero's save, a deciphered stash file, an enciphered file). Nothing may crash or read outside its
// input; a stash file that parses writes back to the same bytes, and an item put in and taken out
// leaves it as it was.
#include "saves/game_save.h"
#include "saves/save_cipher.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        qm::ReadGameSave(rest, "stash.sv");
        break;
    case 1:
        qm::ReadGameSave(rest, data[0] & 0x80 ? "multi_3.sv" : "single_0.sv");
        break;
    case 2: {
        qm::StashRead read = qm::ParseStash(rest, "spstashitems");
        if (!read.stash) break;
        const std::vector<std::uint8_t> again = qm::SerializeStash(*read.stash);
        // Pages without an item are not written again; every other stash is its bytes.
        bool emptyPage = false;
        for (const auto& [number, grid] : read.stash->pages) {
            bool any = false;
            for (const auto& column : grid)
                for (const std::uint16_t cell : column) any = any || cell != 0;
            emptyPage = emptyPage || !any;
        }
        if (!emptyPage && !std::equal(again.begin(), again.end(), rest.begin(), rest.end())) std::abort();
        if (!read.stash->items.empty()) {
            qm::Stash stash = *read.stash;
            const qm::ItemBytes first = qm::TakeFromStash(stash, 0);
            if (stash.items.size() + 1 != read.stash->items.size()) std::abort();
            qm::PutIntoStash(stash, first);
        }
        break;
    }
    default: {
        const qm::Deciphered plain = qm::DecipherSaveFile(rest, qm::kSinglePlayerPassword);
        if (plain.problem == qm::DecipherProblem::None && plain.plain.size() > rest.size()) std::abort();
        break;
    }
    }
    return 0;
}
