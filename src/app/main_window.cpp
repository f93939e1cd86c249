// The main window: start-up, file commands, selection primitives and slot navigation.
#include "app/main_window.h"

#include "app/image_step.h"
#include "app/menus.h"
#include "app/settings.h"
#include "editor/bounded_number_edit.h"
#include "editor/file_names.h"
#include "editor/item_panel.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "items/item_check.h"
#include "items/item_description.h"
#include "model/app_identity.h"
#include "model/panel_fields.h"
#include "model/slot_names.h"
#include "ui/character_view.h"
#include "ui/column_menu.h"
#include "ui/item_pictures.h"
#include "ui/picture_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <filesystem>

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
constexpr int kInventoryMenuColumn = 20;
// Steps the history keeps; the oldest go first.
constexpr int kHistorySteps = 500;

double LayoutScale(const QWidget& w) {
    return std::clamp(w.fontMetrics().averageCharWidth() / 6.0, 1.0, 3.0);
}
int Scaled(const QWidget& w, int pixels) {
    return static_cast<int>(pixels * LayoutScale(w) + 0.5);
}

const QString kCharacterFilter = QStringLiteral("Character Files (*.CHA)");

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

namespace {
QSettings Settings() {
    return EditorSettings();
}
const QString kGameDataKey = QStringLiteral("pictures/gameDataFolder");
const QString kViewOpenKey = QStringLiteral("characterView/open");
const QString kWindowStateKey = QStringLiteral("window/state");
const QString kBackupsKey = QStringLiteral("files/keepBackups");
} // namespace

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
    watcher_ = new QFileSystemWatcher(this);
    // The file and its folder are watched: a file removed and made again, or one whose name Qt
    // cannot watch (a name that is not UTF-8), is seen through its folder.
    // A program that writes in several steps is let finish first, and the notices of one write
    // (the file's and its folder's) make one look.
    diskCheck_ = new QTimer(this);
    diskCheck_->setSingleShot(true);
    diskCheck_->setInterval(200);
    connect(diskCheck_, &QTimer::timeout, this, &MainWindow::CheckFileOnDisk);
    const auto checkSoon = [this] { diskCheck_->start(); };
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, checkSoon);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, checkSoon);
    diskPoll_ = new QTimer(this);
    diskPoll_->setInterval(1000);
    connect(diskPoll_, &QTimer::timeout, this, &MainWindow::CheckFileOnDisk);
    history_ = new QUndoStack(this);
    history_->setUndoLimit(kHistorySteps);
    connect(history_, &QUndoStack::cleanChanged, this, &MainWindow::ScheduleModifiedMark);
    CreateContents();
    BuildMenuBar(*this, *menuBar());
    SetUpStatefulEntries();
    // Twenty entries to a column; entry 21 starts the second.
    inventoryColumns_ = std::make_unique<ColumnMenu>(*inventoryMenu_, kInventoryMenuColumn);
    // The panel never needs a horizontal scroll bar; it scrolls vertically when the window is short.
    const int panelWidth = panel_->sizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    resize(
        std::max(Scaled(*this, kWindowWidth), panelWidth + panel_->ExtraAbilities()->width()),
        Scaled(*this, kWindowHeight)
    );
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    qApp->installEventFilter(this);
    setAcceptDrops(true);
    OpenStartingFile(arguments);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    if (viewDock_) viewDock_->removeEventFilter(this);
    SaveWindowState(); // the program ends
    // The history goes first, and says nothing as it goes: the window is no longer whole enough to
    // hear that it is clean again.
    history_->disconnect();
    delete history_;
    watcher_->disconnect();
    if (viewDock_) viewDock_->disconnect(this);
    panel_->disconnect(this);
}

