// Bitmap resources read out of small PE files that the test builds, good and damaged.
#include "gamedata/pe_resources.h"
#include "support/pe_builder.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Blob;

// The two bitmaps differ in size and colour, so a look-up that returns the wrong resource can't
// pass for the right one.
const Blob kRed = test::MakeDib(3, 2, [](int, int) { return 0xFF0000u; });
const Blob kBlue = test::MakeDib(2, 2, [](int, int) { return 0x0000FFu; });

// A miss becomes an empty blob, so comparing it with a bitmap fails as an ordinary mismatch
// instead of dereferencing an empty result.
Blob Found(const Blob& file, std::uint32_t id) {
    const auto r = FindResourceData(file, kBitmapResourceType, id);
    return r ? Blob(r->begin(), r->end()) : Blob{};
}

TEST(PeResources, FindsBitmapsByIdentifierInPe32AndPe32Plus) {
    for (bool plus : {false, true}) {
        const Blob file = test::BuildPe(plus, {{1000, kRed}, {1002, kBlue}, {1167, kBlue}});
        EXPECT_EQ(Found(file, 1000), kRed) << plus;
        EXPECT_EQ(Found(file, 1167), kBlue) << plus;
        EXPECT_FALSE(FindResourceData(file, kBitmapResourceType, 999)) << plus;
        EXPECT_FALSE(FindResourceData(file, 3, 1000)) << plus; // icons are another type
    }
}

TEST(PeResources, DamagedFilesGiveNothingAndNeverReadOutside) {
    // BuildPe fills this in with the places of the fields it wrote; the damage functions below use
    // them to hit one field each.
    test::PeLayout at;
    const Blob good = test::BuildPe(false, {{1000, kRed}}, &at);
    struct Case {
        const char* what;
        std::function<void(Blob&)> damage;
    };
    // The PE signature at 0x80 takes 4 bytes and the file header 20, so 0x84 + 20 is the optional
    // header's magic, and 0x107 is neither PE32 nor PE32+. In a directory entry the top bit marks
    // a subdirectory and the rest is its offset from the root: 0x80000000 leads back to the root
    // itself.
    const Case cases[] = {
        {"empty", [](Blob& b) { b.clear(); }},
        {"not a PE file", [](Blob& b) { b[0] = 'Z'; }},
        {"PE header beyond the end", [](Blob& b) { test::Put32(b, 0x3C, 0xFFFFFFF0u); }},
        {"unknown optional header", [](Blob& b) { test::Put16(b, 0x84 + 20, 0x107); }},
        {"resources outside every section",
         [&](Blob& b) { test::Put32(b, at.resourceDirectoryEntry, 0x90000); }},
        {"section beyond the end of the file",
         [&](Blob& b) { test::Put32(b, at.sectionHeader + 20, 0x7FFFFFF0u); }},
        {"type directory beyond the resources",
         [&](Blob& b) { test::Put32(b, at.typeEntry + 4, 0x8000FFF0u); }},
        {"type entry looping to the root", [&](Blob& b) { test::Put32(b, at.typeEntry + 4, 0x80000000u); }},
        {"data beyond the end", [&](Blob& b) { test::Put32(b, at.firstDataEntry, 0x1000 + 0x100000); }},
        {"data size past the section", [&](Blob& b) { test::Put32(b, at.firstDataEntry + 4, 0x100000); }},
        {"entry counts beyond the directory", [&](Blob& b) { test::Put16(b, at.sectionStart + 14, 0xFFFF); }},
    };
    for (const Case& c : cases) {
        // Each case damages a fresh copy, so faults don't add up and the recorded offsets stay
        // right.
        Blob file = good;
        c.damage(file);
        EXPECT_FALSE(FindResourceData(file, kBitmapResourceType, 1000)) << c.what;
    }
    // Every truncation of a good file either finds the whole bitmap or nothing.
    for (std::size_t n = 0; n < good.size(); n += 3) {
        // A copy of exactly n bytes, so that what lies past the cut is really gone.
        const Blob cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        const auto r = FindResourceData(cut, kBitmapResourceType, 1000);
        if (r) {
            EXPECT_EQ(Blob(r->begin(), r->end()), kRed) << n;
        }
    }
}

TEST(PeResources, ABitmapResourceBecomesABmpFile) {
    const auto bmp = BmpFileFromResource(kRed);
    ASSERT_TRUE(bmp);
    EXPECT_EQ((*bmp)[0], 'B');
    EXPECT_EQ((*bmp)[1], 'M');
    EXPECT_EQ(bmp->size(), kRed.size() + 14);
    EXPECT_EQ((*bmp)[10], 54); // pixels right after the 40-byte header: no palette at 24 bits

    // Bytes 14 and 32 of the header hold the bits per pixel and the number of colours used, where
    // 0 at 8 bits means all 256, at 4 bytes each.
    Blob paletted = kRed;
    test::Put16(paletted, 14, 8);
    test::Put32(paletted, 32, 0);                // 256 colours
    EXPECT_FALSE(BmpFileFromResource(paletted)); // the palette would run past the data
    // Header, palette, then two rows of three one-byte pixels, each padded to 4 bytes: 8 in all.
    paletted.resize(40 + 1024 + 8);
    // Both bytes are needed: 1078 is 4 * 256 + 54, so the low byte alone is the same 54 as without
    // a palette.
    EXPECT_EQ(
        (*BmpFileFromResource(paletted))[10] | (*BmpFileFromResource(paletted))[11] << 8, 14 + 40 + 1024
    );
    EXPECT_FALSE(BmpFileFromResource(Blob{1, 2, 3}));
}

} // namespace
} // namespace qm
