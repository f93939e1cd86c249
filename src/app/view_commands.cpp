// The main window's view commands: the character view, the check's findings in the panel, the
// game data folder.
#include "app/main_window.h"
#include "app/screen_fit.h"
#include "app/settings.h"
#include "editor/item_panel.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "items/item_check.h"
#include "items/item_description.h"
#include "ui/character_view.h"
#include "ui/game_data_pictures.h"
#include "ui/item_library_panel.h"
#include "ui/item_pictures.h"
#include "ui/picture_box.h"
#include "ui/readable_colours.h"
#include "words/message_words.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>

namespace qm {

void MainWindow::SaveWindowState() {
    if (!viewDock_ && !libraryDock_) return;
    QSettings settings = EditorSettings();
    settings.setValue(kWindowStateKey, saveState());
    if (viewDock_ && !viewDock_->isHidden()) settings.setValue(kViewOpenKey, true);
    if (libraryDock_ && !libraryDock_->isHidden()) settings.setValue(kLibraryOpenKey, true);
}

void MainWindow::CreateCharacterView() {
    if (viewDock_) return;
    // A dock of the main window, on its right, which may float: it never covers the menus.
    viewDock_ = new QDockWidget(tr("Character View"), this);
    viewDock_->setObjectName(QStringLiteral("CharacterViewDock"));
    viewDock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // Files dropped on the view open as on the window, also while it floats as a window of its own
    // (a drop goes only as far as the first window that takes drops).
    viewDock_->setAcceptDrops(true);
    characterView_ = new CharacterView(Image(), *pictures_, viewDock_);
    viewDock_->setWidget(characterView_);
    connect(characterView_, &CharacterView::SlotChosen, this, [this](int kind, int number) {
        SelectSlot(static_cast<SlotKind>(kind), number);
    });
    connect(characterView_, &CharacterView::LibraryItemDropped, this, &MainWindow::CopyLibraryItemInto);
    addDockWidget(Qt::RightDockWidgetArea, viewDock_);
    YieldPanelRoomTo(*viewDock_);
    const QByteArray state = EditorSettings().value(kWindowStateKey).toByteArray();
    const QRect room = screen() ? screen()->availableGeometry() : QRect();
    if (state.isEmpty() || !restoreState(state)) {
        const bool libraryDocked = libraryDock_ && !libraryDock_->isHidden() && !libraryDock_->isFloating();
        PlaceDockFirstTime(*this, *viewDock_, libraryDocked ? libraryDock_ : nullptr, room);
    }
    connect(viewDock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        menus_.characterView->setChecked(!viewDock_->isHidden());
        if (visible) RefreshCharacterView();
    });
    viewDock_->installEventFilter(this);
}

void MainWindow::ShowCharacterView() {
    CreateCharacterView();
    viewDock_->show();
    viewDock_->raise();
    // A floating view takes its place as it is shown: only then can it be brought inside. A docked
    // one knows its least width only now.
    if (!viewDock_->isFloating()) YieldPanelRoomTo(*viewDock_);
    if (screen()) KeepDockInside(*this, *viewDock_, screen()->availableGeometry());
    EditorSettings().setValue(kViewOpenKey, true);
    RefreshCharacterView();
}

void MainWindow::ToggleCharacterView() {
    if (viewDock_ && !viewDock_->isHidden()) {
        viewDock_->hide();
        return;
    }
    ShowCharacterView();
}

void MainWindow::RefreshCharacterView() {
    viewRefreshPending_ = false;
    if (!viewDock_ || !viewDock_->isVisible()) return;
    const ItemBytes shown = document_.StoredRecord();
    for (const SlotRef& slot : AllSlots())
        if (slot.offset == currentItem_) characterView_->ShowImage(slot, shown);
    characterView_->ShowSummary(DescribeItem(shown));
}

void MainWindow::ShowPicturesNotice() {
    const auto absence = pictures_->Unavailable();
    const QString notice = absence ? PictureBox::NoPicturesHint(*absence, false) : QString();
    if (picturesNotice_->text() != notice) {
        picturesNotice_->setText(notice);
        picturesNotice_->setToolTip(notice);
    }
    // A message comes first and whole: the notice stands aside while one is shown.
    picturesNotice_->setVisible(!notice.isEmpty() && statusBar()->currentMessage().isEmpty());
}

void MainWindow::ChooseGameDataFolder() {
    GameDataPictures& gameData = pictures_->GameData();
    const QString chosen =
        prompts_->ChooseFolder(this, tr("Folder of the game's data (DIABDAT.MPQ)"), gameData.ChosenFolder());
    if (chosen.isEmpty()) return;
    if (const auto problem = GameDataPictures::CheckFolder(chosen)) {
        const QString what = problem->name.isEmpty() ? tr("%1 holds no DIABDAT.MPQ.").arg(problem->folder)
                                                     : problem->Full() + QLatin1Char('.');
        if (!prompts_->Confirm(
                this, tr("Game Data Folder"),
                tr("%1\rThe editor cannot take item pictures from it. Use this folder all the same?")
                    .arg(what)
            ))

            return;
    }
    EditorSettings().setValue(kGameDataKey, chosen);
    gameData.SetChosenFolder(chosen);
    PicturesChanged();
}

void MainWindow::PicturesChanged() {
    pictureBox_->update();
    ShowPicturesNotice();
    if (characterView_) characterView_->PicturesChanged();
    if (library_) library_->PicturesChanged();
    RefreshCharacterView();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The frame the system puts around the window is known once it is shown: the window is brought
    // inside the screen again with it.
    if (!placedOnScreen_ && screen()) {
        placedOnScreen_ = true;
        KeepInside(*this, screen()->availableGeometry());
    }
    RebuildInventoryMenu();
    if (!viewDock_ && EditorSettings().value(kViewOpenKey, false).toBool()) ShowCharacterView();
    if (!libraryDock_ && EditorSettings().value(kLibraryOpenKey, false).toBool()) ToggleItemLibrary();
}

} // namespace qm