void MainWindow::SaveWindowState() {
    if (!viewDock_) return;
    QSettings settings = Settings();
    settings.setValue(kWindowStateKey, saveState());
    if (!viewDock_->isHidden()) settings.setValue(kViewOpenKey, true);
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
    connect(panel_, &ItemPanel::RepaintPicture, pictureBox_, qOverload<>(&QWidget::update));
    connect(panel_, &ItemPanel::MaximizeRequested, this, &MainWindow::MaximizeFromPanel);
    // Under the picture: what the check says about the item as it stands in the panel.
    checkFindings_ = panel_->CheckFindings();
    connect(panel_, &ItemPanel::Edited, this, [this] {
        if (findingsRefreshPending_) return;
        findingsRefreshPending_ = true;
        QTimer::singleShot(0, this, &MainWindow::RefreshCheckFindings);
    });
    // Many controls change at once when an item is shown: the summary follows once they settle.
    connect(panel_, &ItemPanel::Edited, this, &MainWindow::ScheduleModifiedMark);
    connect(panel_, &ItemPanel::Edited, this, [this] {
        if (viewRefreshPending_ || !viewDock_ || !viewDock_->isVisible()) return;
        viewRefreshPending_ = true;
        QTimer::singleShot(0, this, &MainWindow::RefreshCharacterView);
    });
    scrollBox_->setWidget(panel_);
    row->addWidget(scrollBox_, 1);
    QListWidget* abilities = panel_->ExtraAbilities();
    abilities->setParent(central);
    // Wide enough for the longest ability text, never narrower than the layout's 290 pixels.
    int widest = 0;
    for (int i = 0; i < abilities->count(); ++i)
        widest = std::max(widest, abilities->fontMetrics().horizontalAdvance(abilities->item(i)->text()));
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    abilities->setFixedWidth(std::max(Scaled(*this, kAbilitiesWidth), widest + scrollBar + 40));
    row->addWidget(abilities);
    abilities->show();
    setCentralWidget(central);
}

void MainWindow::OpenStartingFile(QStringList arguments) {
    QString gameData = Settings().value(kGameDataKey).toString();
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
    pictures_->GameData().SetWhenRead([this] {
        pictureBox_->update();
        if (characterView_) characterView_->PicturesChanged();
        RefreshCharacterView();
    });
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    random_.seed(static_cast<std::mt19937::result_type>(now));
    slotKind_ = SlotKind::Body;
    slotNumber_ = 1;
    slotCount_ = 1;
    inventoryMenuStale_ = true;
    characterFileName_ =
        AbsoluteFileName(arguments.isEmpty() ? DefaultCharacterFileName() : arguments.constLast());
    lastItemFileName_ = QStringLiteral("Unnamed.ITM");
    currentItem_ = BodySlotOffset(BodySlot::Helm);
    const auto helm = image_.Record(currentItem_);
    std::copy(helm.begin(), helm.end(), clipboard_.begin());
    if (!characterFileName_.isEmpty() && LoadCharacterFile(characterFileName_, false)) ReloadCurrentItem();
    // Loaded or blank, this is the state there is nothing to save of.
    SetUnmodified();
}

void MainWindow::CreateCharacterView() {
    if (viewDock_) return;
    // A dock of the main window, on its right, which may float: it never covers the menus.
    viewDock_ = new QDockWidget(QStringLiteral("Character View"), this);
    viewDock_->setObjectName(QStringLiteral("CharacterViewDock"));
    viewDock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    characterView_ = new CharacterView(image_, *pictures_, viewDock_);
    viewDock_->setWidget(characterView_);
    connect(characterView_, &CharacterView::SlotChosen, this, [this](int kind, int number) {
        SelectSlot(static_cast<SlotKind>(kind), number);
    });
    addDockWidget(Qt::RightDockWidgetArea, viewDock_);
    const QByteArray state = Settings().value(kWindowStateKey).toByteArray();
    if (state.isEmpty() || !restoreState(state)) {
        // The first time, the window grows by the view's width where the screen has room, so that
        // the panel keeps its own.
        const int wanted = characterView_->sizeHint().width();
        QRect frame = frameGeometry();
        if (const QScreen* screen = this->screen()) {
            const QRect room = screen->availableGeometry();
            const int grow = std::min(wanted, std::max(0, room.width() - frame.width()));
            resize(width() + grow, height());
            frame = frameGeometry();
            if (frame.right() > room.right())
                move(std::max(room.left(), x() - (frame.right() - room.right())), y());
            resizeDocks({viewDock_}, {std::max(grow, width() / 3)}, Qt::Horizontal);
        }
    }
    QAction* entry = findChild<QAction*>(QStringLiteral("CharacterView"));
    connect(viewDock_, &QDockWidget::visibilityChanged, this, [this, entry](bool visible) {
        if (entry) entry->setChecked(!viewDock_->isHidden());
        if (visible) RefreshCharacterView();
    });
    viewDock_->installEventFilter(this);
}

