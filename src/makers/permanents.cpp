// Recipes of the gold, ear and combo makers.
#include "makers/permanents.h"

#include "model/code_tables.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace qm {

namespace {
// Every maker that makes a finished item makes it indestructible this way.
void AddIndestructible(RecordEdit& edit) {
    // These values are appended, so they are applied after whatever the recipe has already put in
    // the edit.
    for (PanelBox box :
         {PanelBox::CurrentDurability, PanelBox::MaxDurability, PanelBox::CurrentCharges,
          PanelBox::MaxCharges})
        edit.values.emplace_back(box, 255);
}
// A combination item: the seed's top three bytes clear (its low byte names the unique), control
// code 1 and the unique quality; with a unique and a result, those too.
void AddComboCodes(RecordEdit& edit, std::optional<std::pair<int, int>> uniqueAndResultCode = std::nullopt) {
    // UniqueItemCode4 is left out on purpose: it is the byte that names the unique, and without a
    // given unique the panel's own must survive.
    for (PanelBox box : {PanelBox::UniqueItemCode1, PanelBox::UniqueItemCode2, PanelBox::UniqueItemCode3})
        edit.values.emplace_back(box, 0);
    if (uniqueAndResultCode) {
        edit.values.emplace_back(PanelBox::UniqueItemCode4, uniqueAndResultCode->first);
        // Transfer1 is cleared so that no earlier value stays beside the class code put into
        // Transfer2.
        edit.values.emplace_back(PanelBox::Transfer1, 0);
        edit.values.emplace_back(PanelBox::Transfer2, uniqueAndResultCode->second);
    }
    edit.values.emplace_back(PanelBox::Special1, 0);
    edit.values.emplace_back(PanelBox::Special2, 1);
    edit.format = 2;
}
} // namespace

// Format, identified mark, names and picture stay unset in the edit, so applying it changes
// durability and charges alone.
RecordEdit IndestructibleRecipe() {
    RecordEdit edit;
    AddIndestructible(edit);
    return edit;
}

// No unique or result is passed, so UniqueItemCode4 and both Transfer boxes are absent from the
// edit and keep their values.
RecordEdit ComboPreparationRecipe() {
    RecordEdit edit;
    AddComboCodes(edit);
    return edit;
}

std::array<std::string, 90> ComboUniqueItemEntries() {
    std::array<std::string, 90> out;
    std::copy(kUniqueItemNames.begin(), kUniqueItemNames.end(), out.begin());
    // This has to follow the copy, which would overwrite it. Replace entries in place only,
    // because the position is the unique item code.
    out[5] = "'HARLEQUIN CREST"; // the combo dialog has always spelled this one its own way
    return out;
}

// The panel's position runs one ahead of the code: 6 opens on entry 5, and 0 or less on entry 0.
int ComboInitialUnique(int uniqueItemPosition) {
    return uniqueItemPosition > 0 ? uniqueItemPosition - 1 : 0;
}

int ComboInitialResult(int transferCodePosition) {
    // The TransferCode position also runs one ahead: 11 means class code 10, which is found at
    // index 6, "Amulet". A class code outside the table opens on the default kind.
    for (std::size_t i = 0; i < kResultKinds.size(); ++i)
        if (kResultKinds[i].classCode == transferCodePosition - 1) return static_cast<int>(i);
    return kDefaultResultKind;
}

// resultKind indexes the table unchecked, so it must be 0 to 9. Kind 6, for example, puts class
// code 10 into Transfer2.
RecordEdit ComboRecipe(int uniqueCode, int resultKind) {
    RecordEdit edit;
    AddComboCodes(edit, std::pair{uniqueCode, kResultKinds[static_cast<std::size_t>(resultKind)].classCode});
    AddIndestructible(edit);
    edit.identified = true;
    return edit;
}

