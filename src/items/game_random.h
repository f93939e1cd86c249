// The game's random numbers. Every value of an item is drawn from one 32-bit linear congruential
// sequence, state' = state * 0x015A4E35 + 1 (mod 2^32), started from the item's seed; the next
// state is the value drawn. Draws below a bound use the state as a signed number made positive.
#pragma once

#include <cstdint>
#include <limits>

namespace qm {

class GameRandom {
public:
    static constexpr std::uint32_t kMultiplier = 0x015A4E35u;
    static constexpr std::uint32_t kIncrement = 1u;

    explicit GameRandom(std::uint32_t seed) : state_(seed) {}

    // The next state of the sequence.
    std::uint32_t Next() {
        state_ = state_ * kMultiplier + kIncrement;
        return state_;
    }

    // 0 <= result < bound for bounds of 1 and more; a bound of 0 or less draws nothing and gives 0.
    // Bounds up to 0x7FFF take the high bits of the draw (the low bits of such a sequence repeat
    // soon). The one state whose signed value has no positive twin, 0x80000000, stays negative,
    // as it does in the game: the result is then negative too.
    std::int32_t Below(std::int32_t bound) {
        if (bound <= 0) return 0;
        const std::int32_t drawn = Positive(static_cast<std::int32_t>(Next()));
        if (bound <= 0x7FFF) return (drawn >> 16) % bound;
        return drawn % bound;
    }

    // lowest <= result <= highest: one draw, even when the two are equal.
    std::int32_t Between(std::int32_t lowest, std::int32_t highest) {
        return lowest + Below(highest - lowest + 1);
    }

    // True once in n draws.
    bool OneIn(std::int32_t n) { return Below(n) == 0; }

    // Draws that are made and thrown away.
    void Skip(int count) {
        for (; count > 0; --count) Next();
    }

    std::uint32_t State() const { return state_; }

private:
    static std::int32_t Positive(std::int32_t v) {
        return v == std::numeric_limits<std::int32_t>::min() ? v : (v < 0 ? -v : v);
    }

    std::uint32_t state_;
};

} // namespace qm
