// The main window: start-up, file commands, selection primitives and slot navigation.
#include "app/main_window.h"
#include "app/screen_fit.h"
#include "app/disk_watch.h"
#include "app/findings_presenter.h"

#include "app/menus.h"
#include "app/settings.h"
#include "editor/bounded_number_edit.h"
#include "editor/file_names.h"
#include "editor/item_panel.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "exchange/item_files.h"
#include "items/item_check.h"
#include "items/item_description.h"
#include "library/item_index.h"
#include "model/app_identity.h"
#include "model/panel_fields.h"
#include "model/slot_names.h"
#include "ui/character_view.h"
#include "ui/column_menu.h"
#include "ui/item_drag.h"
#include "ui/item_library_panel.h"
#include "ui/item_pictures.h"
#include "ui/picture_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <chrono>

// The icon lives in the window library's resources, which a static library must ask for.
static void LoadIconResources() {
    Q_INIT_RESOURCE(quillmarrow);
}

namespace qm {

namespace {

// Sizes of the window's 120-pixels-per-inch layout, whose font averaged 6 pixels a character;
// scaled to the platform's font so that proportions hold.
constexpr int kWindowWidth = 789;
constexpr int kWindowHeight = 559;
constexpr int kAbilitiesWidth = 290;
// The least of the panel that stays in sight beside a dock on a narrow screen, its labels' column;
// the rest is in reach by scrolling.
constexpr int kLeastPanelWidth = 100;
constexpr int kInventoryMenuColumn = 20;

double LayoutScale(const QWidget& w) {
    return std::clamp(w.fontMetrics().averageCharWidth() / 6.0, 1.0, 3.0);
}
int Scaled(const QWidget& w, int pixels) {
    return static_cast<int>(pixels * LayoutScale(w) + 0.5);
}

} // namespace

QString DefaultCharacterFileName() {
#ifdef _WIN32
    return QStringLiteral("c:\\Temp_DAD.cha");
#else
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty()) prefix = QDir::homePath() + QStringLiteral("/.wine");
    return QDir(prefix).filePath(QStringLiteral("drive_c/Temp_DAD.cha"));
#endif
}

