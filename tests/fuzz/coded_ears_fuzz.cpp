// libFuzzer target for the coded-ear encoder against its formula, worked in exact 128-bit
// arithmetic and then brought to 32 bits: the check value, and a name whose letters read back.
#include "makers/coded_ears.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t v[4] = {};
    std::memcpy(v, data, std::min(size, sizeof v));
    const auto [g, p, s, l] = v;
    const __int128 G = g, P = p, S = s, L = l;
    const __int128 exact = (G + P + S) * (G ^ P ^ S) + G * P * S * L;
    const auto wrapped =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned __int128>(exact)));
    if (qm::CheckValue(g, p, s, l) != wrapped % 62) __builtin_trap();

    const qm::CodedEarInputs inputs{g, p, s, l};
    const auto name = qm::CodedEarName(inputs);
    if (const auto* text = std::get_if<std::string>(&name)) {
        const std::string_view n = *text;
        if (n.size() != 7 + 4 + qm::kCodedEarMarker.size() || n.substr(0, 7) != "Ear of " ||
            n.substr(11) != qm::kCodedEarMarker)
            __builtin_trap();
        const std::int32_t picture = qm::CodedPictureEntry(g);
        const std::int64_t values[] = {picture, p, s, qm::CheckValue(picture, p, s, l)};
        for (int i = 0; i < 4; ++i)
            if (qm::kCodeAlphabet.find(n[7 + i]) + 1 != static_cast<std::size_t>(values[i] & 0xFF))
                __builtin_trap();
    }
    return 0;
}
