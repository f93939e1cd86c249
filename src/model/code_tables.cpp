// List entries built from the code tables.
#include "model/code_tables.h"

#include <cstdio>

namespace qm {

// Builds the text lists for the panel from the constant tables, with a leading entry for codes
// outside the table and then the names in code order. Class codes and graphics share one template
// that puts the number before each name, while unique items are copied without numbers. The
// assertion ties the table sizes to the code ranges and stops the build when a declared size
// changes. It does not count the initializers: an array given fewer names than its size keeps that
// size and ends in empty names.
static_assert(kUniqueItemCount == 90 && kClassCodeCount == 157 && kGraphicCount == 168);

std::string CodeEntryText(int code, std::string_view name) {
    // Room for six digits, the blank and the terminating zero; the table codes need at most three
    // digits. snprintf stays within the buffer if a longer number is passed, cutting the text
    // short.
    char number[8];
    // The width of 3 is a minimum: 7 becomes two blanks, the digit and a blank, and 156 becomes
    // the three digits and a blank, so names line up for codes up to 999.
    std::snprintf(number, sizeof number, "%3d ", code);
    return std::string(number) + std::string(name);
}

namespace {
// N is deduced from the table passed in, so the loop bound follows the array's declared size and a
// table of another length needs no change here.
template <std::size_t N>
std::vector<std::string> CodedList(std::string_view first, const std::array<std::string_view, N>& names) {
    std::vector<std::string> out;
    // One more than the table, for the leading entry, so the vector is allocated once.
    out.reserve(N + 1);
    out.emplace_back(first);
    // Pushing in index order after the leading entry is what puts code i at position i + 1;
    // sorting or skipping entries would break that mapping for callers.
    for (std::size_t i = 0; i < N; ++i) out.push_back(CodeEntryText(static_cast<int>(i), names[i]));
    return out;
}
} // namespace

// Gives 91 entries without code numbers, so a caller identifies a unique item by its position:
// position 1 is code 0, BUTCHER'S CLEAVER.
std::vector<std::string> UniqueItemListEntries() {
    std::vector<std::string> out{"Custom"};
    out.insert(out.end(), kUniqueItemNames.begin(), kUniqueItemNames.end());
    return out;
}

std::vector<std::string> ClassCodeListEntries() {
    return CodedList("UNKNOWN", kClassCodeNames);
}
std::vector<std::string> GraphicListEntries() {
    return CodedList("UNKNOWN", kGraphicNames);
}

} // namespace qm