MainWindow::MainWindow(const QStringList& arguments, Prompts* prompts, const QStringList& pictureFolders)
    : pictures_(std::make_unique<ItemPictures>(pictureFolders)) {
    setObjectName(QStringLiteral("Form1"));
    // Every window of the program, dialogs included, takes the application's icon.
    LoadIconResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quillmarrow.png")));
    if (!prompts) {
        ownedPrompts_ = std::make_unique<QtPrompts>();
        prompts = ownedPrompts_.get();
    }
    prompts_ = prompts;
    // Minimise and maximise only: the window closes through the File menu.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(FromUtf8(kStartCaption) + QStringLiteral("[*]"));
    diskWatch_ = new DiskWatch(this, [this] { CheckFileOnDisk(); });
    dockWidths_ = new DockWidthHold(*this);
    new ScreenKeeper(*this);
    document_.SetWatch(diskWatch_);
    CreateContents();
    // The panel is the document's editor: its edit is pending until the document stores it.
    document_.SetEditor(
        {[this](std::span<const std::uint8_t, kItemSize> stored) { return panel_->RecordOver(stored); },
         [this](const ItemBytes& made) {
             panel_->ItemToPanel(made, InventoryPositionEntry(Image(), slotKind_, slotNumber_));
         }}
    );
    document_.ShowInEditor(currentItem_, {});
    menus_ = BuildMenuBar(*this, *menuBar());
    menus_.keepBackups->setChecked(KeepsBackups());
    menus_.redo->setEnabled(false);
    menus_.pasteItem->setEnabled(false); // nothing is copied yet
    // Twenty entries to a column; entry 21 starts the second.
    inventoryColumns_ = std::make_unique<ColumnMenu>(*menus_.inventory, kInventoryMenuColumn);
    // The status bar is there from the start: its coming later would move the panel. It says
    // where pictures come from while there are none.
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    picturesNotice_ = new QLabel(statusBar());
    picturesNotice_->setObjectName(QStringLiteral("PicturesNotice"));
    statusBar()->addPermanentWidget(picturesNotice_);
    connect(statusBar(), &QStatusBar::messageChanged, this, &MainWindow::ShowPicturesNotice);
    // The panel is never narrower than it needs (a dock takes its room from elsewhere) unless the
    // screen itself is narrower; it scrolls only where the screen is too small for it.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int panelWidth = panel_->sizeHint().width() + scrollBar + 4;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenRoom =
        screen ? screen->availableGeometry().width() - panel_->ExtraAbilities()->width() : panelWidth;
    scrollBox_->setMinimumWidth(std::min(panelWidth, std::max(screenRoom, Scaled(*this, kAbilitiesWidth))));
    // The window opens at the size its content needs, inside the screen's free area.
    const QSize content(
        std::max(Scaled(*this, kWindowWidth), panelWidth + panel_->ExtraAbilities()->width()),
        std::max({Scaled(*this, kWindowHeight), panel_->sizeHint().height(), AbilitiesHeight()}) +
            menuBar()->sizeHint().height() + statusBar()->sizeHint().height()
    );
    resize(content);
    if (screen) {
        const QRect room = screen->availableGeometry();
        move(room.center() - rect().center());
        KeepInside(*this, room);
    }
    qApp->installEventFilter(this);
    setAcceptDrops(true);
    OpenStartingFile(arguments);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    if (viewDock_) viewDock_->removeEventFilter(this);
    SaveWindowState(); // the program ends
    document_.SetWatch(nullptr);
    document_.SetEditor({});
    if (viewDock_) viewDock_->disconnect(this);
    // The docks and the library tell of their hiding and listing while the window's own parts are
    // gone already.
    if (libraryDock_) libraryDock_->disconnect(this);
    if (library_) library_->disconnect(this);
    panel_->disconnect(this);
    statusBar()->disconnect(this);
    // The view, the library's list and the picture box draw from the picture sources, which are
    // members of the window and would be gone before the window's children: they go first.
    pictures_->GameData().SetWhenRead({});
    delete libraryDock_;
    delete viewDock_;
    delete takeCentralWidget();
}

// All forty abilities without a scroll bar, where the screen has room for them.
int MainWindow::AbilitiesHeight() const {
    const QListWidget* abilities = panel_->ExtraAbilities();
    return abilities->sizeHintForRow(0) * abilities->count() + 2 * abilities->frameWidth();
}

void MainWindow::CreateContents() {
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    scrollBox_ = new QScrollArea(central);
    scrollBox_->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox_->setFrameShape(QFrame::NoFrame);
    scrollBox_->setWidgetResizable(true);
    panel_ = new ItemPanel(*prompts_);
    pictureBox_ = new PictureBox(*pictures_, *panel_->Graphic(), panel_->PictureHost());
    panel_->PictureHost()->layout()->addWidget(pictureBox_);
    connect(panel_, &ItemPanel::RepaintPicture, pictureBox_, &PictureBox::Refresh);
    connect(pictureBox_, &PictureBox::AbsenceChanged, this, &MainWindow::ShowPicturesNotice);
    // The item shown, pulled out of the box: a copy of it, for the item library.
    pictureBox_->SetDragSource([this]() -> std::optional<DraggedItem> {
        DraggedItem item{
            DraggedItem::From::Character, document_.StoredRecord(), CharacterFileName(),
            SlotRef{slotKind_, slotNumber_, currentItem_}};
        if (IsEmptyItem(item.record)) return std::nullopt;
        return item;
    });
    connect(panel_, &ItemPanel::MaximizeRequested, this, &MainWindow::MaximizeFromPanel);
    // Under the picture: what the check says about the item as it stands in the panel.
    findings_ = new FindingsPresenter(
        *panel_, *scrollBox_,
        [this] { return FindingsPresenter::Checked{&Image(), currentItem_, document_.StoredRecord()}; }, this
    );
    connect(panel_, &ItemPanel::Edited, findings_, &FindingsPresenter::ScheduleRefresh);
    // Many controls change at once when an item is shown: the summary follows once they settle.
    connect(panel_, &ItemPanel::Edited, this, &MainWindow::ScheduleModifiedMark);
    connect(panel_, &ItemPanel::Edited, this, [this] {
        if (viewRefreshPending_ || !viewDock_ || !viewDock_->isVisible()) return;
        viewRefreshPending_ = true;
        QTimer::singleShot(0, this, &MainWindow::RefreshCharacterView);
    });
    scrollBox_->setWidget(panel_);
    row->addWidget(scrollBox_, 1);
    CheckList* abilities = panel_->ExtraAbilities();
    abilities->setParent(central);
    // Wide enough for the longest row as its delegate draws it, with the list's frame and scroll
    // bar; never narrower than the layout's 290 pixels.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    abilities->setFixedWidth(std::max(
        Scaled(*this, kAbilitiesWidth),
        abilities->WidestRowWidth() + scrollBar + 2 * abilities->frameWidth() + 4
    ));
    row->addWidget(abilities);
    abilities->show();
    setCentralWidget(central);
}