void MainWindow::ShowCharacterView() {
    CreateCharacterView();
    viewDock_->show();
    viewDock_->raise();
    Settings().setValue(kViewOpenKey, true);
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
    const auto findings = CheckItem(SummarizedRecord());
    // One line: the first finding, the worst first, and how many there are; every finding with
    // the table rows behind it in the tooltip.
    QString line;
    QStringList why;
    const Finding* worst = nullptr;
    for (const Finding& f : findings) {
        why << FromCp1252(f.Text());
        if (!worst || f.severity < worst->severity) worst = &f;
    }
    if (worst) {
        line = QString::fromLatin1(
                   SeverityName(worst->severity).data(), qsizetype(SeverityName(worst->severity).size())
               ) +
               QStringLiteral(": ") +
               FromCp1252(worst->field + " " + worst->value + ": the game allows " + worst->allowed);
        if (findings.size() > 1) line = QStringLiteral("%1 findings \u2014 ").arg(findings.size()) + line;
    }
    QPalette colours = checkFindings_->palette();
    colours.setColor(
        QPalette::WindowText, !worst                                 ? palette().color(QPalette::WindowText)
                              : worst->severity == Severity::Error   ? QColor(0xc0, 0x20, 0x20)
                              : worst->severity == Severity::Warning ? QColor(0xa0, 0x60, 0x00)
                                                                     : QColor(0x60, 0x60, 0x60)
    );
    checkFindings_->setPalette(colours);
    const int room = std::max(checkFindings_->width(), panel_->width() / 2);
    checkFindings_->setText(checkFindings_->fontMetrics().elidedText(line, Qt::ElideRight, room));
    checkFindings_->setToolTip(why.join(QLatin1Char('\n')));
    // The fields at fault are marked where the panel shows them: a number box or a list.
    QHash<QWidget*, QStringList> faults;
    for (const Finding& f : findings)
        if (f.severity != Severity::Note)
            if (QWidget* control = panel_->ControlOfField(f.field)) faults[control] << FromCp1252(f.Text());
    // Marked by their colours, never by a frame of another size: nothing moves.
    for (QWidget* control : std::as_const(markedControls_))
        if (!faults.contains(control)) {
            control->setPalette(QPalette());
            control->setToolTip(QString());
        }
    markedControls_.clear();
    for (auto it = faults.cbegin(); it != faults.cend(); ++it) {
        QPalette marked = it.key()->palette();
        marked.setColor(QPalette::Base, QColor(0xff, 0xe0, 0xa0));
        marked.setColor(QPalette::Button, QColor(0xff, 0xe0, 0xa0));
        marked.setColor(QPalette::Text, Qt::black);
        marked.setColor(QPalette::ButtonText, Qt::black);
        it.key()->setPalette(marked);
        it.key()->setToolTip(it.value().join(QLatin1Char('\n')));
        markedControls_ << it.key();
    }
}

void MainWindow::RefreshCharacterView() {
    viewRefreshPending_ = false;
    if (!viewDock_ || !viewDock_->isVisible()) return;
    const ItemBytes shown = SummarizedRecord();
    for (const SlotRef& slot : AllSlots())
        if (slot.offset == currentItem_) characterView_->ShowImage(slot, shown);
    characterView_->ShowSummary(DescribeItem(shown));
}

void MainWindow::ChooseGameDataFolder() {
    GameDataPictures& gameData = pictures_->GameData();
    const QString chosen = prompts_->ChooseFolder(
        this, QStringLiteral("Folder of the game's data (DIABDAT.MPQ)"), gameData.ChosenFolder()
    );
    if (chosen.isEmpty()) return;
    if (const auto problem = GameDataPictures::CheckFolder(chosen)) {
        const QString what = problem->name.isEmpty()
                                 ? problem->folder + QStringLiteral(" holds no DIABDAT.MPQ.")
                                 : problem->Full() + QLatin1Char('.');
        if (!prompts_->Confirm(
                this, QStringLiteral("Game Data Folder"),
                what + QStringLiteral(
                           "\rThe editor cannot take item pictures from it. Use this folder all the same?"
                       )
            ))
            return;
    }
    Settings().setValue(kGameDataKey, chosen);
    gameData.SetChosenFolder(chosen);
    pictureBox_->update();
    if (characterView_) characterView_->PicturesChanged();
    RefreshCharacterView();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    RebuildInventoryMenu();
    if (!viewDock_ && Settings().value(kViewOpenKey, false).toBool()) ShowCharacterView();
}

