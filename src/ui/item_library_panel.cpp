// The item library in the window.
#include "ui/item_library_panel.h"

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
#include <QStandardPaths>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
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

enum Column { ItemColumn, LevelColumn, CheckColumn, WhereColumn, FileColumn, ColumnCount };

// Folders of more files than this are watched by their folders alone: each watched file costs
// the system a handle.
constexpr std::size_t kWatchedFilesAtMost = 512;

// Clean before any finding, then the severities from the mildest: the enum lists the worst first.
bool MilderCheck(const std::optional<Severity>& a, const std::optional<Severity>& b) {
    if (!b) return false;
    return !a || *a > *b;
}

QString CheckText(const std::optional<Severity>& s) {
    return s ? Worded(SeverityWord(*s)) : ItemLibraryPanel::tr("clean");
}

// The folder the game's engine keeps its saves in: %APPDATA%\diasurgical\devilution on Windows,
// the user's data folder's diasurgical/devilution elsewhere; empty where there is none.
QString GameSavesFolder() {
#ifdef Q_OS_WIN
    const QString base = qEnvironmentVariable("APPDATA");
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    if (base.isEmpty()) return {};
    const QString folder = QDir(base).filePath(QStringLiteral("diasurgical/devilution"));
    return QFileInfo(folder).isDir() ? QDir::toNativeSeparators(folder) : QString();
}

QString WhereText(const LibraryEntry& e) {
    if (e.stash)
        return ItemLibraryPanel::tr("%1, page %2")
            .arg(e.stash->multiplayer ? ItemLibraryPanel::tr("multiplayer") : ItemLibraryPanel::tr("single player"))
            .arg(e.stash->page + 1);
    if (!e.slot) return ItemLibraryPanel::tr("item file");
    const QString slot = Worded(SlotTitle(*e.slot));
    return e.oldGhost ? slot + OldGhostMark() : slot;
}

} // namespace

// The list: flat (one row an item) or grouped (one row a file, its items below it); the rows the
// filter passes, in the order of the sorted column.
class LibraryModel : public QAbstractItemModel {
public:
    struct Row {
        std::uint32_t file;
        std::uint32_t item;
    };
    struct Group {
        std::uint32_t file;
        std::vector<Row> rows;
    };

    LibraryModel(PictureSource& pictures, QObject* parent)
        : QAbstractItemModel(parent), pictures_(pictures) {}

    std::function<void(const QString&, const DraggedItem&)> droppedOnCharacter;
    std::function<void(const DraggedItem&)> droppedOnFolder;
    std::function<void(const QString&, const DraggedItem&, bool)> droppedOnStash;

    void SetLibrary(std::shared_ptr<const ItemLibrary> library) {
        library_ = std::move(library);
        Rebuild();
    }
    void SetFilter(const LibraryFilter& filter) {
        filter_ = filter;
        Rebuild();
    }
    void SetGrouped(bool grouped) {
        grouped_ = grouped;
        Rebuild();
    }
    bool Grouped() const { return grouped_; }
    void ForgetPictures() { pictures_cache_.clear(); }
    std::size_t ShownItems() const { return shownItems_; }