void MainWindow::YieldPanelRoomTo(const QDockWidget& dock) {
    const QScreen* shown = screen();
    if (!shown) return;
    // The dock's least width as it is drawn: a dock just shown has its fonts and frame only once
    // its layout ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect room = shown->availableGeometry();
    const int frame = frameGeometry().width() - width();
    const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    const int excess =
        centralWidget()->minimumSizeHint().width() + separator + dock.minimumSizeHint().width() + frame - room.width();
    if (excess <= 0) return;
    scrollBox_->setMinimumWidth(std::max(scrollBox_->minimumWidth() - excess, Scaled(*this, kLeastPanelWidth)));
    // A window that grew past the screen for the dock comes back inside.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (isVisible()) KeepInside(*this, room);
}

void MainWindow::OpenStartingFile(QStringList arguments) {
    QString gameData = EditorSettings().value(kGameDataKey).toString();
    for (qsizetype i = 0; i < arguments.size();) {
        if (arguments[i] == QLatin1String("--")) { // what follows is a file name
            arguments.remove(i);
            break;
        }
        if (arguments[i] == QLatin1String("--game-data") && i + 1 < arguments.size()) {
            gameData = arguments[i + 1];
            arguments.remove(i, 2);
        } else {
            ++i;
        }
    }
    pictures_->GameData().SetChosenFolder(gameData);
    // The game's archive is read while the window goes on; its answer is drawn when it comes.
    pictures_->GameData().SetWhenRead([this] { PicturesChanged(); });
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    random_.seed(static_cast<std::mt19937::result_type>(now));
    slotKind_ = SlotKind::Body;
    slotNumber_ = 1;
    slotCount_ = 1;
    inventoryMenuStale_ = true;
    QString fileName = arguments.isEmpty() ? DefaultCharacterFileName() : arguments.constLast();
    // An item file (opened with the editor from a file manager) goes into the trainer's character,
    // at the slot the editor starts at, as Load Item puts it there: a change to save or undo.
    QString itemFile;
    if (!fileName.isEmpty() && IsLibraryFile(ToPath(fileName)) &&
        UpperExtension(fileName.toStdString()) != ".CHA") {
        itemFile = fileName;
        fileName = DefaultCharacterFileName();
    }
    document_.SetStartingName(ToPath(fileName));
    lastItemFileName_ = QStringLiteral("Unnamed.ITM");
    currentItem_ = BodySlotOffset(BodySlot::Helm);
    if (!fileName.isEmpty() && LoadCharacterFile(fileName, false)) ReloadCurrentItem();
    ShowPicturesNotice();
    // Loaded or blank, this is the state there is nothing to save of.
    SetUnmodified();
    if (!itemFile.isEmpty()) {
        droppedFileName_ = itemFile; // a failure names the file
        if (LoadItemFileNamed(itemFile)) lastItemFileName_ = itemFile;
        droppedFileName_.clear();
    }
}