// ---- primitives ----

void MainWindow::SelectItemSlot(std::size_t record, bool reload, SlotKind kind, int count, int number) {
    slotKind_ = kind;
    slotNumber_ = number;
    slotCount_ = count;
    if (!reload) {
        const auto stored = image_.Record(currentItem_);
        ItemBytes before{};
        std::copy(stored.begin(), stored.end(), before.begin());
        // The panel is stored as it stands, but a number the user (or a command, in the panel) did
        // not change keeps its stored value: one the panel only brought into its bounds when it
        // showed the record is no edit.
        const ItemBytes shown = PanelRecord();
        ItemBytes after = shown;
        for (const FieldDesc& f : kItemFields) {
            if (f.kind == FieldKind::Text) continue;
            const auto at = after.begin() + f.offset;
            if (std::equal(at, at + f.size, panelBaseline_.begin() + f.offset))
                std::copy_n(before.begin() + f.offset, f.size, at);
        }
        const bool edited = shown != panelBaseline_;
        std::copy(after.begin(), after.end(), stored.begin());
        panelBaseline_ = shown;
        if (edited && after != before) {
            const bool edit = pendingEditName_.isEmpty();
            ImageChange change;
            change.regions.push_back(
                {currentItem_, {before.begin(), before.end()}, {after.begin(), after.end()}}
            );
            history_->push(new ImageStep(
                edit ? QStringLiteral("Edit ") + SlotTitle(currentItem_) : pendingEditName_,
                std::move(change), [this](const ImageChange& c, bool forward) { TakeChange(c, forward); },
                edit ? static_cast<int>(currentItem_) : -1
            ));
        }
        pendingEditName_.clear();
        inventoryMenuStale_ = true;
        RebuildInventoryMenu();
    }
    if (reload || record != currentItem_) {
        currentItem_ = record;
        panel_->ItemToPanel(
            image_.Record(currentItem_), InventoryPositionEntry(image_, slotKind_, slotNumber_)
        );
        // What the panel would store without an edit: values it brought into their bounds are
        // no edit of the user's.
        panelBaseline_ = PanelRecord();
    }
    ShowModifiedMark();
    RefreshCharacterView();
}

ItemBytes MainWindow::PanelRecord() const {
    ItemBytes record{};
    const auto stored = image_.Record(currentItem_);
    std::copy(stored.begin(), stored.end(), record.begin());
    panel_->PanelToItem(record);
    return record;
}

ItemBytes MainWindow::SummarizedRecord() const {
    // The stored record with the fields the user changed in the panel: a value the panel only
    // brought into its bounds when showing it is described as stored, as the command line does.
    ItemBytes shown{};
    const auto stored = image_.Record(currentItem_);
    std::copy(stored.begin(), stored.end(), shown.begin());
    const ItemBytes edited = PanelRecord();
    for (const FieldDesc& f : kItemFields) {
        const auto at = edited.begin() + f.offset;
        if (!std::equal(at, at + f.size, panelBaseline_.begin() + f.offset))
            std::copy(at, at + f.size, shown.begin() + f.offset);
    }
    return shown;
}

bool MainWindow::IsModified() const {
    return !history_->isClean() || PanelRecord() != panelBaseline_;
}

void MainWindow::RecordChange(const QString& name, const CharacterImage::Bytes& before) {
    ImageChange change = DiffImages(before, image_.AllBytes());
    if (change.Empty()) return;
    history_->push(new ImageStep(
        name, std::move(change), [this](const ImageChange& c, bool forward) { TakeChange(c, forward); }, -1
    ));
}