    const LibraryFile* FileOf(const QModelIndex& index) const {
        if (!library_ || !index.isValid()) return nullptr;
        if (const Row* row = RowOf(index)) return &library_->files[row->file];
        if (grouped_ && !index.parent().isValid()) return &library_->files[groups_[index.row()].file];
        if (!grouped_ && UnreadRow(index)) return &library_->files[unread_[index.row() - rows_.size()]];
        return nullptr;
    }
    const LibraryEntry* EntryOf(const QModelIndex& index) const {
        const Row* row = RowOf(index);
        return row ? &library_->files[row->file].items[row->item] : nullptr;
    }
    QModelIndex Find(const QString& shown, const std::optional<SlotRef>& slot) const {
        if (!library_) return {};
        const std::string name = shown.toStdString();
        for (std::uint32_t f = 0; f < library_->files.size(); ++f) {
            const LibraryFile& file = library_->files[f];
            if (file.shown != name) continue;
            for (std::uint32_t i = 0; i < file.items.size(); ++i) {
                const std::optional<SlotRef>& s = file.items[i].slot;
                if (s.has_value() == slot.has_value() && (!s || *s == *slot)) return Find(Row{f, i}, 0);
            }
        }
        return {};
    }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        if (row < 0 || column < 0 || column >= ColumnCount || row >= rowCount(parent)) return {};
        return createIndex(row, column, parent.isValid() ? static_cast<quintptr>(parent.row() + 1) : 0);
    }
    QModelIndex parent(const QModelIndex& child) const override {
        if (!child.isValid() || child.internalId() == 0) return {};
        return createIndex(static_cast<int>(child.internalId() - 1), 0, quintptr{0});
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        if (!parent.isValid()) return static_cast<int>(grouped_ ? groups_.size() : rows_.size() + unread_.size());
        if (!grouped_ || parent.internalId() != 0 || parent.column() != 0) return 0;
        return static_cast<int>(groups_[parent.row()].rows.size());
    }
    int columnCount(const QModelIndex& = {}) const override { return ColumnCount; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        static const char* const kTitles[] = {
            QT_TRANSLATE_NOOP("qm::ItemLibraryPanel", "Item"),
            QT_TRANSLATE_NOOP("qm::ItemLibraryPanel", "Level"),
            QT_TRANSLATE_NOOP("qm::ItemLibraryPanel", "Check"),
            QT_TRANSLATE_NOOP("qm::ItemLibraryPanel", "Where"),
            QT_TRANSLATE_NOOP("qm::ItemLibraryPanel", "File")};
        return ItemLibraryPanel::tr(kTitles[section]);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const Row* row = RowOf(index);
        if (!row) return grouped_ ? GroupData(index, role) : UnreadData(index, role);
        const LibraryFile& file = library_->files[row->file];
        const LibraryEntry& e = file.items[row->item];
        switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
            case ItemColumn:
                return FromUtf8(e.name);
            case LevelColumn:
                return e.level > 0 ? QVariant(e.level) : QVariant();
            case CheckColumn:
                return CheckText(e.worst);
            case WhereColumn:
                return WhereText(e);
            case FileColumn:
                return FromUtf8(file.shown);
            }
            break;
        case Qt::ForegroundRole:
            if (index.column() == ItemColumn) return ReadableOn(QualityColour(e.qualityCode), Base());
            if (index.column() == CheckColumn && e.worst) return ReadableOn(SeverityColour(*e.worst), Base());
            break;
        case Qt::DecorationRole:
            if (index.column() == ItemColumn)
                return Picture(static_cast<int>(ReadField(e.record, Field::Graphic)));
            break;
        case Qt::ToolTipRole:
            return Worded(IdentityLine(IdentifyItem(e.record)));
        case Qt::TextAlignmentRole:
            if (index.column() == LevelColumn) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            break;
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags flags = QAbstractItemModel::flags(index) | Qt::ItemIsDropEnabled;
        if (RowOf(index)) flags |= Qt::ItemIsDragEnabled;
        return flags;
    }

    void sort(int column, Qt::SortOrder order) override {
        sortColumn_ = column;
        sortOrder_ = order;
        emit layoutAboutToBeChanged();
        const QModelIndexList before = persistentIndexList();
        std::vector<std::pair<Row, int>> kept; // the rows persistent indexes name, and their group
        for (const QModelIndex& i : before) {
            const Row* r = RowOf(i);
            kept.push_back({r ? *r : Row{~0u, ~0u}, grouped_ && !i.parent().isValid() ? i.row() : -1});
        }
        Sort();
        Locate();
        QModelIndexList after;
        for (std::size_t k = 0; k < kept.size(); ++k)
            after.push_back(
                kept[k].first.file == ~0u ? index(before[k].row(), before[k].column())
                                          : Find(kept[k].first, before[k].column())
            );
        changePersistentIndexList(before, after);
        emit layoutChanged();
    }

    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    QStringList mimeTypes() const override { return {ItemMimeType()}; }
    QMimeData* mimeData(const QModelIndexList& indexes) const override {
        for (const QModelIndex& i : indexes)
            if (const Row* row = RowOf(i)) {
                const LibraryFile& file = library_->files[row->file];
                const LibraryEntry& e = file.items[row->item];
                return ItemMimeData({DraggedItem::From::Library, e.record, PathText(file.path), e.slot});
            }
        return nullptr;
    }
    bool canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const override {
        const auto item = DraggedItemOf(data);
        return item && item->from == DraggedItem::From::Character && library_;
    }
    bool dropMimeData(
        const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent
    ) override {
        if (!canDropMimeData(data, action, row, column, parent)) return false;
        const DraggedItem item = *DraggedItemOf(data);
        // Onto a row, parent is that row: its file. Between rows, parent is the group they are in
        // (its file), or none at the top of the list (the folder).
        const LibraryFile* file = FileOf(parent);
        const LibraryEntry* entry = EntryOf(parent);
        // The drop is finished before the main window asks or writes anything.
        QTimer::singleShot(
            0, this,
            [this, item, character = file && file->character && !file->failure,
             stash = file && file->stash && !file->failure,
             multiplayer = entry && entry->stash && entry->stash->multiplayer,
             path = file ? PathText(file->path) : QString()] {
                if (character && droppedOnCharacter)
                    droppedOnCharacter(path, item);
                else if (stash && droppedOnStash)
                    droppedOnStash(path, item, multiplayer);
                else if (!character && !stash && droppedOnFolder)
                    droppedOnFolder(item);
            }
        );
        return true;
    }