// ---- primitives ----

void MainWindow::SelectItemSlot(std::size_t record, bool reload, SlotKind kind, int count, int number) {
    slotKind_ = kind;
    slotNumber_ = number;
    slotCount_ = count;
    if (!reload) {
        document_.StoreEdit();
        inventoryMenuStale_ = true;
        RebuildInventoryMenu();
    }
    if (reload || record != currentItem_) {
        currentItem_ = record;
        panel_->ItemToPanel(
            Image().Record(currentItem_), InventoryPositionEntry(Image(), slotKind_, slotNumber_)
        );
        // What the panel would store without an edit: values it brought into their bounds are
        // no edit of the user's.
        document_.ShowInEditor(currentItem_, tr("Edit %1").arg(SlotTitle(currentItem_)).toStdString());
    }
    ShowModifiedMark();
    RefreshCharacterView();
}

ItemBytes MainWindow::PanelRecord() const {
    return panel_->RecordOver(Image().Record(currentItem_));
}

bool MainWindow::IsModified() const {
    return document_.IsModified();
}

QString MainWindow::CharacterFileName() const {
    return PathText(document_.FileName());
}

void MainWindow::ApplyStep(const QString& name, ImageChange change) {
    if (RefusedWhileReadOnly()) return;
    document_.Apply({name.toStdString(), std::move(change), std::nullopt});
    ReloadCurrentItem();
}

bool MainWindow::RefusedWhileReadOnly() {
    if (!document_.ReadOnly()) return false;
    prompts_->Error(
        this, AboutFile(
                  PathText(document_.ReadOnlySource()),
                  tr("A save of the game is shown read-only. Save it as a character file (Save, Alt+S) to "
                     "change it.")
              )
    );
    return true;
}

void MainWindow::ShowChangedSlot(const ImageChange& change) {
    if (const auto record = change.FirstRecord())
        if (const auto slot = SlotAt(*record)) {
            slotKind_ = slot->kind;
            slotNumber_ = slot->number;
            slotCount_ = slot->kind == SlotKind::Body   ? 1
                         : slot->kind == SlotKind::Belt ? kBeltSlots
                                                        : kInventorySlots;
            currentItem_ = *record;
        }
    ReloadCurrentItem();
    emit panel_->RepaintPicture();
}

QString MainWindow::SlotTitle(std::size_t record) const {
    const auto slot = SlotAt(record);
    return slot ? Worded(qm::SlotTitle(*slot)) : QString();
}

void MainWindow::UndoLastStep() {
    CommitCurrentItem();
    if (const ImageChange* change = document_.Undo()) ShowChangedSlot(*change);
    ShowModifiedMark();
}

void MainWindow::RedoStep() {
    CommitCurrentItem();
    if (const ImageChange* change = document_.Redo()) ShowChangedSlot(*change);
    ShowModifiedMark();
}

void MainWindow::SetUnmodified() {
    document_.ForgetHistory();
    ShowModifiedMark();
}

void MainWindow::ScheduleModifiedMark() {
    if (modifiedMarkPending_) return;
    modifiedMarkPending_ = true;
    QTimer::singleShot(0, this, &MainWindow::ShowModifiedMark);
}

void MainWindow::ShowModifiedMark() {
    modifiedMarkPending_ = false;
    setWindowModified(document_.IsModified());
    ShowHistoryEntries();
}

void MainWindow::ShowHistoryEntries() {
    // The entries name the step they take back or do again: "Undo Paste Over Weapon".
    const auto caption = [](QAction* action, const QString& text) {
        if (action && action->text() != text) action->setText(text);
    };
    // Undo first stores what the panel holds as its own step: the entry names that step. It stays
    // enabled: with no step yet it still takes back what the panel holds unstored.
    const QString step = QString::fromStdString(document_.UndoName());
    const QString redo = QString::fromStdString(document_.RedoName());
    caption(menus_.undo, step.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(step));
    caption(menus_.redo, redo.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(redo));

    menus_.redo->setEnabled(document_.CanRedo());
}

