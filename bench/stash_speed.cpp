// The shared stash at its fullest: 100 pages of 100 one-cell items (10 000 records) in a stash.sv.
// Measures reading it and listing every item with its place, and putting one more item in and
// writing the save anew, against the anchor of reading the file's bytes alone. Ends with the
// process's peak memory.
#include "items/game_items.h"
#include "peak_memory.h"
#include "platform/file_io.h"
#include "saves/game_save.h"
#include "saves/save_cipher.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

qm::ItemBytes Ring() {
    qm::ItemDesign d;
    d.classCode = 151;
    d.level = 30;
    std::vector<int> values;
    for (const qm::Roll& r : qm::RollsOf(d)) values.push_back(r.max);
    return qm::MakeGameItem(d, values);
}

} // namespace

int main() {
    const fs::path folder = fs::temp_directory_path() / "qm_bench_stash";
    fs::create_directories(folder);
    const fs::path file = folder / "stash.sv";
    {
        qm::Stash full;
        const qm::ItemBytes ring = Ring();
        for (int i = 0; i < 10000; ++i) qm::PutIntoStash(full, ring);
        qm::TakeFromStash(full, 9999); // one place left for the item put in below
        qm::SaveArchive archive;
        qm::PutSaveFile(archive, "spstashitems", qm::EncipherSaveFile(qm::SerializeStash(full), qm::kSinglePlayerPassword));
        const std::vector<std::uint8_t> bytes = qm::WriteSaveArchive(archive);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::printf("stash.sv of 9999 items: %ju bytes\n", static_cast<std::uintmax_t>(fs::file_size(file)));

    auto start = Clock::now();
    std::vector<std::uint8_t> bytes;
    if (qm::ReadWholeFile(file, qm::kMaxSaveSize, bytes)) return 1;
    const double anchor = Seconds(start);

    start = Clock::now();
    qm::GameSaveRead read = qm::ReadGameSave(bytes, "stash.sv");
    if (!read.save) return 1;
    const qm::Stash& stash = *read.save->stash->singlePlayer;
    const auto places = qm::PlacesOf(stash);
    std::size_t listed = 0;
    for (std::size_t i = 0; i < stash.items.size(); ++i) listed += places[i].has_value() && !qm::IsEmptyItem(stash.items[i]);
    const double listing = Seconds(start);

    start = Clock::now();
    qm::GameSave& save = *read.save;
    if (!qm::PutIntoStash(*save.stash->singlePlayer, Ring()).put) return 1;
    const auto written = qm::StashSaveBytes(save, true, false);
    if (!written || qm::WriteFileReplacing(file, {std::span<const std::uint8_t>(*written)})) return 1;
    const double putting = Seconds(start);

    std::printf("read the file's bytes (anchor): %.4f s\n", anchor);
    std::printf("read and list %zu items: %.4f s (%.0fx the anchor)\n", listed, listing, listing / anchor);
    std::printf("put one item in and write the save: %.4f s (%.0fx the anchor)\n", putting, putting / anchor);
    PrintPeakMemory();
    fs::remove_all(folder);
    return listing < 1.0 && putting < 1.0 ? 0 : 2;
}
