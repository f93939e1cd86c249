// The coded-ear encoding.
#include "makers/coded_ears.h"

namespace qm {

// Higher bits are dropped before the range test, so 257 counts as 1 and gives "0", while 256
// counts as 0 and gives no letter.
std::optional<char> CodeDigit(std::int64_t v) {
    const auto low = static_cast<std::uint8_t>(v);
    if (low < 1 || low > kCodeAlphabet.size()) return std::nullopt;
    return kCodeAlphabet[low - 1];
}

// Entry 62 is kept; 0 and 63 both become 7.
std::int32_t CodedPictureEntry(std::int32_t graphicEntry) {
    return graphicEntry == 0 || graphicEntry > 62 ? kDefaultCodedPictureEntry : graphicEntry;
}

std::int32_t CheckValue(std::int32_t g, std::int32_t p, std::int32_t s, std::int32_t l) {
    // Unsigned arithmetic wraps modulo 2^32 exactly as the signed original did.
    const auto G = static_cast<std::uint32_t>(g), P = static_cast<std::uint32_t>(p),
               S = static_cast<std::uint32_t>(s), L = static_cast<std::uint32_t>(l);
    // The total turns signed before the remainder is taken, because the sign counts: a total of -1
    // leaves -1, not the 3 that its unsigned form would leave. For G 7, P 11, S 1, L 60 it is 19 *
    // 13 + 4620 = 4867, and the remainder is 31.
    const auto total = static_cast<std::int32_t>((G + P + S) * (G ^ P ^ S) + G * P * S * L);
    return total % 62;
}

std::variant<std::string, CodedEarRefusal> CodedEarName(const CodedEarInputs& in) {
    const std::int32_t g = CodedPictureEntry(in.graphicEntry);
    const std::int32_t check = CheckValue(g, in.prefix, in.sufix, in.level);
    // With those inputs the letters are "6", "A", "0" and "U". A check of 0 or below has no
    // letter, so inputs whose own codes are valid can still be refused.
    const struct {
        MessageId what;
        std::int64_t value;
        std::optional<char> letter;
    } parts[] = {
        {MessageId::PictureCodePart, g, CodeDigit(g)},
        {MessageId::PrimaryCodePart, in.prefix, CodeDigit(in.prefix)},
        {MessageId::SecondaryCodePart, in.sufix, CodeDigit(in.sufix)},
        {MessageId::CheckValuePart, check, check > 0 ? CodeDigit(check) : std::nullopt},
    };
    std::string name = "Ear of ";
    // The order of the parts fixes the order of the letters, and also which part a refusal names
    // when several have none.
    for (const auto& part : parts) {
        if (!part.letter)
            return CodedEarRefusal{
                Say(MessageId::CodedEarRefused, {Say(part.what), Value(std::to_string(part.value))})};
        name += *part.letter;
    }
    return name + std::string(kCodedEarMarker);
}

std::variant<RecordEdit, CodedEarRefusal> CodedEarRecipe(const CodedEarInputs& in, bool setInputs) {
    auto name = CodedEarName(in);
    if (auto* refusal = std::get_if<CodedEarRefusal>(&name)) return *refusal;
    RecordEdit edit;
    if (setInputs) {
        edit.values = {
            {PanelBox::Prefix, in.prefix},
            {PanelBox::Sufix, in.sufix},
            {PanelBox::OriginalItemGold, in.level}};
        // The entry goes in as given, not as the substitute used in the code; 0 therefore leaves
        // the record's picture alone.
        edit.graphicEntry = in.graphicEntry;
    }
    edit.originalItemName = std::get<std::string>(name);
    for (int entry = 32; entry <= 40; ++entry) edit.uncheckedAbilities.push_back(entry);
    edit.values.emplace_back(PanelBox::Transfer2, kEarClassCode);
    return edit;
}

} // namespace qm