private:
    const Row* RowOf(const QModelIndex& index) const {
        if (!library_ || !index.isValid()) return nullptr;
        if (!grouped_) return UnreadRow(index) ? nullptr : &rows_[index.row()];
        if (index.internalId() == 0) return nullptr;
        return &groups_[index.internalId() - 1].rows[index.row()];
    }

    QVariant GroupData(const QModelIndex& index, int role) const {
        const LibraryFile& file = library_->files[groups_[index.row()].file];
        if ((role == Qt::DisplayRole && index.column() == ItemColumn) || (role == Qt::ToolTipRole && file.failure)) {
            if (file.failure) return FailureLine(file);
            return FromUtf8(file.shown);
        }
        if (role == Qt::DisplayRole && index.column() == LevelColumn)
            return file.failure ? QVariant() : QVariant(static_cast<int>(groups_[index.row()].rows.size()));
        if (role == Qt::ForegroundRole && file.failure)
            return ReadableOn(SeverityColour(Severity::Error), Base());
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }

    // The flat list ends with the files that were not read: one row each, its name under File.
    bool UnreadRow(const QModelIndex& index) const {
        return !index.parent().isValid() && static_cast<std::size_t>(index.row()) >= rows_.size();
    }
    QVariant UnreadData(const QModelIndex& index, int role) const {
        const LibraryFile& file = library_->files[unread_[index.row() - rows_.size()]];
        if (role == Qt::DisplayRole) {
            switch (index.column()) {
            case ItemColumn:
                return Worded(file.failure->error ? IoErrorMessage(file.failure->error) : file.failure->why);
            case CheckColumn:
                return Worded(SeverityWord(Severity::Error));
            case FileColumn:
                return FromUtf8(file.shown);
            }
            return {};
        }
        if (role == Qt::ToolTipRole) return FailureLine(file);
        if (role == Qt::ForegroundRole && (index.column() == ItemColumn || index.column() == CheckColumn))
            return ReadableOn(SeverityColour(Severity::Error), Base());
        return {};
    }

    static QString FailureLine(const LibraryFile& file) {
        return ItemLibraryPanel::tr("%1: %2").arg(
            FromUtf8(file.shown),
            Worded(file.failure->error ? IoErrorMessage(file.failure->error) : file.failure->why)
        );
    }

    static QColor Base() { return QPalette().color(QPalette::Base); }

    QVariant Picture(int code) const {
        const auto cached = pictures_cache_.find(code);
        if (cached != pictures_cache_.end()) return cached->isNull() ? QVariant() : QVariant(*cached);
        QPixmap shown;
        if (pictures_.Available())
            if (const auto picture = pictures_.Picture(code))
                shown = QPixmap::fromImage(
                    picture->image.scaled(QSize(28, 28), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                );
        pictures_cache_.insert(code, shown);
        return shown.isNull() ? QVariant() : QVariant(shown);
    }

    void Rebuild() {
        beginResetModel();
        rows_.clear();
        unread_.clear();
        groups_.clear();
        shownItems_ = 0;
        if (library_) {
            for (std::uint32_t f = 0; f < library_->files.size(); ++f) {
                const LibraryFile& file = library_->files[f];
                if (file.failure) {
                    if (!filter_.Empty() && !PassesUnread(file, filter_)) continue;
                    if (grouped_)
                        groups_.push_back({f, {}});
                    else
                        unread_.push_back(f);
                    continue;
                }
                Group group{f, {}};
                for (std::uint32_t i = 0; i < file.items.size(); ++i)
                    if (filter_.Empty() || Passes(file, file.items[i], filter_)) group.rows.push_back({f, i});
                shownItems_ += group.rows.size();
                if (!grouped_)
                    rows_.insert(rows_.end(), group.rows.begin(), group.rows.end());
                else if (!group.rows.empty())
                    groups_.push_back(std::move(group));
            }
            Sort();
        }
        Locate();
        endResetModel();
    }

    // Where each item is shown, found at once: sorting and selecting keep thousands of indexes.
    QModelIndex Find(const Row& row, int column) const {
        const Place& p = places_[firstOfFile_[row.file] + row.item];
        if (p.row < 0) return {};
        return grouped_ ? index(p.row, column, index(p.group, 0)) : index(p.row, column);
    }
    struct Place {
        int group = -1;
        int row = -1; // -1: not shown
    };
    void Locate() {
        firstOfFile_.clear();
        std::size_t count = 0;
        if (library_)
            for (const LibraryFile& f : library_->files) {
                firstOfFile_.push_back(static_cast<std::uint32_t>(count));
                count += f.items.size();
            }
        places_.assign(count, Place{});
        for (std::size_t i = 0; i < rows_.size(); ++i)
            places_[firstOfFile_[rows_[i].file] + rows_[i].item] = {-1, static_cast<int>(i)};
        for (std::size_t g = 0; g < groups_.size(); ++g)
            for (std::size_t i = 0; i < groups_[g].rows.size(); ++i) {
                const Row& r = groups_[g].rows[i];
                places_[firstOfFile_[r.file] + r.item] = {static_cast<int>(g), static_cast<int>(i)};
            }
    }

    void Sort() {
        if (sortColumn_ < 0 || !library_) return;
        const auto entry = [this](const Row& r) -> const LibraryEntry& {
            return library_->files[r.file].items[r.item];
        };
        // Names in the user's locale's order, whatever their case, numbers as numbers ("hero2"
        // before "hero10"): each name's key made once.
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        const auto key = [&](const std::string& name) { return collator.sortKey(QString::fromStdString(name)); };
        std::vector<QCollatorSortKey> fileKeys;
        for (const LibraryFile& f : library_->files) fileKeys.push_back(key(f.shown));
        std::vector<std::vector<QCollatorSortKey>> itemKeys(library_->files.size());
        if (sortColumn_ == ItemColumn)
            for (std::size_t f = 0; f < library_->files.size(); ++f)
                for (const LibraryEntry& e : library_->files[f].items) itemKeys[f].push_back(key(e.name));
        const auto keyBefore = [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; };
        const auto before = [&](const Row& a, const Row& b) {
            const LibraryEntry& x = entry(a);
            const LibraryEntry& y = entry(b);
            switch (sortColumn_) {
            case ItemColumn: {
                const QCollatorSortKey& xk = itemKeys[a.file][a.item];
                const QCollatorSortKey& yk = itemKeys[b.file][b.item];
                if (keyBefore(xk, yk)) return true;
                if (keyBefore(yk, xk)) return false;
                break;
            }
            case LevelColumn:
                if (x.level != y.level) return x.level < y.level;
                break;
            case CheckColumn:
                if (MilderCheck(x.worst, y.worst)) return true;
                if (MilderCheck(y.worst, x.worst)) return false;
                break;
            case FileColumn:
                if (keyBefore(fileKeys[a.file], fileKeys[b.file])) return true;
                if (keyBefore(fileKeys[b.file], fileKeys[a.file])) return false;
                break;
            case WhereColumn: {
                const std::size_t xs = x.slot ? x.slot->offset + 1 : 0, ys = y.slot ? y.slot->offset + 1 : 0;
                if (xs != ys) return xs < ys;
                break;
            }
            default:
                break;
            }
            return a.file != b.file ? a.file < b.file : a.item < b.item;
        };
        const auto ordered = [&](const Row& a, const Row& b) {
            return sortOrder_ == Qt::AscendingOrder ? before(a, b) : before(b, a);
        };
        std::stable_sort(rows_.begin(), rows_.end(), ordered);
        for (Group& g : groups_) std::stable_sort(g.rows.begin(), g.rows.end(), ordered);
        // Files in name order, whatever the case of their names; reversed by the file column.
        std::stable_sort(groups_.begin(), groups_.end(), [&](const Group& a, const Group& b) {
            return keyBefore(fileKeys[a.file], fileKeys[b.file]);
        });
        if (sortColumn_ == FileColumn && sortOrder_ == Qt::DescendingOrder)
            std::reverse(groups_.begin(), groups_.end());
    }

    PictureSource& pictures_;
    std::shared_ptr<const ItemLibrary> library_;
    LibraryFilter filter_;
    bool grouped_ = false;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    std::vector<Row> rows_;
    std::vector<std::uint32_t> unread_; // files not read, after rows_ in the flat list
    std::vector<Group> groups_;
    std::size_t shownItems_ = 0;
    std::vector<std::uint32_t> firstOfFile_; // the number of each file's first item
    std::vector<Place> places_;              // by that number and the item's
    mutable QHash<int, QPixmap> pictures_cache_;
};