void MainWindow::CommitCurrentItem() {
    SelectItemSlot(currentItem_, false, slotKind_, slotCount_, slotNumber_);
    emit panel_->RepaintPicture();
}

void MainWindow::ReloadCurrentItem() {
    SelectItemSlot(currentItem_, true, slotKind_, slotCount_, slotNumber_);
    inventoryMenuStale_ = true;
    RebuildInventoryMenu();
}

// ---- keys ----

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The view's state is written when it is hidden (closed by the user, or with the main window
    // as the program ends), not at every move.
    if (watched == viewDock_ && event->type() == QEvent::Hide) {
        SaveWindowState();
        // Closed by the user, not hidden with the main window as it closes, nor for a moment as it
        // starts or stops floating.
        QTimer::singleShot(0, this, [this] {
            if (viewDock_ && viewDock_->isHidden() && isVisible() && !closeAllowed_)
                EditorSettings().setValue(kViewOpenKey, false);
        });
    }
    if (watched == libraryDock_ && event->type() == QEvent::Hide) {
        SaveWindowState();
        QTimer::singleShot(0, this, [this] {
            if (libraryDock_ && libraryDock_->isHidden() && isVisible() && !closeAllowed_)
                EditorSettings().setValue(kLibraryOpenKey, false);
        });
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    // The window's own controls, and the view's also while it floats on its own.
    if (!widget || (widget->window() != this && (!viewDock_ || widget->window() != viewDock_)))
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
        event->type() == QEvent::Drop) {
        // Files dropped anywhere on the window open as the window's own drop: the text boxes
        // would otherwise take the file's address as text.
        auto* drop = static_cast<QDropEvent*>(event);
        // An item of the library dropped on the panel goes to the slot it shows; the view and the
        // library take their own drops.
        const bool inDock = (viewDock_ && viewDock_->isAncestorOf(widget)) ||
                            (libraryDock_ && libraryDock_->isAncestorOf(widget));
        // Only the panel's own place stands for the slot it shows: an item let go anywhere else
        // (a dock's frame, the space around the view's cells, the window's edge) goes nowhere,
        // never to the selected slot. What the panel's controls do not take reaches the window,
        // as does what the view did not take: where it was let go tells them apart.
        const QPoint at =
            widget == this ? drop->position().toPoint() : widget->mapTo(this, drop->position().toPoint());
        const bool onPanel = centralWidget()->geometry().contains(at);
        if (const auto item = DraggedItemOf(drop->mimeData()); item && !inDock) {
            if (item->from != DraggedItem::From::Library || !onPanel) {
                drop->ignore();
                return true;
            }
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            if (event->type() == QEvent::Drop)
                QTimer::singleShot(0, this, [this, item = *item] {
                    CopyLibraryItemInto(item, SlotRef{slotKind_, slotNumber_, currentItem_});
                });
            return true;
        }
        if (drop->mimeData()->hasUrls()) {
            if (event->type() == QEvent::Drop)
                dropEvent(drop);
            else
                drop->acceptProposedAction();
            return true;
        }
    }
    // The library keeps its own keys: its text boxes edit with Ctrl+A, Ctrl+C, ..., and its list
    // pages with Page Up and Page Down.
    const bool inLibrary = libraryDock_ && libraryDock_->isAncestorOf(widget);
    if (inLibrary && (qobject_cast<const QLineEdit*>(widget) || event->type() == QEvent::KeyPress))
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Text boxes claim keys such as Ctrl+C for themselves; the menu's shortcuts win them back.
        auto* key = static_cast<QKeyEvent*>(event);
        if (menuShortcuts_.contains(key->keyCombination())) {
            key->ignore();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) {
            // Consumed: passing the key on would also change the newly shown item in a focused list.
            StepItemSlot(key->key() == Qt::Key_PageUp ? -1 : +1);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace qm