void MainWindow::TakeChange(const ImageChange& change, bool forward) {
    ApplyChange(image_, change, forward);
    // The slot it touched is shown, as a selection would show it, without storing the panel: the
    // panel was stored before the history moved.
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

void MainWindow::CommitAs(const QString& name) {
    pendingEditName_ = name;
    CommitCurrentItem();
}

QString MainWindow::SlotTitle(std::size_t record) const {
    const auto slot = SlotAt(record);
    return slot ? QString::fromStdString(qm::SlotTitle(*slot)) : QString();
}

void MainWindow::SetUpStatefulEntries() {
    if (QAction* view = findChild<QAction*>(QStringLiteral("CharacterView"))) view->setCheckable(true);
    if (QAction* backups = findChild<QAction*>(QStringLiteral("KeepBackups"))) {
        backups->setCheckable(true);
        backups->setChecked(KeepsBackups());
    }
    // The entries name the step they take back or do again: "Undo Paste Over Weapon".
    undoAction_ = findChild<QAction*>(QStringLiteral("Undo"));
    QAction* redo = findChild<QAction*>(QStringLiteral("Redo"));
    const auto caption = [](QAction* action, const QString& verb, const QString& step) {
        action->setText(step.isEmpty() ? verb : verb + QLatin1Char(' ') + step);
    };
    connect(history_, &QUndoStack::undoTextChanged, this, &MainWindow::ShowModifiedMark);
    connect(history_, &QUndoStack::redoTextChanged, redo, [=](const QString& step) {
        caption(redo, QStringLiteral("&Redo"), step);
    });
    // Undo stays enabled: with no step yet it still takes back what the panel holds unstored.
    connect(history_, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    redo->setEnabled(false);
}

void MainWindow::UndoLastStep() {
    CommitCurrentItem();
    history_->undo();
}

void MainWindow::RedoStep() {
    CommitCurrentItem();
    history_->redo();
}

void MainWindow::SetUnmodified() {
    history_->clear();
    panelBaseline_ = PanelRecord();
    ShowModifiedMark();
}

void MainWindow::ScheduleModifiedMark() {
    if (modifiedMarkPending_) return;
    modifiedMarkPending_ = true;
    QTimer::singleShot(0, this, &MainWindow::ShowModifiedMark);
}

void MainWindow::ShowModifiedMark() {
    modifiedMarkPending_ = false;
    const bool panelEdited = PanelRecord() != panelBaseline_;
    setWindowModified(!history_->isClean() || panelEdited);
    ShowUndoCaption(panelEdited);
}

void MainWindow::ShowUndoCaption(bool panelEdited) {
    // Undo first stores what the panel holds as its own step: the entry names that step.
    QString step = history_->undoText();
    if (panelEdited)
        step =
            pendingEditName_.isEmpty() ? QStringLiteral("Edit ") + SlotTitle(currentItem_) : pendingEditName_;
    if (undoAction_)
        undoAction_->setText(step.isEmpty() ? QStringLiteral("&Undo") : QStringLiteral("&Undo ") + step);
}

void MainWindow::CommitCurrentItem() {
    SelectItemSlot(currentItem_, false, slotKind_, slotCount_, slotNumber_);
    emit panel_->RepaintPicture();
}

void MainWindow::ReloadCurrentItem() {
    pendingEditName_.clear(); // the panel shows the record anew: what filled it is gone
    SelectItemSlot(currentItem_, true, slotKind_, slotCount_, slotNumber_);
    inventoryMenuStale_ = true;
    RebuildInventoryMenu();
}

// ---- character file ----

void MainWindow::ShowIoError(const IoError& error) {
    QString text = QString::fromStdString(IoErrorMessage(error));
    if (!droppedFileName_.isEmpty()) text = droppedFileName_ + QStringLiteral(":\r") + text;
    prompts_->Error(this, text);
}

bool MainWindow::LoadCharacterFile(const QString& fileName, bool rebuildMenu) {
    // Read into a buffer of its own: a file that fails half-way changes nothing.
    CharacterImage::Bytes buffer{};
    if (const IoError error = ReadFileAt(ToPath(fileName), 0, buffer)) {
        ShowIoError(error);
        return false;
    }
    image_.AllBytes() = buffer;
    characterFileName_ = AbsoluteFileName(fileName);
    saveTargetChosen_ = true;
    // "[*]" in a title is Qt's place for the modified mark; a doubled one shows as itself.
    QString shown = characterFileName_;
    shown.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    // The last "[*]" is where the platform shows that the character has unsaved changes.
    setWindowTitle(FromUtf8(kLoadedCaptionPrefix) + shown + QStringLiteral("[*]"));
    // Another file's history does not apply. The panel still shows the old file's item until the
    // caller shows the new one: the new image is the unmodified state whatever the panel holds.
    history_->clear();
    pendingEditName_.clear();
    panelBaseline_ = PanelRecord();
    setWindowModified(false);
    NoteFileOnDisk();
    inventoryMenuStale_ = true;
    if (rebuildMenu) RebuildInventoryMenu();
    RefreshCharacterView();
    return true;
}

bool MainWindow::SaveCharacterFile() {
    CommitCurrentItem();
    // A save never overwrites a version another program wrote without asking (asked before the
    // lock is taken: other writers need not wait for the user's answer).
    if (characterFileName_ == notedFile_) {
        const DiskState now = DiskStateNow();
        if (now.exists && now != notedState_ && AskAboutChangedFile() != DiskAnswer::Overwrite) return false;
    }
    // From here to the replacement no other writer gets in.
    FileChangeLock lock;
    if (!lock.Acquire(ToPath(characterFileName_))) {
        prompts_->Error(
            this, characterFileName_ + QStringLiteral(":\rAnother program is writing this file. Try again.")
        );
        return false;
    }
    const qsizetype backupsBefore = backedUp_.size();
    std::error_code ec;
    const std::filesystem::path backup = BackupPathFor(ToPath(characterFileName_));
    const bool hadBackup = std::filesystem::exists(backup, ec);
    if (!KeepBackupOnce()) return false;
    image_.WriteHeader();
    const auto& bytes = image_.AllBytes();
    if (const IoError error =
            WriteFileReplacing(ToPath(characterFileName_), {std::span<const std::uint8_t>(bytes)})) {
        // The file is as it was: a backup made for this save is not needed, and the next save
        // makes it again.
        if (backedUp_.size() > backupsBefore) {
            backedUp_.remove(PathText(std::filesystem::canonical(ToPath(characterFileName_), ec)));
            if (!hadBackup) std::filesystem::remove(backup, ec);
        }
        ShowIoError(error);
        return false;
    }
    history_->setClean(); // the history stays: a save is a point in it, not its end
    NoteFileOnDisk();
    ShowModifiedMark();
    return true;
}

bool MainWindow::KeepBackupOnce() {
    // Through the system's own names: a name that is not UTF-8 has its backup too.
    const std::filesystem::path target = ToPath(characterFileName_);
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::canonical(target, ec);
    if (!KeepsBackups() || ec || !std::filesystem::is_regular_file(canonical, ec)) return true;
    const QString key = PathText(canonical);
    if (backedUp_.contains(key)) return true;
    const std::filesystem::path backup = BackupPathFor(target);
    if (const IoError error = WriteBackupOf(target, backup)) {
        prompts_->Error(
            this, PathText(backup) + QStringLiteral(":\rThe backup could not be written: ") +
                      QString::fromStdString(IoErrorMessage(error)) + QStringLiteral("\rNothing was saved.")
        );
        return false;
    }
    // A name cut short to fit is said, for the user to find it.
    if (backup.filename() != ToPath(characterFileName_ + QStringLiteral(".bak")).filename())
        statusBar()->showMessage(QStringLiteral("The backup is kept as ") + PathText(backup));
    backedUp_.insert(key);
    return true;
}

bool MainWindow::KeepsBackups() const {
    return Settings().value(kBackupsKey, true).toBool();
}

void MainWindow::ToggleBackups() {
    if (const auto* action = qobject_cast<QAction*>(sender()))
        Settings().setValue(kBackupsKey, action->isChecked());
}

void MainWindow::RestoreBackup() {
    const QString backup = PathText(BackupPathFor(ToPath(characterFileName_)));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ToPath(backup), ec)) {
        prompts_->Inform(this, QStringLiteral("There is no backup of this file:\r") + backup);
        return;
    }
    if (!SaveOrDiscardChanges()) return;
    CharacterImage::Bytes buffer{};
    if (const IoError error = ReadFileAt(ToPath(backup), 0, buffer)) {
        droppedFileName_ = backup;
        ShowIoError(error);
        droppedFileName_.clear();
        return;
    }
    // Into the editor as one step: the file itself changes only when the user saves.
    const CharacterImage::Bytes before = image_.AllBytes();
    image_.AllBytes() = buffer;
    RecordChange(QStringLiteral("Restore Backup"), before);
    ReloadCurrentItem();
    statusBar()->showMessage(QStringLiteral("Restored from %1: save to keep it.").arg(backup));
}