ItemLibraryPanel::ItemLibraryPanel(PictureSource& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures) {
    setObjectName(QStringLiteral("ItemLibrary"));
    folderLabel_ = new QLabel(this);
    folderLabel_->setObjectName(QStringLiteral("LibraryFolderName"));
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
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
    compare_->setEnabled(false);

    model_ = new LibraryModel(pictures_, this);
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
    int checkWidth = fontMetrics().horizontalAdvance(tr("Check"));
    for (const std::optional<Severity> severity :
         {std::optional<Severity>(), std::optional(Severity::Error), std::optional(Severity::Warning),
          std::optional(Severity::Note)})
        checkWidth = std::max(checkWidth, fontMetrics().horizontalAdvance(CheckText(severity)));
    list_->header()->resizeSection(CheckColumn, checkWidth + padding);

    // As wide as a slot's name or a stash's place at its longest.
    LibraryEntry farthest;
    farthest.stash = StashLocation{false, 0, 99};
    list_->header()->resizeSection(
        WhereColumn, std::max(character * 14, fontMetrics().horizontalAdvance(WhereText(farthest)) + padding)
    );
    connect(list_, &QTreeView::activated, this, &ItemLibraryPanel::Activated);
    connect(
        list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &ItemLibraryPanel::SelectionChanged
    );
    connect(model_, &QAbstractItemModel::modelReset, this, &ItemLibraryPanel::SelectionChanged);

    translatedWords_ = TranslatedFilterWords();
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        LibraryFilter filter = ParseLibraryFilter(text.toStdString());
        filter.also.resize(filter.words.size());
        for (std::size_t i = 0; i < filter.words.size(); ++i) {
            for (const QString& english : translatedWords_.values(QString::fromStdString(filter.words[i]).toLower()))
                filter.also[i].push_back(english.toStdString());
        }
        model_->SetFilter(filter);
        if (model_->Grouped()) list_->expandAll();
        ShowStatus();
    });
    connect(grouped_, &QCheckBox::toggled, this, [this](bool on) {
        model_->SetGrouped(on);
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
    changed_->setInterval(300);
    connect(changed_, &QTimer::timeout, this, &ItemLibraryPanel::Refresh);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, changed_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::fileChanged, changed_, qOverload<>(&QTimer::start));
}

