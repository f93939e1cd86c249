// Writes an archive of the game's size for the picture reader's memory benchmark: the two files
// the editor reads at its start, a hole, and the tables at its end, where archive tools put them.
// Usage: bench_make_large_archive OUT.MPQ [MEGABYTES]
#include "support/game_data_builder.h"
#include "support/raw_archive.h"

#include "gamedata/game_archive.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: bench_make_large_archive OUT.MPQ [MEGABYTES]\n", stderr);
        return 2;
    }
    const unsigned long long megabytes = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 520;
    using namespace qm::test;
    std::vector<ByteVector> frames(
        179, EncodeCelFrame(std::vector<std::vector<int>>(28, std::vector<int>(28, 40)), false)
    );
    const ByteVector pictures = CelFile(frames), palette = TestPalette();
    RawArchive raw;
    raw.files = {
        {std::string(qm::kItemPicturesFile), pictures, static_cast<std::uint32_t>(pictures.size())},
        {std::string(qm::kTownPaletteFile), palette, static_cast<std::uint32_t>(palette.size())}};
    return WriteWithTablesAtEnd(argv[1], raw.Bytes(), megabytes << 20) ? 0 : 1;
}
