// The Permanents menu: the gold, ear and combo makers, the upgrade and the belt fillers.
#include "app/main_window.h"
#include "editor/item_panel.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "makers/belt_fillers.h"
#include "makers/permanents.h"
#include "makers/upgrade.h"
#include "model/panel_fields.h"
#include "ui/game_item_dialog.h"
#include "ui/item_pictures.h"
#include "ui/maker_dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace qm {

// Most commands here take one path: PanelRecord() gives the item as shown, a dialog or recipe
// turns it into a RecordEdit or a complete ItemBytes, and ApplyMaker hands that to document_ as a
// step named after the current slot. A dialog that returns nothing ends the command with no
// change. Filling the belt changes the image rather than one record, so it goes through ApplyStep.
// The gold recipe, the item tables and the belt fillers share random_ through Draw(), whose
// function holds the window's pointer and must not outlive it.
RandomDraw MainWindow::Draw() {
    return [this](std::uint32_t bound) {
        return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(random_);
    };
}

void MainWindow::ApplyMaker(const QString& stepName, const RecordEdit& edit, RecordMake::When when) {
    if (RefusedWhileReadOnly()) return;
    document_.Apply(
        {stepName.arg(SlotTitle(currentItem_)).toStdString(),
         [&edit](std::span<const std::uint8_t, kItemSize> record) { return EditedRecord(record, edit); }, when}
    );
    // An edit that waits for the next store leaves the panel as it is; the modified mark is
    // refreshed either way.
    if (when == RecordMake::When::Now) ReloadCurrentItem();
    ShowModifiedMark();
}

// The stored record is ignored here: made replaces all its bytes, where the other overload edits
// what is there.
void MainWindow::ApplyMaker(const QString& stepName, const ItemBytes& made) {
    if (RefusedWhileReadOnly()) return;
    document_.Apply(
        {stepName.arg(SlotTitle(currentItem_)).toStdString(),
         [&made](std::span<const std::uint8_t, kItemSize>) { return made; }}
    );
    ReloadCurrentItem();
    ShowModifiedMark();
}

// The dialogs open on the item as the panel shows it, edits not yet stored included.
void MainWindow::MakeComboItem() {
    const ItemBytes shown = PanelRecord();
    const auto choice = ComboItemDialog::Ask(
        *prompts_, this, ComboInitialUnique(UniqueItemEntry(shown)), ComboInitialResult(ClassCodeEntry(shown))
    );
    if (choice) ApplyMaker(tr("Make Combo Item on %1"), ComboRecipe(choice->unique, choice->result));
}

void MainWindow::MakeEar() {
    const ItemBytes shown = PanelRecord();
    const std::string name = EarInitialName(PanelNameText(NameBytes(shown, Field::OriginalItemName)));
    const auto choice = EarDialog::Ask(
        *prompts_, this, FromCp1252(name), EarInitialGraphic(GraphicEntry(shown)),
        EarInitialLevel(PanelValue(shown, PanelBox::OriginalItemGold))
    );
    if (choice) ApplyMaker(tr("Make Ear on %1"), EarRecipe(choice->name, choice->graphic, choice->level));
}

void MainWindow::MakeGold() {
    const auto amount = GoldDialog::Ask(
        *prompts_, this, ClampGoldAmount(PanelValue(PanelRecord(), PanelBox::OriginalItemGold))
    );
    if (amount) ApplyMaker(tr("Make Gold on %1"), GoldRecipe(*amount, Draw()));
}

void MainWindow::MakeItemFromTables() {
    const auto slot = SlotAt(currentItem_);
    if (!slot) return;
    const ItemBytes shown = PanelRecord();
    // The draw lies between 0 and 0xFFFFFFFE, because the bound itself is excluded.
    const auto made =
        GameItemDialog::Ask(*prompts_, this, pictures_.get(), Draw()(0xFFFFFFFFu), *slot, shown);
    if (!made) return;
    ApplyMaker(tr("New Item on %1"), *made);
}

void MainWindow::MaximizeItem() {
    MaximizeAs(tr("Maximize Item on %1"));
}

void MainWindow::MaximizeFromPanel() {
    MaximizeAs(tr("Maximize Weapon on %1"));
}

void MainWindow::MaximizeAs(const QString& stepName) {
    const ItemBytes shown = PanelRecord();
    const Maximizing maximizing = MaximizeRecipe(shown);
    switch (maximizing.result) {
    case Maximizing::Result::UnknownClass:
        return;
    case Maximizing::Result::NotUpgradable:
        prompts_->Inform(this, Worded(Say(MessageId::NotUpgradable)));
        return;
    case Maximizing::Result::Upgraded:
        // shown was copied before the edit, so the message is worded from the value as it was.
        prompts_->Inform(this, Worded(UpgradeMessage(PanelValue(shown, PanelBox::Special1))));
        ApplyMaker(stepName, maximizing.edit, RecordMake::When::AtNextStore);
        return;
    }
}

void MainWindow::FillBeltWithChosenRow() {
    const int row = SenderTag();
    // Tags count from 1 and SenderTag() gives 0 without an action, so row 1 is element 0 and 0 is
    // turned away.
    if (row < 1 || row > static_cast<int>(kBeltFillers.size())) return;
    // Comes before Image() is read below, so that the belt change is worked out from the image as
    // the commit leaves it.
    CommitCurrentItem();
    const BeltFillerRow& filler = kBeltFillers[static_cast<std::size_t>(row - 1)];
    ApplyStep(
        tr("Fill Belt with %1").arg(MenuCaptionInText(filler.caption.data())),
        BeltFillChange(Image(), filler, Draw())
    );
}

} // namespace qm
