// The game's inventory pictures: CEL frames, item codes and palettes.
#include "gamedata/cel_pictures.h"

#include "support/game_data_builder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::test;

namespace {

// A 28-pixel wide, 3-row picture: a transparent corner, then indices that tell their place.
std::vector<std::vector<int>> Rows(int width, int height) {
    std::vector<std::vector<int>> rows(
        static_cast<std::size_t>(height), std::vector<int>(static_cast<std::size_t>(width))
    );
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) rows[y][x] = (x < 3 && y == 0) ? -1 : (y * 7 + x) % 256;
    return rows;
}

void ExpectPicture(const IndexedPicture& p, const std::vector<std::vector<int>>& rows) {
    ASSERT_EQ(p.height, int(rows.size()));
    ASSERT_EQ(p.width, int(rows[0].size()));
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const auto at = static_cast<std::size_t>(y * p.width + x);
            const int expected = rows[y][x];
            EXPECT_EQ(p.opaque[at] != 0, expected >= 0) << x << "," << y;
            if (expected >= 0) {
                EXPECT_EQ(p.index[at], expected) << x << "," << y;
            }
        }
}

} // namespace

TEST(CelPicturesTest, FramesDecodeBottomUpWithOrWithoutTheirHeader) {
    for (bool header : {false, true}) {
        const auto rows = Rows(28, 3);
        const auto picture = DecodeCelFrame(EncodeCelFrame(rows, header), 28);
        ASSERT_TRUE(picture) << header;
        ExpectPicture(*picture, rows);
    }
}

TEST(CelPicturesTest, ItemCodesCountPastTheCursorsAndTakeTheirWidth) {
    // Eleven cursor frames, then code 0 (28 wide, one cell), code 1, and code 75 as frame 86.
    std::vector<ByteVector> frames(kCursorFrames, EncodeCelFrame({{1}}, false));
    const auto small = Rows(28, 28), wide = Rows(56, 84);
    frames.push_back(EncodeCelFrame(small, true));
    frames.push_back(EncodeCelFrame(Rows(28, 56), false));
    while (frames.size() < 86) frames.push_back(EncodeCelFrame({{2}}, false));
    frames.push_back(EncodeCelFrame(wide, true));
    const ByteVector file = CelFile(frames);

    ExpectPicture(*ItemPicture(file, 0), small);
    EXPECT_EQ(ItemPicture(file, 1)->height, 56);
    ExpectPicture(*ItemPicture(file, 75), wide);
    EXPECT_FALSE(ItemPicture(file, 76)) << "past the file's own frame count";
    EXPECT_FALSE(ItemPicture(file, -1));
    EXPECT_FALSE(ItemPicture(file, kItemPictureCodes));
    EXPECT_EQ(ItemPictureWidth(74), 28);
    EXPECT_EQ(ItemPictureWidth(75), 56);
}

TEST(CelPicturesTest, AnythingThatDoesNotDecodeExactlyIsNoPicture) {
    const ByteVector good = EncodeCelFrame(Rows(28, 2), false);
    struct Case {
        const char* what;
        ByteVector frame;
    };
    ByteVector longRun = good;
    longRun.push_back(100); // a run of 100 with nothing behind it
    ByteVector halfRow = good;
    halfRow.insert(halfRow.end(), {3, 1, 2, 3}); // three pixels more: no whole row
    const std::vector<Case> cases = {
        {"empty", {}},
        {"a run past the frame's end", longRun},
        {"rows that do not come out whole", halfRow},
        {"a run of length 0", {0}},
        {"only a header", {10, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_FALSE(DecodeCelFrame(c.frame, 28)) << c.what;
    // Only the game's sizes: 28 or 56 wide, at most three cells (84 pixels) tall.
    EXPECT_FALSE(DecodeCelFrame(good, 0));
    EXPECT_FALSE(DecodeCelFrame(EncodeCelFrame(Rows(14, 4), false), 14));
    EXPECT_TRUE(DecodeCelFrame(EncodeCelFrame(Rows(56, 84), false), 56));
    EXPECT_FALSE(DecodeCelFrame(EncodeCelFrame(Rows(56, 85), false), 56));
    // 16 MB of transparent runs in 128 KB: refused at the first row past the limit, not expanded.
    const ByteVector huge(128 * 1024, 128);
    EXPECT_FALSE(DecodeCelFrame(huge, 56));

    const ByteVector file = CelFile({good, good});
    struct FileCase {
        const char* what;
        std::function<void(ByteVector&)> damage;
    };
    const std::vector<FileCase> files = {
        {"a count larger than the file", [](ByteVector& f) { f[0] = 200; }},
        {"an offset outside the file",
         [](ByteVector& f) {
             f[12] = 0xFF;
             f[13] = 0xFF;
         }},
        {"offsets running backwards", [](ByteVector& f) { f[8] = 0; }},
        {"cut short", [](ByteVector& f) { f.resize(6); }},
    };
    EXPECT_TRUE(CelFrames(file));
    for (const FileCase& c : files) {
        ByteVector damaged = file;
        c.damage(damaged);
        EXPECT_FALSE(CelFrames(damaged)) << c.what;
    }
}

// The game's picture file has 179 frames; a file that claims millions of empty ones is refused
// instead of being listed on every look-up.
TEST(CelPicturesTest, NoMoreFramesThanTheGamesPictureFileHas) {
    const ByteVector frame = EncodeCelFrame({{1}}, false);
    EXPECT_TRUE(CelFrames(CelFile(std::vector<ByteVector>(179, frame))));
    EXPECT_FALSE(CelFrames(CelFile(std::vector<ByteVector>(180, frame))));
    EXPECT_FALSE(CelFrames(CelFile({}))) << "no frames at all";
    // Twelve million empty frames in a few bytes: the count alone refuses them.
    ByteVector empty = CelFile({frame});
    const std::uint32_t count = 12'000'000;
    empty.resize(4 * (count + 2), 0);
    for (int i = 0; i < 4; ++i) empty[i] = static_cast<std::uint8_t>(count >> (8 * i));
    EXPECT_FALSE(CelFrames(empty));
    EXPECT_FALSE(ItemPicture(empty, 0));
    const ByteVector game = CelFile(std::vector<ByteVector>(179, frame));
    EXPECT_TRUE(CelFrame(game, 178)) << "the last item picture's frame";
    EXPECT_FALSE(CelFrame(game, 179));
}

// A frame is at most what a picture of two by three cells takes at two bytes a pixel, with its
// 10-byte header: 10 + 2 * 56 * 84 = 9418 bytes. One byte more is no frame of the game's.
TEST(CelPicturesTest, NoFrameLongerThanAPictureOfTheGamesSizesCanBe) {
    for (const std::size_t size : {std::size_t{9418}, std::size_t{9419}, std::size_t{64} << 20}) {
        const ByteVector file = CelFile({ByteVector(size, 128)});
        EXPECT_EQ(CelFrame(file, 0).has_value(), size <= 9418) << size;
        EXPECT_EQ(CelFrames(file).has_value(), size <= 9418) << size;
    }
}

TEST(CelPicturesTest, PalettesAre256Triples) {
    const auto palette = ParsePalette(TestPalette());
    ASSERT_TRUE(palette);
    EXPECT_EQ((*palette)[3], (std::array<std::uint8_t, 3>{3, 252, 7}));
    EXPECT_FALSE(ParsePalette(ByteVector(767)));
    EXPECT_FALSE(ParsePalette(ByteVector(769)));
}