MainWindow::DiskState MainWindow::DiskStateNow() const {
    DiskState state;
    std::vector<std::uint8_t> bytes;
    if (ReadWholeFile(ToPath(characterFileName_), std::size_t{1} << 20, bytes)) return state;
    state.exists = true;
    state.size = static_cast<qint64>(bytes.size());
    state.hash = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
        QCryptographicHash::Sha256
    );
    return state;
}

void MainWindow::NoteFileOnDisk() {
    notedFile_ = characterFileName_;
    notedState_ = DiskStateNow();
    // A replacing write gives the name a new file: the watch goes with it.
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    if (notedState_.exists) watcher_->addPath(characterFileName_);
    const QString folder = PathText(ToPath(characterFileName_).parent_path());
    if (!folder.isEmpty()) watcher_->addPath(folder);
    // A name the watcher cannot spell (one that is not UTF-8) is looked at once a second instead.
    if (!QtSpellsFileName(characterFileName_))
        diskPoll_->start();
    else
        diskPoll_->stop();
}

MainWindow::DiskAnswer MainWindow::AskAboutChangedFile() {
    const auto answer = prompts_->Ask(
        this, QStringLiteral("File Changed on Disk"),
        characterFileName_ +
            QStringLiteral(":\rAnother program changed this file after it was loaded.\r"
                           "Reload it (your changes are lost), or overwrite it with your version?"),
        QMessageBox::Reset | QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel,
        QMessageBox::Cancel,
        {{QMessageBox::Reset, QStringLiteral("Reload")}, {QMessageBox::Save, QStringLiteral("Overwrite")}}
    );
    if (answer == QMessageBox::Reset) {
        ReloadFromDisk();
        return DiskAnswer::Reloaded;
    }
    if (answer == QMessageBox::Save) {
        notedState_ = DiskStateNow(); // the user knows; the next save overwrites it
        return DiskAnswer::Overwrite;
    }
    return DiskAnswer::Cancel;
}

