// The main window's view commands: the character view, the check's findings in the panel, the
// game data folder.
#include "app/main_window.h"
#include "app/settings.h"
#include "editor/item_panel.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "items/item_check.h"
#include "items/item_description.h"
#include "ui/character_view.h"
#include "ui/findings_line.h"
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
    const QByteArray state = EditorSettings().value(kWindowStateKey).toByteArray();
    const QRect room = screen() ? screen()->availableGeometry() : QRect();
    if (state.isEmpty() || !restoreState(state)) PlaceViewFirstTime(room);
    connect(viewDock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        menus_.characterView->setChecked(!viewDock_->isHidden());
        if (visible) RefreshCharacterView();
    });
    viewDock_->installEventFilter(this);
}

void MainWindow::PlaceViewFirstTime(const QRect& room) {
    if (!room.isValid()) return;
    // What the window manager adds around the window, once it is known.
    const QSize frame = frameGeometry().size() - size();
    const QSize full = characterView_->sizeHint();
    const QSize least = characterView_->minimumSizeHint();
    const int titleHeight = fontMetrics().height() + 8; // the dock's own title bar
    const int spare = room.width() - frameGeometry().width();
    if (spare >= least.width()) {
        // Beside the panel: the window grows by the whole view where the screen has room, in
        // width and in height; the view's cells shrink to what is left.
        const int grow = std::min(full.width(), spare);
        const int wantedHeight =
            menuBar()->sizeHint().height() + statusBar()->sizeHint().height() + titleHeight + full.height();
        resize(width() + grow, std::clamp(wantedHeight, height(), room.height() - frame.height()));
        KeepInside(*this, room);
        resizeDocks({viewDock_}, {grow}, Qt::Horizontal);
        return;
    }
    // No room beside the panel: the view floats at the screen's free side, the window at the other.
    viewDock_->setFloating(true);
    const int viewWidth = std::min(full.width(), room.width());
    const int viewHeight = std::min(full.height() + titleHeight, room.height() - frame.height());
    viewDock_->setGeometry(room.right() + 1 - viewWidth, room.top() + frame.height(), viewWidth, viewHeight);
    move(room.left(), y());
    KeepInside(*this, room);
}

void MainWindow::KeepViewInside(const QRect& room) {
    KeepInside(*this, room);
    if (!viewDock_->isFloating()) {
        // Docked beside a panel that leaves the view less than its least width: it floats.
        if (minimumSizeHint().width() <= room.width()) return;
        viewDock_->setFloating(true);
    }
    // A view that floated on a larger screen comes inside this one.
    KeepInside(*viewDock_, room);
}

void MainWindow::KeepInside(QWidget& window, const QRect& room) {
    const QRect inner = window.geometry(), outer = window.frameGeometry();
    const QRect space = room.marginsRemoved(QMargins(
        inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom()
    ));
    if (window.width() > space.width() || window.height() > space.height())
        window.resize(window.size().boundedTo(space.size()));
    // As large as it now is: never smaller than its least size.
    QRect place = window.geometry();
    place.moveLeft(
        std::clamp(place.left(), space.left(), std::max(space.left(), space.right() + 1 - place.width()))
    );
    place.moveTop(
        std::clamp(place.top(), space.top(), std::max(space.top(), space.bottom() + 1 - place.height()))
    );
    if (place != window.geometry()) window.setGeometry(place);
}

void MainWindow::ShowCharacterView() {
    CreateCharacterView();
    viewDock_->show();
    viewDock_->raise();
    // A floating view takes its place as it is shown: only then can it be brought inside.
    if (screen()) KeepViewInside(screen()->availableGeometry());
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

void MainWindow::RefreshCheckFindings() {
    findingsRefreshPending_ = false;
    // The same bytes in the same place as last time show the same findings.
    const ItemBytes checked = document_.StoredRecord();
    const auto slot = SlotAt(currentItem_);
    CheckedPlace place{
        checked, currentItem_, slot ? CheckPlacement(Image(), *slot, checked) : std::vector<Finding>{}};
    if (findingsShownFor_ == place) return;
    // Worst first: errors, then warnings, then notes, each kind in the check's order.
    std::vector<Finding> findings = WithPlacement(checkMemo_.Findings(checked), place.placement);
    findingsShownFor_ = std::move(place);
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.severity < b.severity;
    });
    // One line: the worst finding and how many there are; every finding, with the table rows
    // behind it, in the tooltip and in the list that opens from the line.
    QStringList why; // each finding worded once, for the tooltip and for its field's mark
    for (const Finding& f : findings) why << Worded(FindingMessage(f, PanelLabelOfField(f.field)));
    QString line;
    if (!findings.empty()) {
        const Finding& worst = findings.front();
        line = Worded(
            Say(MessageId::WithSeverity,
                {SeverityWord(worst.severity), FindingMessage(worst, PanelLabelOfField(worst.field), false)})
        );
        if (findings.size() > 1) line = tr("%n findings — %1", nullptr, int(findings.size())).arg(line);
    }
    // Readable on the window's own background, light or dark.
    const QColor colour = ReadableOn(
        findings.empty() ? palette().color(QPalette::WindowText) : SeverityColour(findings.front().severity),
        palette().color(QPalette::Window)
    );
    // The list, each finding with its severity, is worded only when it opens.
    checkFindings_->Show(line, colour, why.join(QLatin1Char('\n')), int(findings.size()), [this] {
        QList<FindingsLine::Entry> entries;
        for (const Finding& f : findingsListed_)
            entries.append(
                {Worded(
                     Say(MessageId::WithSeverity,
                         {SeverityWord(f.severity), FindingMessage(f, PanelLabelOfField(f.field))})
                 ),
                 SeverityColour(f.severity)}
            );
        return entries;
    });
    // The fields at fault are marked where the panel shows them.
    std::vector<std::pair<std::string, QString>> faults;
    for (std::size_t i = 0; i < findings.size(); ++i)
        if (findings[i].severity != Severity::Note) faults.emplace_back(findings[i].field, why[qsizetype(i)]);
    panel_->MarkFaults(faults);
    findingsListed_ = std::move(findings);
}

void MainWindow::GoToFinding(int index) {
    if (index < 0 || std::size_t(index) >= findingsListed_.size()) return;
    QWidget* control = panel_->ControlOfField(findingsListed_[std::size_t(index)].field);
    if (!control || !control->isEnabled()) return;
    if (control->isVisibleTo(scrollBox_->widget())) scrollBox_->ensureWidgetVisible(control);
    control->setFocus(Qt::OtherFocusReason);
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
