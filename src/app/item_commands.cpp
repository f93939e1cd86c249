// The item exchange commands of the main window: item files, the item clipboard, replication.
#include "app/main_window.h"
#include "editor/file_names.h"
#include "editor/item_panel.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "exchange/item_files.h"
#include "exchange/replicate.h"
#include "ui/item_library_panel.h"

#include <QLineEdit>
#include <QStatusBar>
#include <QTreeView>

#include <algorithm>

namespace qm {

namespace {
QString ItemFileFilter() {
    QStringList entries;
    for (const ItemFileFormat& f : kItemFileFormats) entries << MainWindow::tr(f.filterLabel.data());
    return entries.join(QStringLiteral(";;"));
}
} // namespace

void MainWindow::LoadItemFile() {
    const QString chosen =
        prompts_->ChooseFile(this, {ItemFileFilter(), QStringLiteral("ITM"), lastItemFileName_, false});
    if (chosen.isEmpty()) return;
    lastItemFileName_ = chosen;
    LoadItemFileNamed(chosen);
}

bool MainWindow::LoadItemFileNamed(const QString& fileName) {
    ItemBytes loaded{};
    if (const IoError error = ReadItemFile(ToPath(fileName), fileName.toStdString(), loaded)) {
        ShowIoError(error);
        return false;
    }
    CommitCurrentItem(); // the user's own edits are a step of their own
    ApplyStep(
        tr("Load Item into %1").arg(SlotTitle(currentItem_)), RecordChange(Image(), currentItem_, loaded)
    );
    return true;
}

void MainWindow::SaveItemFile() {
    CommitCurrentItem();
    const QString itemName = panel_->FinalItemName()->text();
    if (!itemName.isEmpty()) saveItemDialogName_ = FileNameFromItemName(itemName) + QStringLiteral(".ITM");
    const QString chosen =
        prompts_->ChooseFile(this, {ItemFileFilter(), QStringLiteral("ITM"), saveItemDialogName_, true});
    if (chosen.isEmpty()) return;
    saveItemDialogName_ = chosen;
    lastItemFileName_ = chosen;
    if (const IoError error =
            WriteItemFile(ToPath(chosen), chosen.toStdString(), Image().Record(currentItem_))) {
        ShowIoError(error);
        return;
    }
    ReloadCurrentItem();
}

void MainWindow::CopyItem() {
    // With the library's list in focus, its current item: the keyboard's way from the library to
    // a slot is Copy there, then Paste Over This Item on the slot.
    if (library_ && library_->List()->hasFocus()) {
        if (const auto item = library_->CurrentItem()) {
            clipboard_ = item->record;
            clipboardFromLibrary_ = true;
            menus_.pasteItem->setEnabled(true);
            statusBar()->showMessage(
                tr("Copied %1: Paste Over This Item (Ctrl+V) puts it into a slot.")
                    .arg(FromCp1252(PanelNameText(NameBytes(item->record, Field::FinalItemName)))),
                8000
            );
        }
        return;
    }
    CommitCurrentItem();
    const auto record = Image().Record(currentItem_);
    clipboard_.emplace();
    std::copy(record.begin(), record.end(), clipboard_->begin());
    clipboardFromLibrary_ = false;
    menus_.pasteItem->setEnabled(true);
}

void MainWindow::PasteItem() {
    if (!clipboard_) return;
    if (clipboardFromLibrary_) {
        // As the same item dropped on this slot: refused where the game never puts it.
        DraggedItem item;
        item.record = *clipboard_;
        CopyLibraryItemInto(item, SlotAt(currentItem_));
        return;
    }
    CommitCurrentItem(); // the user's own edits are a step of their own
    ApplyStep(
        tr("Paste Over %1").arg(SlotTitle(currentItem_)), RecordChange(Image(), currentItem_, *clipboard_)
    );
}

void MainWindow::ReplicateCurrentItem(std::size_t firstDestination, int count, int increment) {
    CommitCurrentItem();
    const bool inventory = firstDestination == InventoryOffset(1);
    ApplyStep(
        increment ? (inventory ? tr("Replicate+Inc on Inventory") : tr("Replicate+Inc on Belt"))
                  : (inventory ? tr("Replicate on Inventory") : tr("Replicate on Belt")),

        ReplicationChange(Image(), currentItem_, firstDestination, count, increment)
    );
}

void MainWindow::ReplicateOnBelt() {
    ReplicateCurrentItem(BeltOffset(1), kBeltSlots, 0);
}
void MainWindow::ReplicateOnInventory() {
    ReplicateCurrentItem(InventoryOffset(1), kInventorySlots, 0);
}
void MainWindow::ReplicateIncrementingOnBelt() {
    ReplicateCurrentItem(BeltOffset(1), kBeltSlots, 1);
}
void MainWindow::ReplicateIncrementingOnInventory() {
    ReplicateCurrentItem(InventoryOffset(1), kInventorySlots, 1);
}

} // namespace qm