void MainWindow::ReloadFromDisk() {
    const std::size_t shown = currentItem_;
    if (!LoadCharacterFile(characterFileName_, true)) return;
    currentItem_ = shown;
    ReloadCurrentItem();
}

void MainWindow::CheckFileOnDisk() {
    if (checkingDisk_ || notedFile_.isEmpty() || notedFile_ != characterFileName_) return;
    checkingDisk_ = true;
    const DiskState now = DiskStateNow();
    if (now != notedState_) {
        if (!now.exists) {
            notedState_ = now;
            statusBar()->showMessage(
                QStringLiteral("%1 was removed or renamed by another program; saving creates it again.")
                    .arg(characterFileName_)
            );
        } else if (!IsModified()) {
            ReloadFromDisk();
            statusBar()->showMessage(QStringLiteral("%1 was changed by another program and is loaded again.")
                                         .arg(characterFileName_));
        } else if (now != answeredState_) {
            // Asked once for each version on disk; a save asks again.
            answeredState_ = now;
            AskAboutChangedFile();
        }
    }
    // Watch the name again: a program that replaced the file gave it a new one.
    if (now.exists && !watcher_->files().contains(characterFileName_)) watcher_->addPath(characterFileName_);
    checkingDisk_ = false;
}

bool MainWindow::SaveOrDiscardChanges() {
    if (!IsModified()) return true;
    const auto answer = prompts_->Ask(
        this, QStringLiteral("Unsaved Changes"),
        QStringLiteral("The character has changes that are not saved.\r"
                       "Do you want to save them first?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save, QMessageBox::Cancel
    );
    if (answer == QMessageBox::Discard) return true;
    // Save asks where, as File, Save does; a save that is cancelled or fails stops the load.
    return answer == QMessageBox::Save && SaveThroughDialog();
}

void MainWindow::ChooseAndLoadCharacterFile() {
    if (!SaveOrDiscardChanges()) return;
    const QString chosen =
        prompts_->ChooseFile(this, {kCharacterFilter, QStringLiteral("CHA"), characterFileName_, false});
    if (chosen.isEmpty()) return;
    OpenCharacterFile(chosen);
}

bool MainWindow::OpenCharacterFile(const QString& fileName) {
    if (!LoadCharacterFile(fileName, true)) return false;
    ReloadCurrentItem();
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    // The drop is finished first: a question or an error box inside the handler would hold the
    // file manager's drag until it is closed.
    const QList<QUrl> urls = event->mimeData()->urls();
    QTimer::singleShot(0, this, [this, urls] { OpenDroppedFiles(urls); });
}

void MainWindow::OpenDroppedFiles(const QList<QUrl>& urls) {
    if (urls.size() != 1 || !urls[0].isLocalFile()) {
        prompts_->Error(
            this, QStringLiteral("Drop one file at a time: a character file (.CHA) or an item file.")
        );
        return;
    }
    const QString path = QDir::toNativeSeparators(urls[0].toLocalFile());
    if (QFileInfo(path).isDir()) {
        prompts_->Error(
            this, QStringLiteral("A folder cannot be opened: drop a character file (.CHA) or an item file.")
        );
        return;
    }
    // Chosen by the extension alone, as the dialogs' filters choose. A failure names the file:
    // nothing else says which one was dropped.
    droppedFileName_ = path;
    if (path.endsWith(QLatin1String(".CHA"), Qt::CaseInsensitive)) {
        if (SaveOrDiscardChanges()) OpenCharacterFile(path);
    } else if (LoadItemFileNamed(path)) {
        lastItemFileName_ = path;
    }
    droppedFileName_.clear();
}

bool MainWindow::SaveThroughDialog() {
    const QString chosen =
        prompts_->ChooseFile(this, {kCharacterFilter, QStringLiteral("CHA"), characterFileName_, true});
    if (chosen.isEmpty()) return false; // nothing is stored when the dialog is cancelled
    // The chosen name becomes the save target only once a save to it succeeded: a name that
    // cannot be written must not make every later Save and eXit fail the same way.
    const QString previousName = characterFileName_;
    const bool previousChosen = saveTargetChosen_;
    characterFileName_ = AbsoluteFileName(chosen);
    saveTargetChosen_ = true;
    if (SaveCharacterFile()) return true;
    characterFileName_ = previousName;
    saveTargetChosen_ = previousChosen;
    return false;
}

void MainWindow::SaveAs() {
    SaveThroughDialog();
}

void MainWindow::SaveAndExit() {
    if (characterFileName_.isEmpty()) return;
    // After a failed start-up load the name is only where the Load dialog starts: ask where to save.
    // SaveCharacterFile stores the panel first.
    const bool saved = saveTargetChosen_ ? SaveCharacterFile() : SaveThroughDialog();
    if (saved) CloseWindow();
}

bool MainWindow::AskToDiscard() {
    return prompts_->Confirm(
        this, QStringLiteral("Confirm"),
        QStringLiteral("\u00bf Do you want to CANCEL all the changes made?\r"
                       "(Remember: ALT-X exits saving the changes)")
    );
}

void MainWindow::ExitAskingFirst() {
    if (AskToDiscard()) CloseWindow();
}

void MainWindow::CloseWindow() {
    closeAllowed_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A close request from the window system asks the same question as File, Exit.
    if (closeAllowed_ || AskToDiscard()) {
        closeAllowed_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

// ---- slots ----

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
        const auto record = image_.Record(InventoryOffset(i));
        if (IsEmptyItem(record)) continue;
        std::string text = ItemNameText(NameBytes(record, Field::FinalItemName));
        if (IsOldGhost(image_, i)) text += kOldGhostMark;
        QAction*& action = inventoryActions_[static_cast<std::size_t>(i - 1)];
        if (!action) {
            action = new QAction(this);
            action->setMenuRole(QAction::NoRole);
            action->setData(i);
            connect(action, &QAction::triggered, this, &MainWindow::SelectInventorySlot);
        }
        // The caption is taken as it stands: an "&" in a name marks an accelerator.
        const QString caption = FromCp1252(text);
        if (action->text() != caption) {
            action->setText(caption);
            captionsChanged = true;
        }
        shown << action;
    }
    if (captionsChanged || shown != inventoryColumns_->Entries()) inventoryColumns_->SetEntries(shown);
}

void MainWindow::FillInventoryGrid() {
    image_.SetInventoryCount(kInventorySlots);
    for (int k = 1; k <= kGridCells; ++k) image_.SetGridCell(k, static_cast<std::uint8_t>(k));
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
                Settings().setValue(kViewOpenKey, false);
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
        if (drop->mimeData()->hasUrls()) {
            if (event->type() == QEvent::Drop)
                dropEvent(drop);
            else
                drop->acceptProposedAction();
            return true;
        }
    }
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
