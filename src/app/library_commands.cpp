// The main window's item library: the dock, opening an item's character, and items dragged
// between the library and the open character.
#include "app/main_window.h"
#include "app/screen_fit.h"
#include "app/settings.h"
#include "editor/file_names.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "exchange/item_files.h"
#include "library/item_moves.h"
#include "library/save_view.h"
#include "ui/item_drag.h"
#include "ui/item_library_panel.h"
#include "ui/item_pictures.h"
#include "words/message_words.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

namespace qm {

void MainWindow::CreateItemLibrary() {
    if (libraryDock_) return;
    libraryDock_ = new QDockWidget(tr("Item Library"), this);
    libraryDock_->setObjectName(QStringLiteral("ItemLibraryDock"));
    libraryDock_->setAllowedAreas(Qt::AllDockWidgetAreas);
    library_ = new ItemLibraryPanel(*pictures_, libraryDock_);
    libraryDock_->setWidget(library_);
    connect(library_, &ItemLibraryPanel::ChooseFolderAsked, this, &MainWindow::ChooseLibraryFolder);
    connect(library_, &ItemLibraryPanel::FolderAsked, this, [this](const QString& folder) {
        EditorSettings().setValue(kLibraryFolderKey, folder);
        library_->SetFolder(folder);
    });
    connect(library_, &ItemLibraryPanel::OpenAsked, this, &MainWindow::OpenLibraryItem);
    connect(library_, &ItemLibraryPanel::OpenSaveAsked, this, &MainWindow::OpenSaveItem);
    connect(library_, &ItemLibraryPanel::DroppedOnCharacter, this, &MainWindow::PutIntoLibraryCharacter);
    connect(library_, &ItemLibraryPanel::DroppedOnStash, this, &MainWindow::PutIntoLibraryStash);
    connect(library_, &ItemLibraryPanel::DroppedOnFolder, this, &MainWindow::PutIntoLibraryFolder);
    // Beside the panel and the view, the window grown where the screen has room, the view's cells
    // shrunk for the rest; where even that leaves too little, a tab of the view's place, or beside
    // the panel all the same, the panel scrolling.
    addDockWidget(Qt::RightDockWidgetArea, libraryDock_);
    YieldPanelRoomTo(*libraryDock_);
    const QRect room = screen() ? screen()->availableGeometry() : QRect();
    const int full = library_->sizeHint().width(), least = library_->minimumSizeHint().width();
    const bool besideView = viewDock_ && !viewDock_->isHidden() && !viewDock_->isFloating();
    const int viewSpare = besideView ? viewDock_->width() - viewDock_->minimumSizeHint().width() : 0;
    const int spare = room.isValid() ? room.width() - frameGeometry().width() : full;
    // Where the last run left it, once the window's layout was restored with the view.
    const bool restored =
        !EditorSettings().value(kWindowStateKey).toByteArray().isEmpty() && restoreDockWidget(libraryDock_);
    if (!restored && spare + std::max(0, viewSpare) >= least) {
        // The separator between the docks takes its few pixels of the room too.
        const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
        const int grow = std::clamp(spare, 0, full);
        const int libraryWidth = std::max(0, grow - separator);
        const int grownWidth = width() + grow;
        resize(grownWidth, height());
        if (room.isValid()) KeepInside(*this, room);
        if (besideView) {
            splitDockWidget(viewDock_, libraryDock_, Qt::Horizontal);
            const int fromView = std::clamp(full - grow, 0, std::max(0, viewSpare));
            dockWidths_->Hold(
                {{viewDock_, viewDock_->width() - fromView}, {libraryDock_, libraryWidth + fromView}},
                grownWidth
            );
        } else {
            dockWidths_->Hold({{libraryDock_, libraryWidth}}, grownWidth);
        }
    } else if (!restored) {
        PlaceDockFirstTime(*this, *libraryDock_, besideView ? viewDock_ : nullptr, room);
    }
    connect(libraryDock_, &QDockWidget::visibilityChanged, this, [this](bool) {
        menus_.itemLibrary->setChecked(!libraryDock_->isHidden());
    });
    QString folder = EditorSettings().value(kLibraryFolderKey).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = PathText(document_.FileName().parent_path());
    library_->SetFolder(folder);
}

void MainWindow::ToggleItemLibrary() {
    if (libraryDock_ && !libraryDock_->isHidden()) {
        libraryDock_->hide();
        return;
    }
    CreateItemLibrary();
    libraryDock_->show();
    libraryDock_->raise();
    // A floating library takes its place as it is shown: only then can it be brought inside. A
    // docked one knows its least width only now.
    if (!libraryDock_->isFloating()) YieldPanelRoomTo(*libraryDock_);
    if (libraryDock_->isFloating() && screen()) KeepInside(*libraryDock_, screen()->availableGeometry());
    menus_.itemLibrary->setChecked(true);
    EditorSettings().setValue(kLibraryOpenKey, true);
}

void MainWindow::ChooseLibraryFolder() {
    const QString chosen = prompts_->ChooseFolder(
        this, tr("Folder of the item library (character and item files)"),
        library_ ? library_->Folder() : QString()
    );
    if (chosen.isEmpty()) return;
    // Stored before the dock is made, because CreateItemLibrary reads this setting for its first
    // folder. A dock that exists already gets the folder from the SetFolder call below.
    EditorSettings().setValue(kLibraryFolderKey, chosen);
    CreateItemLibrary();
    library_->SetFolder(chosen);
}

// Compares the files themselves, not their names, so another spelling or a link to the open file
// matches too. A file that cannot be looked up counts as not open, as does a document with no save
// target yet.
bool MainWindow::IsOpenCharacter(const QString& file) const {
    if (!document_.SaveTargetChosen()) return false;
    std::error_code ec;
    return std::filesystem::equivalent(ToPath(file), document_.FileName(), ec);
}

// A character that is already open is not read again, which would lose its unsaved changes: only
// the slot is selected.
void MainWindow::OpenLibraryItem(const QString& file, int slotKind, int slotNumber) {
    if (!IsOpenCharacter(file)) {
        // Stores the panel's pending edit first, so that the question about unsaved changes covers
        // it.
        CommitCurrentItem();
        if (!SaveOrDiscardChanges()) return;
        droppedFileName_ = file; // a failure names the file
        const bool opened = OpenCharacterFile(file);
        droppedFileName_.clear();
        if (!opened) return;
    }
    SelectSlot(static_cast<SlotKind>(slotKind), slotNumber);
}

void MainWindow::OpenSaveItem(const DraggedItem& item) {
    if (!SaveOrDiscardChanges()) return;
    const std::filesystem::path file = ToPath(item.file);
    const SaveViewRead read = ViewOfSave(file, item.slot, item.stash);
    if (!read.view) {
        prompts_->Error(
            this, AboutFile(item.file, Worded(read.error ? IoErrorMessage(read.error) : read.why))
        );
        return;
    }
    // A save offers to be saved as a character file beside it, never over itself.
    std::filesystem::path offered = file;
    offered.replace_extension(".CHA");
    document_.ShowReadOnly(read.view->image, file, offered);
    ShowFileNameInCaption();
    ShowModifiedMark();
    inventoryMenuStale_ = true;
    RebuildInventoryMenu();
    SelectItemSlot(
        read.view->slot.offset, true, read.view->slot.kind,
        read.view->slot.kind == SlotKind::Body   ? 1
        : read.view->slot.kind == SlotKind::Belt ? kBeltSlots
                                                 : kInventorySlots,
        read.view->slot.number
    );
    RefreshCharacterView();
    statusBar()->showMessage(
        tr("%1 is a save of the game, shown read-only: Save writes it as a character file.")
            .arg(QFileInfo(item.file).fileName()),
        12000
    );
}

void MainWindow::CopyLibraryItemInto(const DraggedItem& item, const std::optional<SlotRef>& slot) {
    if (item.from != DraggedItem::From::Library) return;
    if (RefusedWhileReadOnly()) return;
    CommitCurrentItem(); // the user's own edits are a step of their own
    std::optional<SlotRef> target = slot;
    // A record past the inventory's count is no place of the game's: the inventory's room is.
    if (target && target->kind == SlotKind::Inventory && target->number > Image().InventoryCount())
        target.reset();
    ImageChange change;
    SlotRef arrived{};
    if (target && target->kind == SlotKind::Inventory) {
        change = RecordChange(Image(), target->offset, item.record);
        arrived = *target;
    } else {
        auto arrival = Arrive(Image(), item.record, target, true);
        if (const Message* why = std::get_if<Message>(&arrival)) {
            prompts_->Error(this, Worded(*why));
            return;
        }
        change = std::move(std::get<Arrival>(arrival).change);
        arrived = std::get<Arrival>(arrival).slot;
    }
    if (item.stash) {
        // Out of the game's stash as the game takes one out: the stash is written first (with its
        // backup); the item then arrives here as a step, to be saved with the character.
        const FileMoveOutcome taken = TakeOutOfStash(item);
        if (!taken) return;
        if (taken.moved != item.record) {
            // The stash changed since the library read it: what left it is what arrives.
            auto again = Arrive(Image(), taken.moved, target, true);
            if (auto* arrival = std::get_if<Arrival>(&again)) {
                change = std::move(arrival->change);
                arrived = arrival->slot;
            }
        }
        ApplyStep(tr("Take Out of the Stash Into %1").arg(SlotTitle(arrived.offset)), std::move(change));
        statusBar()->showMessage(
            tr("Taken out of %1 into %2: save the character to keep it. The game must not be running while "
               "its "
               "stash is written.")
                .arg(QFileInfo(item.file).fileName(), SlotTitle(arrived.offset)),
            12000
        );
    } else {
        ApplyStep(tr("Copy Into %1").arg(SlotTitle(arrived.offset)), std::move(change));
    }
    if (arrived.kind == SlotKind::Inventory) inventoryMenuStale_ = true;
    SelectSlot(arrived.kind, arrived.number);
}

FileMoveOutcome MainWindow::TakeOutOfStash(const DraggedItem& item) {
    const bool backup = BackupDue(item.file);
    FileMove move;
    move.from = ToPath(item.file);
    move.fromStash = StashSide{item.stash->multiplayer, item.stash->item};
    move.keepBackup = backup;
    const FileMoveOutcome taken = MoveBetweenFiles(move);
    if (taken.result == FileMoveOutcome::Result::EmptySlot ||
        taken.result == FileMoveOutcome::Result::Refused) {
        const Message why = taken.why ? *taken.why : Say(MessageId::NoSuchSaveItem);
        prompts_->Error(
            this, AboutFile(QFileInfo(item.file).fileName(), tr("%1\rNothing was saved.").arg(Worded(why)))
        );
    } else if (!taken) {
        ReportMoveNotWritten(taken, item.file);
    } else if (backup) {
        NoteBackup(item.file);
    }
    if (library_) library_->Refresh();
    return taken;
}

// A library file is kept as its backup the first time this run writes it, by its real name.
static QString RealName(const QString& file) {
    std::error_code ec;
    return PathText(std::filesystem::weakly_canonical(ToPath(file), ec));
}

bool MainWindow::BackupDue(const QString& file) const {
    return KeepsBackups() && !libraryBackups_.contains(RealName(file));
}

void MainWindow::NoteBackup(const QString& file) {
    libraryBackups_.insert(RealName(file));
}

void MainWindow::ReportMoveNotWritten(const FileMoveOutcome& put, const QString& file) {
    SaveOutcome failed = put.saved;
    if (put.result == FileMoveOutcome::Result::Unreadable)
        failed = {SaveOutcome::Result::WriteFailed, put.error, {}, false};
    ShowSaveProblem(failed, ToPath(file));
}

void MainWindow::PutIntoLibraryCharacter(const QString& file, const DraggedItem& item) {
    const bool fromStash = item.from == DraggedItem::From::Library && item.stash;
    if (item.from != DraggedItem::From::Character && !fromStash) return;
    const QString shown = QFileInfo(file).fileName();
    if (fromStash && IsOpenCharacter(file)) {
        CopyLibraryItemInto(item, std::nullopt); // a step of the open character
        return;
    }
    if (IsOpenCharacter(file)) {
        // The window's own character: a step of its history, saved when the user saves.
        CommitCurrentItem();
        auto arrival = Arrive(Image(), item.record, std::nullopt, false);
        if (const Message* why = std::get_if<Message>(&arrival)) {
            prompts_->Error(this, AboutFile(shown, Worded(*why)));
            return;
        }
        const SlotRef arrived = std::get<Arrival>(arrival).slot;
        ApplyStep(
            tr("Copy Into %1").arg(SlotTitle(arrived.offset)), std::move(std::get<Arrival>(arrival).change)
        );
        inventoryMenuStale_ = true;
        statusBar()->showMessage(
            tr("Copied into %1 of this character: save to keep it.").arg(SlotTitle(arrived.offset)), 8000
        );
        return;
    }
    const bool backup = BackupDue(file);
    FileMove move;
    move.item = item.record;
    if (fromStash) {
        // Out of the game's stash as the game takes one out, through the one move between files;
        // the stash keeps a backup of its own once in the run.
        move.from = ToPath(item.file);
        move.fromStash = StashSide{item.stash->multiplayer, item.stash->item};
        move.keepSourceBackup = BackupDue(item.file);
    }
    move.to = ToPath(file);
    move.keepBackup = backup;
    const FileMoveOutcome put = MoveBetweenFiles(move);
    using R = FileMoveOutcome::Result;
    if (put.result == R::Refused || put.result == R::NotACharacter) {
        const Message why =
            put.why ? *put.why : Say(MessageId::NotACharacterFile, {Value(std::to_string(put.size))});
        prompts_->Error(this, AboutFile(shown, tr("%1\rNothing was saved.").arg(Worded(why))));
        return;
    }
    if (put.result == R::SourceNotWritten) {
        ShowSaveProblem(put.sourceSaved, put.file);
        prompts_->Error(
            this, AboutFile(PathText(put.file), tr("It was left as it was: the item is now in both files."))
        );
        if (library_) library_->Refresh();
        return;
    }
    if (!put) {
        ReportMoveNotWritten(put, file);
        return;
    }
    if (backup) NoteBackup(file);
    if (move.keepSourceBackup.value_or(false)) NoteBackup(item.file);
    statusBar()->showMessage(
        fromStash
            ? tr("Taken out of %1 into %2 of %3. The game must not be running while its stash is written.")
                  .arg(QFileInfo(item.file).fileName(), SlotTitle(put.arrived.offset), shown)
            : tr("Copied into %1 of %2.").arg(SlotTitle(put.arrived.offset), shown),
        fromStash ? 12000 : 8000
    );
    if (library_) library_->Refresh();
}

void MainWindow::PutIntoLibraryStash(const QString& file, const DraggedItem& item, bool multiplayer) {
    if (item.from != DraggedItem::From::Character) return;
    const QString shown = QFileInfo(file).fileName();
    const bool backup = BackupDue(file);
    FileMove move;
    move.item = item.record;
    move.to = ToPath(file);
    move.toStash = StashSide{multiplayer, 0};
    move.keepBackup = backup;
    FileMoveOutcome put = MoveBetweenFiles(move);
    using R = FileMoveOutcome::Result;
    // Into the multiplayer stash, an item the check faults only when the user says so.
    if (put.result == R::Refused && put.why && put.why->id == MessageId::MultiplayerUnusable) {
        if (!prompts_->Confirm(
                this, tr("Multiplayer stash"),
                tr("%1\rPut it into the multiplayer stash all the same?").arg(Worded(*put.why))
            ))
            return;
        move.force = true;
        put = MoveBetweenFiles(move);
    }
    if (put.result == R::Refused) {
        prompts_->Error(this, AboutFile(shown, tr("%1\rNothing was saved.").arg(Worded(*put.why))));
        return;
    }
    if (!put) {
        ReportMoveNotWritten(put, file);
        return;
    }
    if (backup) NoteBackup(file);
    const QString stash = multiplayer ? tr("multiplayer") : tr("single player");
    statusBar()->showMessage(
        put.stashPlace ? tr("Copied into the %1 stash of %2, page %3. The game must not be running while its "
                            "stash is written.")
                             .arg(stash, shown)
                             .arg(put.stashPlace->page + 1)
                       : tr("Added to the gold of the %1 stash of %2. The game must not be running while its "
                            "stash is written.")
                             .arg(stash, shown),
        12000
    );
    if (library_) library_->Refresh();
}

void MainWindow::PutIntoLibraryFolder(const DraggedItem& item) {
    if (item.from != DraggedItem::From::Character || !library_ || library_->Folder().isEmpty()) return;
    // Named as Save Item names it; a name that is taken gets a number.
    QString stem =
        FileNameFromItemName(FromCp1252(PanelNameText(NameBytes(item.record, Field::FinalItemName))));
    if (stem.isEmpty()) stem = QStringLiteral("item");
    const QDir folder(library_->Folder());
    QString name = stem + QStringLiteral(".ITM");
    // Counting starts at 2 because the plain name is the first: with Ring.ITM and Ring (2).ITM
    // there, the item becomes Ring (3).ITM. No existing file is chosen.
    for (int n = 2; QFileInfo::exists(folder.filePath(name)); ++n)
        name = QStringLiteral("%1 (%2).ITM").arg(stem).arg(n);
    const QString path = QDir::toNativeSeparators(folder.filePath(name));
    // An IoError tests true when something went wrong, so this branch is the failure.
    if (const IoError error = WriteItemFile(ToPath(path), name.toStdString(), item.record)) {
        prompts_->Error(this, AboutFile(path, Worded(IoErrorMessage(error))));
        return;
    }
    statusBar()->showMessage(tr("Saved as %1.").arg(name), 8000);

    library_->Refresh();
}

} // namespace qm
