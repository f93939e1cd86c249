// The item library in the window.
#include "ui/item_library_panel.h"
#include "ui/library_model.h"

#include "editor/file_names.h"
#include "editor/item_panel.h"
#include "editor/text_codec.h"
#include "items/game_items.h"
#include "items/item_check.h"
#include "model/slot_names.h"
#include "model/value_tables.h"
#include "ui/item_compare_dialog.h"
#include "ui/picture_source.h"
#include "ui/readable_colours.h"
#include "words/message_words.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace qm {

namespace {

// Folders of more files than this are watched by their folders alone: each watched file costs
// the system a handle.
constexpr std::size_t kWatchedFilesAtMost = 512;

// The folder the game's engine keeps its saves in: %APPDATA%\diasurgical\devilution on Windows,
// the user's data folder's diasurgical/devilution elsewhere; empty where there is none.
QString GameSavesFolder() {
#ifdef Q_OS_WIN
    const QString base = qEnvironmentVariable("APPDATA");
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    // An empty base would make QDir stand for the current directory, and the saves would be looked
    // for there.
    if (base.isEmpty()) return {};
    const QString folder = QDir(base).filePath(QStringLiteral("diasurgical/devilution"));
    return QFileInfo(folder).isDir() ? QDir::toNativeSeparators(folder) : QString();
}

} // namespace

