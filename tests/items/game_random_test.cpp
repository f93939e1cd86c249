// The game's random numbers, worked by hand from state' = state * 0x015A4E35 + 1 (mod 2^32).
#include "items/game_random.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(GameRandom, TheSequenceFromKnownSeeds) {
    GameRandom zero(0);
    EXPECT_EQ(zero.Next(), 0x00000001u);
    EXPECT_EQ(zero.Next(), 0x015A4E36u); // 1 * 0x015A4E35 + 1
    EXPECT_EQ(zero.Next(), 0x8082A52Fu);
    EXPECT_EQ(zero.Next(), 0xAAE684BCu);
    EXPECT_EQ(zero.State(), 0xAAE684BCu);

    GameRandom other(12345);
    EXPECT_EQ(other.Next(), 0x3BC559CEu);
}

TEST(GameRandom, DrawsBelowABoundTakeTheHighBitsOfSmallBounds) {
    // 0x3BC559CE = 1002789326: its high half 15301 gives 1 below 100; 0xE1A45BA7 is negative as a
    // signed number, made positive 509322329, high half 7771, 71 below 100.
    GameRandom small(12345);
    EXPECT_EQ(small.Below(100), 1);
    EXPECT_EQ(small.Below(100), 71);
    // From 0x8000 on, the whole value: 1002789326 % 100000 and 509322329 % 100000.
    GameRandom large(12345);
    EXPECT_EQ(large.Below(100000), 89326);
    EXPECT_EQ(large.Below(100000), 22329);
    // 0x7FFF is still a small bound: 15301 % 0x7FFF.
    GameRandom edge(12345);
    EXPECT_EQ(edge.Below(0x7FFF), 15301);
}

TEST(GameRandom, BoundsOfNothingDrawNothingAndOneDrawsOnce) {
    GameRandom r(7);
    EXPECT_EQ(r.Below(0), 0);
    EXPECT_EQ(r.Below(-5), 0);
    EXPECT_EQ(r.State(), 7u);
    EXPECT_EQ(r.Below(1), 0);
    EXPECT_EQ(r.State(), 7u * 0x015A4E35u + 1u);
    EXPECT_EQ(r.Between(4, 4), 4);
    EXPECT_EQ(r.State(), (7u * 0x015A4E35u + 1u) * 0x015A4E35u + 1u);
}

TEST(GameRandom, TheOneStateWithoutAPositiveTwinStaysNegative) {
    // 0x56DAEBE3 * 0x015A4E35 + 1 = 0x80000000 (mod 2^32): the signed value -2^31 has no positive
    // twin, so its high half is -32768, and -32768 % 10 = -8.
    GameRandom r(0x56DAEBE3u);
    EXPECT_EQ(r.Below(10), -8);
}

TEST(GameRandom, OneInAndSkip) {
    // From seed 0 the first state is 1, whose high half is 0: once in any n.
    GameRandom r(0);
    EXPECT_TRUE(r.OneIn(4));
    r.Skip(2); // the second and third states
    EXPECT_EQ(r.State(), 0x8082A52Fu);
    // The state after 0x015A4E36 is 0x8082A52F: made positive 2138921681, high half 32637, odd.
    GameRandom s(0x015A4E36u);
    EXPECT_FALSE(s.OneIn(2));
}

} // namespace
} // namespace qm