// Reverses the offset EarRecipe adds: entries 20 to 23 give 0 to 3, and any other entry gives 0.
int EarInitialGraphic(int graphicEntry) {
    const int first = kEarFirstPicture + 1;
    return graphicEntry >= first && graphicEntry < first + static_cast<int>(kEarGraphics.size())
               ? graphicEntry - first
               : 0;
}

// The prefix goes first and the cut comes after, so all 16 bytes are left for the name. A name
// without the exact prefix is only cut.
std::string EarInitialName(std::string_view originalItemName) {
    if (originalItemName.starts_with(kEarPrefix)) originalItemName.remove_prefix(kEarPrefix.size());
    return std::string(originalItemName.substr(0, kEarNameLength));
}

// Keeps the low six bits, giving 0 to 63: 60 stays 60, but 64 becomes 0.
int EarInitialLevel(std::int64_t originalItemGold) {
    return static_cast<int>(originalItemGold & 63);
}

RecordEdit EarRecipe(std::string_view name, int earGraphic, int level) {
    // The game keeps an ear's owner in the control code and seed: six characters, padded with blanks.
    const std::string s = std::string(name) + "      ";
    // The blanks guarantee that indexes 0 to 5 exist even for an empty name. Going through
    // unsigned char keeps bytes above 127 positive, so 0xE9 gives 233.
    const auto code = [&](std::size_t i) {
        return static_cast<std::int64_t>(static_cast<unsigned char>(s[i]));
    };
    RecordEdit edit;
    // "Bob" becomes 66, 111, 98 and then 32 three times.
    edit.values = {
        {PanelBox::Special1, code(0)},
        {PanelBox::Special2, code(1)},
        {PanelBox::UniqueItemCode1, code(2)},
        {PanelBox::UniqueItemCode2, code(3)},
        {PanelBox::UniqueItemCode3, code(4)},
        {PanelBox::UniqueItemCode4, code(5)},
        {PanelBox::Transfer1, 0},
        {PanelBox::Transfer2, 23},
        {PanelBox::OriginalItemGold, level}};
    // The padded text is used, so the stored name starts with the same six characters as the
    // codes.
    edit.originalItemName = std::string(kEarPrefix) + s;
    // Graphic 2 gives list entry 22, which ApplyRecordEdit stores as picture 21.
    edit.graphicEntry = kEarFirstPicture + earGraphic + 1;
    edit.format = 2;
    AddIndestructible(edit);
    edit.identified = true;
    return edit;
}

// Clamping happens in 64 bits, so a huge amount becomes 5000 instead of wrapping when narrowed.
int ClampGoldAmount(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, kGoldMin, kGoldMax));
}

int GoldPictureCode(int amount) {
    if (amount <= 1000) return 4;
    if (amount < 2500) return 5;
    return 6;
}

RecordEdit GoldRecipe(int amount, const RandomDraw& random) {
    // Clamped before anything else, so that the stored value and the pile picture come from the
    // same amount.
    amount = ClampGoldAmount(amount);
    RecordEdit edit;
    // One draw from 0 to 255 for each seed byte, so every pile gets a random seed.
    for (PanelBox box :
         {PanelBox::UniqueItemCode1, PanelBox::UniqueItemCode2, PanelBox::UniqueItemCode3,
          PanelBox::UniqueItemCode4})
        edit.values.emplace_back(box, random(256));
    edit.values.insert(
        edit.values.end(), {{PanelBox::OriginalItemGold, amount},
                            {PanelBox::FinalItemGold, 0},
                            {PanelBox::Special1, 0},
                            {PanelBox::Special2, 0},
                            {PanelBox::Transfer1, 0},
                            {PanelBox::Transfer2, 0}}
    );
    // GoldPictureCode returns a picture number and the edit wants a list entry: 3000 coins give
    // picture 6, entry 7.
    edit.graphicEntry = GoldPictureCode(amount) + 1;
    edit.format = 0;
    edit.identified = false;
    return edit;
}

} // namespace qm