// The order of the steps counts. The list gets its model before its columns are sized and before
// its selection model is connected: setModel makes a new selection model, so a connection made
// earlier would listen to the old one.
ItemLibraryPanel::ItemLibraryPanel(PictureSource& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures) {
    setObjectName(QStringLiteral("ItemLibrary"));
    folderLabel_ = new QLabel(this);
    folderLabel_->setObjectName(QStringLiteral("LibraryFolderName"));
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // With the width ignored, a long path is cut off instead of forcing the whole panel to be as
    // wide as its text.
    folderLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    chooseFolder_ = new QToolButton(this);
    chooseFolder_->setObjectName(QStringLiteral("LibraryFolder"));
    chooseFolder_->setText(tr("&Folder..."));
    chooseFolder_->setToolTip(tr("Choose the folder of character and item files the library lists"));
    connect(chooseFolder_, &QToolButton::clicked, this, &ItemLibraryPanel::ChooseFolderAsked);
    // Where the game's engine keeps its saves, offered in the button's menu where it exists.
    if (const QString saves = GameSavesFolder(); !saves.isEmpty()) {
        auto* menu = new QMenu(chooseFolder_);
        menu->addAction(tr("Choose a folder..."), this, &ItemLibraryPanel::ChooseFolderAsked);
        QAction* game = menu->addAction(tr("The game's saves: %1").arg(saves));
        game->setObjectName(QStringLiteral("LibraryGameSaves"));
        // The path is captured by value because the variable ends with this if, while the menu
        // entry lives on.
        connect(game, &QAction::triggered, this, [this, saves] { emit FolderAsked(saves); });
        chooseFolder_->setMenu(menu);
        chooseFolder_->setPopupMode(QToolButton::MenuButtonPopup);
    }

    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("LibraryFilter"));
    filter_->setPlaceholderText(tr("Filter: unique, helm, \"of haste\", error, a file name"));
    filter_->setClearButtonEnabled(true);
    filter_->setToolTip(
        tr("Every word must be found in an item's names, base, affixes, unique, quality, kind, slot, "
           "findings or file name; \"two words\" in quotes as one")
    );
    grouped_ = new QCheckBox(tr("&Group by file"), this);
    grouped_->setObjectName(QStringLiteral("LibraryGroupByFile"));
    compare_ = new QPushButton(tr("Co&mpare"), this);
    compare_->setObjectName(QStringLiteral("LibraryCompare"));
    compare_->setToolTip(tr("Select two items to see them side by side, field by field"));
    // SelectionChanged turns the button on once exactly two items are selected.
    compare_->setEnabled(false);

    model_ = new LibraryModel(pictures_, this);
    // The model reports a drop through these three callbacks, and the panel passes each on as a
    // signal. No file is written here; that is left to whoever is connected.
    model_->droppedOnCharacter = [this](const QString& file, const DraggedItem& item) {
        emit DroppedOnCharacter(file, item);
    };
    model_->droppedOnFolder = [this](const DraggedItem& item) { emit DroppedOnFolder(item); };
    model_->droppedOnStash = [this](const QString& file, const DraggedItem& item, bool multiplayer) {
        emit DroppedOnStash(file, item, multiplayer);
    };
    list_ = new QTreeView(this);
    list_->setObjectName(QStringLiteral("LibraryList"));
    list_->setModel(model_);
    list_->setRootIsDecorated(false);
    // The view measures one row and takes its height for the others, which keeps long lists quick.
    // A change of the pictures' height therefore needs a new layout, as PicturesChanged asks for.
    list_->setUniformRowHeights(true);
    list_->setSortingEnabled(true);
    list_->sortByColumn(FileColumn, Qt::AscendingOrder);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setDragDropMode(QAbstractItemView::DragDrop);
    list_->setDefaultDropAction(Qt::CopyAction);
    list_->setDropIndicatorShown(true);
    list_->setIconSize(QSize(28, 28));
    list_->setAllColumnsShowFocus(true);
    // The name first, wide enough to read; the file takes what is left.
    const int character = fontMetrics().averageCharWidth();
    list_->header()->setStretchLastSection(true);
    list_->header()->resizeSection(ItemColumn, character * 30);
    // Widths from the words, not from the rows: measuring thousands of rows at each key would cost
    // more than a frame.
    const int padding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + character * 3;
    list_->header()->resizeSection(LevelColumn, fontMetrics().horizontalAdvance(tr("Level")) + padding);
    // The column fits the widest of its heading and the four texts, the one for no severity among
    // them.
    int checkWidth = fontMetrics().horizontalAdvance(tr("Check"));
    for (const std::optional<Severity> severity :
         {std::optional<Severity>(), std::optional(Severity::Error), std::optional(Severity::Warning),
          std::optional(Severity::Note)})
        checkWidth = std::max(checkWidth, fontMetrics().horizontalAdvance(LibraryCheckText(severity)));
    list_->header()->resizeSection(CheckColumn, checkWidth + padding);

    // As wide as a slot's name or a stash's place at its longest.
    LibraryEntry farthest;
    farthest.stash = StashLocation{false, 0, 99};
    list_->header()->resizeSection(
        WhereColumn,
        std::max(character * 14, fontMetrics().horizontalAdvance(LibraryWhereText(farthest)) + padding)
    );
    connect(list_, &QTreeView::activated, this, &ItemLibraryPanel::Activated);
    connect(
        list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &ItemLibraryPanel::SelectionChanged
    );
    // A reset of the model clears the selection without a selectionChanged signal, so without this
    // line the Compare button would keep the state of rows that are gone.
    connect(model_, &QAbstractItemModel::modelReset, this, &ItemLibraryPanel::SelectionChanged);

    translatedWords_ = TranslatedFilterWords();
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        LibraryFilter filter = ParseLibraryFilter(text.toStdString());
        // The list also runs parallel to words: also[i] holds the English words that words[i] may
        // stand for. A German user's "Inventar" gets "inv" beside it. The table is asked for the
        // whole word in lower case, so a part such as "Inven" adds nothing and is sought only as
        // typed.
        filter.also.resize(filter.words.size());
        for (std::size_t i = 0; i < filter.words.size(); ++i) {
            for (const QString& english :
                 translatedWords_.values(QString::fromStdString(filter.words[i]).toLower()))
                filter.also[i].push_back(english.toStdString());
        }
        model_->SetFilter(filter);
        // In a grouped list the matches sit below their files, so the files are opened again to
        // show them.
        if (model_->Grouped()) list_->expandAll();
        ShowStatus();
    });
    connect(grouped_, &QCheckBox::toggled, this, [this](bool on) {
        model_->SetGrouped(on);
        // The arrows that open and close a file are needed only while files are the top rows.
        list_->setRootIsDecorated(on);
        if (on) list_->expandAll();
    });
    connect(compare_, &QPushButton::clicked, this, &ItemLibraryPanel::CompareSelected);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("LibraryProgress"));
    progress_->setTextVisible(true);
    progress_->hide();
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LibraryStatus"));
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* top = new QHBoxLayout;
    top->addWidget(folderLabel_, 1);
    top->addWidget(chooseFolder_);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filter_, 1);
    filterRow->addWidget(grouped_);
    filterRow->addWidget(compare_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addLayout(filterRow);
    layout->addWidget(list_, 1);
    layout->addWidget(progress_);
    layout->addWidget(status_);

    watcher_ = new QFileSystemWatcher(this);
    changed_ = new QTimer(this);
    changed_->setSingleShot(true);
    // Each event starts the single-shot timer anew, so a burst ends in one reading, 300 ms after
    // its last event. Events at 0, 100 and 250 ms give one Refresh at 550 ms.
    changed_->setInterval(300);
    connect(changed_, &QTimer::timeout, this, &ItemLibraryPanel::Refresh);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, changed_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::fileChanged, changed_, qOverload<>(&QTimer::start));
}