ItemLibraryPanel::~ItemLibraryPanel() {
    ++generation_;
    if (reader_) {
        reader_->wait();
        delete reader_;
    }
}

void ItemLibraryPanel::SetFolder(const QString& folder) {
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

void ItemLibraryPanel::StartReading() {
    if (reader_) {
        readAgain_ = true;
        return;
    }
    readAgain_ = false;
    const int generation = generation_;
    const std::shared_ptr<const ItemLibrary> previous = library_;
    const std::filesystem::path folder = ToPath(folder_);
    reader_ = QThread::create([this, previous, folder, generation] {
        std::size_t shown = 0;
        auto read = ReadItemLibrary(folder, previous.get(), [&](std::size_t done, std::size_t total) {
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
        std::shared_ptr<const ItemLibrary> library =
            read ? std::make_shared<const ItemLibrary>(std::move(*read)) : nullptr;
        QMetaObject::invokeMethod(
            this,
            [this, library, generation] {
                reader_->wait();
                delete reader_;
                reader_ = nullptr;
                progress_->hide();
                if (library && generation == generation_) Read(library);
                if (readAgain_ || generation != generation_) StartReading();
            },
            Qt::QueuedConnection
        );
    });
    reader_->start(QThread::LowPriority);
}

QMultiHash<QString, QString> ItemLibraryPanel::TranslatedFilterWords() {
    QMultiHash<QString, QString> words;
    const auto add = [&words](const QString& shown, std::string_view english) {
        const QString key = shown.toLower().trimmed();
        const QString value = QString::fromUtf8(english.data(), qsizetype(english.size())).toLower();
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
    const QString ghost = Worded(Say(MessageId::OldGhostMark)).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    add(ghost, "ghost");
    for (const QString& word : ghost.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (word.size() > 3) add(word, "ghost");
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

    if (!reader_) return;
    // A folder read in a moment shows no bar.
    if (total < 50) return;
    progress_->setRange(0, static_cast<int>(total));
    progress_->setValue(static_cast<int>(done));
    progress_->setFormat(tr("Reading %1 of %n files", nullptr, static_cast<int>(total)).arg(done));
    progress_->show();
}

void ItemLibraryPanel::Read(std::shared_ptr<const ItemLibrary> library) {
    // What was selected stays selected where it still is.
    std::vector<std::pair<std::string, std::optional<SlotRef>>> selected;
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    for (const QModelIndex& i : rows.size() <= 1000 ? rows : QModelIndexList()) {
        const Shown s = ItemAt(i);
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
        if (i.isValid()) list_->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
    }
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
            if (why.size() < 20)
                why << tr("%1: %2").arg(
                    FromUtf8(f.shown),
                    Worded(f.failure->error ? IoErrorMessage(f.failure->error) : f.failure->why)
                );
        }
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
    const QStringList watched = watcher_->files() + watcher_->directories();
    if (!watched.isEmpty()) watcher_->removePaths(watched);
    QStringList paths;
    for (const std::filesystem::path& folder : library_->folders) paths << PathText(folder);
    // Folders tell of files that come and go, and of the editor's own saves, which replace a file;
    // a program that writes into a file in place is seen where its file is watched.
    if (library_->files.size() <= kWatchedFilesAtMost)
        for (const LibraryFile& f : library_->files) paths << PathText(f.path);
    if (!paths.isEmpty()) watcher_->addPaths(paths);
}

QSize ItemLibraryPanel::sizeHint() const {
    return {fontMetrics().averageCharWidth() * 86, fontMetrics().height() * 32};
}

QSize ItemLibraryPanel::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 44, fontMetrics().height() * 12};
}

void ItemLibraryPanel::PicturesChanged() {
    // Rows take the pictures' height when they come, and lose it when they go.
    model_->ForgetPictures();
    list_->doItemsLayout();
    list_->viewport()->update();
}

QModelIndex ItemLibraryPanel::IndexOf(const QString& shownFile, const std::optional<SlotRef>& slot) const {
    return model_->Find(shownFile, slot);
}

ItemLibraryPanel::Shown ItemLibraryPanel::ItemAt(const QModelIndex& index) const {
    return {model_->FileOf(index), model_->EntryOf(index)};
}

std::optional<DraggedItem> ItemLibraryPanel::CurrentItem() const {
    const Shown shown = ItemAt(list_->currentIndex());
    if (!shown.entry) return std::nullopt;
    return DraggedItem{
        DraggedItem::From::Library, shown.entry->record, PathText(shown.file->path), shown.entry->slot};
}

void ItemLibraryPanel::SelectionChanged() {
    int items = 0;
    for (const QModelIndex& i : list_->selectionModel()->selectedRows()) items += ItemAt(i).entry != nullptr;
    compare_->setEnabled(items == 2);
}

void ItemLibraryPanel::Activated(const QModelIndex& index) {
    const Shown shown = ItemAt(index);
    if (!shown.entry) return;
    if (shown.file->stash || (!shown.file->character && shown.entry->slot)) {
        // A save of the game is read, never opened for editing.
        status_->setText(tr("An item of the game's save: drag it onto a slot, or copy it (Ctrl+C) and paste it over one (Ctrl+V)."));
        return;
    }
    if (!shown.entry->slot) {
        // An item file has no character to open: the line says how it reaches one.
        status_->setText(
            tr("An item file: drag it onto a slot, or copy it (Ctrl+C) and paste it over one (Ctrl+V).")
        );
        return;
    }
    emit OpenAsked(
        PathText(shown.file->path), static_cast<int>(shown.entry->slot->kind), shown.entry->slot->number
    );
}

void ItemLibraryPanel::CompareSelected() {
    std::vector<Shown> chosen;
    for (const QModelIndex& i : list_->selectionModel()->selectedRows())
        if (const Shown s = ItemAt(i); s.entry) chosen.push_back(s);
    if (chosen.size() != 2) return;
    const auto title = [](const Shown& s) {
        return s.entry->slot ? tr("%1, %2").arg(FromUtf8(s.file->shown), Worded(SlotTitle(*s.entry->slot)))

                             : FromUtf8(s.file->shown);
    };
    auto* dialog = new ItemCompareDialog(
        {title(chosen[0]), chosen[0].entry->record}, {title(chosen[1]), chosen[1].entry->record}, this
    );
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

} // namespace qm
