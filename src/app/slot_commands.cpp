// The Items, Belt and Inventory menus: choosing a slot, stepping through a kind's slots with Page Up
// and Page Down, and the Inventory menu of the named records.
#include "app/main_window.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "model/slot_names.h"
#include "ui/column_menu.h"

#include <QAction>

namespace qm {

int MainWindow::SenderTag() const {
    const auto* action = qobject_cast<const QAction*>(sender());
    return action ? action->data().toInt() : 0;
}

void MainWindow::SelectSlot(SlotKind kind, int number) {
    switch (kind) {
    case SlotKind::Body:
        // Body slots are one of a kind: number 1, as Page Up and Page Down see them.
        if (number >= 1 && number <= kBodySlots)
            SelectItemSlot(BodySlotOffset(static_cast<BodySlot>(number - 1)), false, SlotKind::Body, 1, 1);
        break;
    case SlotKind::Belt:
        if (number >= 1 && number <= kBeltSlots)
            SelectItemSlot(BeltOffset(number), false, SlotKind::Belt, kBeltSlots, number);
        break;
    case SlotKind::Inventory:
        if (number >= 1 && number <= kInventorySlots)
            SelectItemSlot(InventoryOffset(number), false, SlotKind::Inventory, kInventorySlots, number);
        break;
    }
}

void MainWindow::SelectBodySlot() {
    SelectSlot(SlotKind::Body, SenderTag());
}

void MainWindow::SelectBeltSlot() {
    SelectSlot(SlotKind::Belt, SenderTag());
}

void MainWindow::SelectInventorySlot() {
    SelectSlot(SlotKind::Inventory, SenderTag());
}

void MainWindow::StepItemSlot(int delta) {
    slotNumber_ += delta;
    if (slotNumber_ < 1)
        slotNumber_ = slotCount_;
    else if (slotNumber_ > slotCount_)
        slotNumber_ = 1;
    if (slotKind_ == SlotKind::Body)
        prompts_->Beep();
    else
        SelectSlot(slotKind_, slotNumber_);
}

const QList<QAction*>& MainWindow::InventoryEntries() const {
    return inventoryColumns_->Entries();
}

void MainWindow::RebuildInventoryMenu() {
    if (!inventoryMenuStale_) return;
    inventoryMenuStale_ = false;
    // Most slot changes leave every name as it was: then the menu is left as it is.
    QList<QAction*> shown;
    bool captionsChanged = false;
    for (int i = 1; i <= kInventorySlots; ++i) {
        const auto record = Image().Record(InventoryOffset(i));
        if (IsEmptyItem(record)) continue;
        const std::string text = ItemNameText(NameBytes(record, Field::FinalItemName));
        QAction*& action = inventoryActions_[static_cast<std::size_t>(i - 1)];
        if (!action) {
            action = new QAction(this);
            action->setMenuRole(QAction::NoRole);
            action->setData(i);
            connect(action, &QAction::triggered, this, &MainWindow::SelectInventorySlot);
        }
        // The caption is taken as it stands: an "&" in a name marks an accelerator.
        QString caption = FromCp1252(text);
        if (IsOldGhost(Image(), i)) caption += OldGhostMark();

        if (action->text() != caption) {
            action->setText(caption);
            captionsChanged = true;
        }
        shown << action;
    }
    if (captionsChanged || shown != inventoryColumns_->Entries()) inventoryColumns_->SetEntries(shown);
}

} // namespace qm