// The new generation makes the reader's progress callback answer false, which asks it to give up.
// The wait is needed because the thread's function uses this object, and a QThread must not be
// deleted while it runs. Calls still queued for the panel are dropped by Qt when it is destroyed.
ItemLibraryPanel::~ItemLibraryPanel() {
    ++generation_;
    if (reader_) {
        reader_->wait();
        delete reader_;
    }
}

void ItemLibraryPanel::SetFolder(const QString& folder) {
    // Setting the same folder again keeps the list on show and only reads anew. For another folder
    // the old items go at once, and with library_ empty the next reading has no earlier library of
    // a wrong folder to build on.
    if (folder != folder_) {
        folder_ = folder;
        library_.reset();
        model_->SetLibrary(nullptr);
        ++generation_; // a reading of the old folder is of no use
    }
    folderLabel_->setText(QDir::toNativeSeparators(folder_));
    folderLabel_->setToolTip(QDir::toNativeSeparators(folder_));
    StartReading();
}

void ItemLibraryPanel::Refresh() {
    if (!folder_.isEmpty()) StartReading();
}

// One reader runs at a time. A call during a reading only sets readAgain_, however often it comes,
// and the closing step on the window's thread then starts one more. The thread works on its own
// copies of folder, generation and previous library, and reaches the widgets through queued calls
// alone, since widgets belong to the window's thread.
void ItemLibraryPanel::StartReading() {
    if (reader_) {
        readAgain_ = true;
        return;
    }
    readAgain_ = false;
    const int generation = generation_;
    // This shared pointer keeps the earlier library alive for the thread even when SetFolder lets
    // go of library_ in the meantime.
    const std::shared_ptr<const ItemLibrary> previous = library_;
    const std::filesystem::path folder = ToPath(folder_);
    reader_ = QThread::create([this, previous, folder, generation] {
        // The count last sent to the window. For 60 files reported one by one the window hears of
        // 0, 25, 50 and 60.
        std::size_t shown = 0;
        auto read = ReadItemLibrary(folder, previous.get(), [&](std::size_t done, std::size_t total) {
            // The folder was changed or the panel is closing: false tells ReadItemLibrary that the
            // result is no longer wanted.
            if (generation_ != generation) return false;
            // A word to the window now and then, not one for every file.
            if (done == 0 || done == total || done - shown >= 25) {
                shown = done;
                QMetaObject::invokeMethod(
                    this, [this, done, total] { ShowProgress(done, total); }, Qt::QueuedConnection
                );
            }
            return true;
        });
        // A reading that gives nothing becomes a null pointer, and the closing step then leaves
        // the list as it is.
        std::shared_ptr<const ItemLibrary> library =
            read ? std::make_shared<const ItemLibrary>(std::move(*read)) : nullptr;
        QMetaObject::invokeMethod(
            this,
            [this, library, generation] {
                // This call was queued by the thread itself, which may still be on its way out, so
                // it is waited for before it is deleted. Setting reader_ to null is what lets
                // StartReading make a new thread below.
                reader_->wait();
                delete reader_;
                reader_ = nullptr;
                progress_->hide();
                // Example: the folder changes while generation 1 is being read. SetFolder raises
                // generation_ to 2 and its StartReading only sets readAgain_. Here 1 is not 2, so
                // the old folder's items are not shown, and the next line reads the new folder.
                if (library && generation == generation_) Read(library);
                if (readAgain_ || generation != generation_) StartReading();
            },
            Qt::QueuedConnection
        );
    });
    reader_->start(QThread::LowPriority);
}

