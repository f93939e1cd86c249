// The Permanents menu: the gold, ear and combo makers, the upgrade and the belt fillers.
#include "app/main_window.h"
#include "editor/bounded_number_edit.h"
#include "editor/item_panel.h"
#include "editor/text_codec.h"
#include "makers/belt_fillers.h"
#include "makers/permanents.h"
#include "ui/game_item_dialog.h"
#include "ui/item_pictures.h"
#include "ui/maker_dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace qm {

RandomDraw MainWindow::Draw() {
    return [this](std::uint32_t bound) {
        return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(random_);
    };
}

void MainWindow::MakeComboItem() {
    const auto choice = ComboItemDialog::Ask(
        *prompts_, this, ComboInitialUnique(panel_->UniqueItem()->currentIndex()),
        ComboInitialResult(panel_->TransferCode()->currentIndex())
    );
    if (!choice) return;
    CommitCurrentItem();
    panel_->Apply(ComboRecipe(choice->unique, choice->result));
    CommitAs(QStringLiteral("Make Combo Item on ") + SlotTitle(currentItem_));
}

void MainWindow::MakeEar() {
    const std::string name = EarInitialName(ToCp1252(panel_->OriginalItemName()->text()));
    const auto choice = EarDialog::Ask(
        *prompts_, this, FromCp1252(name), EarInitialGraphic(panel_->Graphic()->currentIndex()),
        EarInitialLevel(panel_->Bounded("OriginalItemGold")->Value())
    );
    if (!choice) return;
    CommitCurrentItem();
    panel_->Apply(EarRecipe(choice->name, choice->graphic, choice->level));
    CommitAs(QStringLiteral("Make Ear on ") + SlotTitle(currentItem_));
}

void MainWindow::MakeGold() {
    const auto amount =
        GoldDialog::Ask(*prompts_, this, ClampGoldAmount(panel_->Bounded("OriginalItemGold")->Value()));
    if (!amount) return;
    CommitCurrentItem();
    panel_->Apply(GoldRecipe(*amount, Draw()));
    CommitAs(QStringLiteral("Make Gold on ") + SlotTitle(currentItem_));
}

void MainWindow::MakeItemFromTables() {
    const auto made = GameItemDialog::Ask(*prompts_, this, pictures_.get(), Draw()(0xFFFFFFFFu));
    if (!made) return;
    CommitCurrentItem();
    ApplyStep(
        QStringLiteral("New Item on ") + SlotTitle(currentItem_), RecordChange(Image(), currentItem_, *made)
    );
}

void MainWindow::MaximizeItem() {
    MaximizeAs(QStringLiteral("Maximize Item on "));
}

void MainWindow::MaximizeFromPanel() {
    MaximizeAs(QStringLiteral("Maximize Weapon on "));
}

void MainWindow::MaximizeAs(const QString& stepName) {
    // The panel only; the next store is its step, named at once in the Edit menu.
    const ItemBytes before = PanelRecord();
    panel_->MaximizeWeapon();
    if (PanelRecord() != before) {
        pendingEditName_ = stepName + SlotTitle(currentItem_);
        ShowModifiedMark();
    }
}

void MainWindow::FillBeltWithChosenRow() {
    const int row = SenderTag();
    if (row < 1 || row > static_cast<int>(kBeltFillers.size())) return;
    CommitCurrentItem();
    const BeltFillerRow& filler = kBeltFillers[static_cast<std::size_t>(row - 1)];
    ApplyStep(
        QStringLiteral("Fill Belt with ") +
            QString::fromLatin1(filler.caption.data(), qsizetype(filler.caption.size()))
                .remove(QLatin1Char('&')),
        BeltFillChange(Image(), filler, Draw())
    );
}

} // namespace qm