// Maps a word as the user sees it, in lower case, to the English words it may stand for. It is a
// multi-hash because one shown word can belong to several English ones; the filter takes them all.
QMultiHash<QString, QString> ItemLibraryPanel::TranslatedFilterWords() {
    QMultiHash<QString, QString> words;
    const auto add = [&words](const QString& shown, std::string_view english) {
        const QString key = shown.toLower().trimmed();
        const QString value = QString::fromUtf8(english.data(), qsizetype(english.size())).toLower();
        // A word that is the same in English is left out, as the filter already looks for it as
        // typed. The test for the pair keeps a word met twice from being added twice.
        if (!key.isEmpty() && key != value && !words.contains(key, value)) words.insert(key, value);
    };
    for (const Severity s : {Severity::Error, Severity::Warning, Severity::Note})
        add(Worded(SeverityWord(s)), SeverityName(s));
    for (const ItemQuality q : {ItemQuality::Normal, ItemQuality::Magic, ItemQuality::Unique})
        add(PanelWords(kFormatNames[std::size_t(q)]), QualityName(q));

    for (const SlotRef& slot : AllSlots()) {
        const QString title = Worded(SlotTitle(slot));
        const std::string name = SlotName(slot);
        add(title, name);
        // "Inventar" for "inv", "Gürtel" for "belt": the title and the name without their number.
        if (slot.number == 1 && slot.kind != SlotKind::Body && title.endsWith(QStringLiteral(" 1")))
            add(title.chopped(2), std::string_view(name).substr(0, name.size() - 1));
    }
    // The old ghosts' mark, whole and word by word ("Geist" of "(alter Geist)").
    const QString ghost =
        Worded(Say(MessageId::OldGhostMark)).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    add(ghost, kOldGhostWord);
    // "(alter Geist)" gives "alter geist", "alter" and "geist". Words of three letters or fewer
    // are skipped, so that a short filler word does not come to mean an old ghost.
    for (const QString& word : ghost.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (word.size() > 3) add(word, kOldGhostWord);
    // "item file" as the list's Where column says it, and the stashes.
    add(tr("item file"), "item file");
    add(tr("single player"), "single player");
    add(tr("multiplayer"), "multiplayer");
    // A finding's field by the panel's label for it ("Haltbarkeit", "armor class"), in the
    // user's language and in English.
    for (const FieldDesc& field : kItemFields) {
        const Message label = PanelLabelOfField(field.name);
        if (label.id != MessageId::Label) continue; // a field without a label of its own
        add(Worded(label), field.name);
        add(FromCp1252(EnglishWords(label)), field.name);
    }

    return words;
}

void ItemLibraryPanel::ShowProgress(std::size_t done, std::size_t total) {

    // Without a reader there is no progress to tell of, and the bar that the closing step hid must
    // stay hidden.
    if (!reader_) return;
    // A folder read in a moment shows no bar.
    if (total < 50) return;
    progress_->setRange(0, static_cast<int>(total));
    progress_->setValue(static_cast<int>(done));
    // tr puts the total in place of %n and picks the plural form by it; arg then fills in the
    // number already read.
    progress_->setFormat(tr("Reading %1 of %n files", nullptr, static_cast<int>(total)).arg(done));
    progress_->show();
}

void ItemLibraryPanel::Read(std::shared_ptr<const ItemLibrary> library) {
    // What was selected stays selected where it still is.
    std::vector<std::pair<std::string, std::optional<SlotRef>>> selected;
    // The new library resets the model, which ends the view's indexes and selection. The rows are
    // therefore remembered by file name and slot and looked up again afterwards.
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    // Each remembered row costs a search and a selection of its own below. With 1000 rows selected
    // they are restored; with 1001 none is.
    for (const QModelIndex& i : rows.size() <= 1000 ? rows : QModelIndexList()) {
        const Shown s = ItemAt(i);
        // The name and slot are copied, because file and entry point into the library that is
        // about to be replaced.
        if (s.entry) selected.emplace_back(s.file->shown, s.entry->slot);
    }
    const QModelIndex current = list_->currentIndex();
    std::optional<std::pair<std::string, std::optional<SlotRef>>> currentItem;
    if (const Shown s = ItemAt(current); s.entry) currentItem.emplace(s.file->shown, s.entry->slot);

    library_ = std::move(library);
    model_->SetLibrary(library_);
    if (model_->Grouped()) list_->expandAll();
    for (const auto& [file, slot] : selected) {
        const QModelIndex i = model_->Find(FromUtf8(file), slot);
        if (i.isValid())
            list_->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    if (currentItem) {
        const QModelIndex i = model_->Find(FromUtf8(currentItem->first), currentItem->second);
        // NoUpdate moves the current row alone; the selection restored above stays as it is.
        if (i.isValid()) list_->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
    }
    // Both calls read library_, so they come after it is set. Listed goes out last, when the list,
    // the selection and the status line already show the new reading.
    ShowStatus();
    Watch();
    emit Listed();
}

void ItemLibraryPanel::ShowStatus() {
    if (!library_) {
        status_->clear();
        return;
    }
    std::size_t failed = 0;
    QStringList why;
    for (const LibraryFile& f : library_->files)
        if (f.failure) {
            ++failed;
            // The tooltip names the first 20 failures, while the count goes on to the end.
            if (why.size() < 20)
                why << tr("%1: %2").arg(
                    FromUtf8(f.shown),
                    Worded(f.failure->error ? IoErrorMessage(f.failure->error) : f.failure->why)
                );
        }
    // Files that could not be read are taken off the count. With 12 files, 2 of them failed, and
    // 40 of 300 items passing the filter, the line reads "Items shown: 40 of 300, files: 10, not
    // read: 2".
    const std::size_t files = library_->files.size() - failed;
    // Counts after their words: one sentence for any number, in any language.
    const std::size_t all = library_->ItemCount(), shown = model_->ShownItems();
    QString text;
    if (shown == all && failed == 0)
        text = tr("Items: %1, files: %2").arg(all).arg(files);
    else if (shown == all)
        text = tr("Items: %1, files: %2, not read: %3").arg(all).arg(files).arg(failed);
    else if (failed == 0)
        text = tr("Items shown: %1 of %2, files: %3").arg(shown).arg(all).arg(files);
    else
        text =
            tr("Items shown: %1 of %2, files: %3, not read: %4").arg(shown).arg(all).arg(files).arg(failed);
    status_->setText(text);
    status_->setToolTip(why.join(QLatin1Char('\n')));
}

void ItemLibraryPanel::Watch() {
    // The watched paths are replaced as a whole after each reading, since folders and files may
    // have come or gone. It also brings back files that were replaced on disk, which the watcher
    // stops following once the old one is removed.
    const QStringList watched = watcher_->files() + watcher_->directories();
    if (!watched.isEmpty()) watcher_->removePaths(watched);
    // With 512 files each is watched beside the folders; with 513 only the folders are.
    QStringList paths;
    for (const std::filesystem::path& folder : library_->folders) paths << PathText(folder);
    // Folders tell of files that come and go, and of the editor's own saves, which replace a file;
    // a program that writes into a file in place is seen where its file is watched.
    if (library_->files.size() <= kWatchedFilesAtMost)
        for (const LibraryFile& f : library_->files) paths << PathText(f.path);
    if (!paths.isEmpty()) watcher_->addPaths(paths);
}

// Counted in characters and lines of the current font, so the panel grows with a larger font.
QSize ItemLibraryPanel::sizeHint() const {
    return {fontMetrics().averageCharWidth() * 86, fontMetrics().height() * 32};
}

QSize ItemLibraryPanel::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 44, fontMetrics().height() * 12};
}

// The model lets go of its pictures first, so that the new layout measures the rows as they are
// now. A repaint alone would keep the old row height.
void ItemLibraryPanel::PicturesChanged() {
    // Rows take the pictures' height when they come, and lose it when they go.
    model_->ForgetPictures();
    list_->doItemsLayout();
    list_->viewport()->update();
}

QModelIndex ItemLibraryPanel::IndexOf(const QString& shownFile, const std::optional<SlotRef>& slot) const {
    return model_->Find(shownFile, slot);
}

// A row without an item, such as a file's own row in the grouped list, has a null entry. Callers
// test entry and then use file without a test, so the model must give a file wherever it gives an
// entry. Both point into the library and must not be kept past a new reading.
ItemLibraryPanel::Shown ItemLibraryPanel::ItemAt(const QModelIndex& index) const {
    return {model_->FileOf(index), model_->EntryOf(index)};
}

// Takes the row with the focus, which need not be the only one selected.
std::optional<DraggedItem> ItemLibraryPanel::CurrentItem() const {
    const Shown shown = ItemAt(list_->currentIndex());
    if (!shown.entry) return std::nullopt;
    return DraggedItem{
        DraggedItem::From::Library, shown.entry->record, PathText(shown.file->path), shown.entry->slot,
        shown.entry->stash};
}

void ItemLibraryPanel::SelectionChanged() {
    int items = 0;
    // Only rows with an item count, so two items and a file's row selected together still allow a
    // comparison. CompareSelected leaves such rows out in the same way.
    for (const QModelIndex& i : list_->selectionModel()->selectedRows()) items += ItemAt(i).entry != nullptr;
    compare_->setEnabled(items == 2);
}

void ItemLibraryPanel::Activated(const QModelIndex& index) {
    const Shown shown = ItemAt(index);
    if (!shown.entry) return;
    // This test comes before the one for a missing slot: an item of a stash goes this way whether
    // it has a slot or not, and would otherwise be taken for an item file. A slot in a file that
    // is not a character means a hero's save.
    if (shown.file->stash || (!shown.file->character && shown.entry->slot)) {
        // A save of the game opens to be looked at, never written.
        emit OpenSaveAsked(DraggedItem{
            DraggedItem::From::Library, shown.entry->record, PathText(shown.file->path), shown.entry->slot,
            shown.entry->stash});
        return;
    }
    // What is left is an item file or a character, and the slot tells them apart.
    if (!shown.entry->slot) {
        // An item file has no character to open: the line says how it reaches one.
        status_->setText(
            tr("An item file: drag it onto a slot, or copy it (Ctrl+C) and paste it over one (Ctrl+V).")
        );
        return;
    }
    // A character's item is left, and its slot is certain to be set, as the test above has
    // returned otherwise.
    emit OpenAsked(
        PathText(shown.file->path), static_cast<int>(shown.entry->slot->kind), shown.entry->slot->number
    );
}

void ItemLibraryPanel::CompareSelected() {
    std::vector<Shown> chosen;
    for (const QModelIndex& i : list_->selectionModel()->selectedRows())
        if (const Shown s = ItemAt(i); s.entry) chosen.push_back(s);
    // The dialog takes exactly two sides, so the count is tested here too and does not rest on the
    // button's state.
    if (chosen.size() != 2) return;
    const auto title = [](const Shown& s) {
        // The slot is named after the file where there is one; an item without a slot goes by its
        // file's name alone.
        return s.entry->slot ? tr("%1, %2").arg(FromUtf8(s.file->shown), Worded(SlotTitle(*s.entry->slot)))

                             : FromUtf8(s.file->shown);
    };
    // Each side holds its own copy of the record, so nothing handed over points into the library,
    // which a new reading may replace while the window is open.
    auto* dialog = new ItemCompareDialog(
        {title(chosen[0]), chosen[0].entry->record}, {title(chosen[1]), chosen[1].entry->record}, this
    );
    // The window is not modal, so several comparisons can stand open. Each deletes itself when
    // closed; without this, closed ones would stay in memory as long as the panel, their parent.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

} // namespace qm
