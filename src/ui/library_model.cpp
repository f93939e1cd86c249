// The item library's list.
#include "ui/library_model.h"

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

// Clean before any finding, then the severities from the mildest: the enum lists the worst first.
bool MilderCheck(const std::optional<Severity>& a, const std::optional<Severity>& b) {
    // Nothing ranks before clean, so a clean b gives false even when a is clean too. Two clean
    // items thus count as equal, as a sort needs.
    if (!b) return false;
    // The greater enum value is the milder one, hence the comparison that looks reversed.
    return !a || *a > *b;
}

} // namespace

QString LibraryCheckText(const std::optional<Severity>& s) {
    return s ? Worded(SeverityWord(*s)) : ItemLibraryPanel::tr("clean");
}

QString LibraryWhereText(const LibraryEntry& e) {
    // The stash is tested before the slot, so an entry that has both is described by its page.
    // Pages count from 0 in the entry and from 1 on screen: page 0 reads as page 1.
    if (e.stash)
        return ItemLibraryPanel::tr("%1, page %2")
            .arg(
                e.stash->multiplayer ? ItemLibraryPanel::tr("multiplayer")
                                     : ItemLibraryPanel::tr("single player")
            )
            .arg(e.stash->page + 1);
    if (!e.slot) return ItemLibraryPanel::tr("item file");
    const QString slot = Worded(SlotTitle(*e.slot));
    return e.oldGhost ? slot + OldGhostMark() : slot;
}

LibraryModel::LibraryModel(PictureSource& pictures, QObject* parent)
    : QAbstractItemModel(parent), pictures_(pictures) {}

// The rows hold numbers of files and items in library_, not the items themselves, so they mean
// nothing once the library changes. The new library and the rebuild therefore go together.
void LibraryModel::SetLibrary(std::shared_ptr<const ItemLibrary> library) {
    library_ = std::move(library);
    Rebuild();
}

void LibraryModel::SetFilter(const LibraryFilter& filter) {
    filter_ = filter;
    Rebuild();
}

void LibraryModel::SetGrouped(bool grouped) {
    grouped_ = grouped;
    Rebuild();
}

bool LibraryModel::Grouped() const {
    return grouped_;
}

// Empties the cache, the remembered misses included, so the next paint asks the picture source
// again. No signal is emitted here; repainting the view is left to the caller.
void LibraryModel::ForgetPictures() {
    pictures_cache_.clear();
}

std::size_t LibraryModel::ShownItems() const {
    return shownItems_;
}

// An item row answers with the file it came from, a top row of the grouped list with its group's
// file, and a row past the items of the flat list with a file that was not read. The pointer leads
// into library_ and lasts no longer than that library.
const LibraryFile* LibraryModel::FileOf(const QModelIndex& index) const {
    if (!library_ || !index.isValid()) return nullptr;
    if (const Row* row = RowOf(index)) return &library_->files[row->file];
    if (grouped_ && !index.parent().isValid()) return &library_->files[groups_[index.row()].file];
    // Rows of unread files are numbered on from the items: with 5 item rows, row 6 is unread_[1].
    if (!grouped_ && UnreadRow(index)) return &library_->files[unread_[index.row() - rows_.size()]];
    return nullptr;
}

const LibraryEntry* LibraryModel::EntryOf(const QModelIndex& index) const {
    const Row* row = RowOf(index);
    return row ? &library_->files[row->file].items[row->item] : nullptr;
}

// Looks in the library itself, then asks where that item is shown, so an item hidden by the filter
// gives an invalid index. Without a slot, the first item of the file that has none is taken.
QModelIndex LibraryModel::Find(const QString& shown, const std::optional<SlotRef>& slot) const {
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

QModelIndex LibraryModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= ColumnCount || row >= rowCount(parent)) return {};
    // The internal id carries the parent: 0 for a top row, otherwise the group's row plus one. An
    // item in group 2 has id 3. RowOf, parent and rowCount rely on this encoding.
    return createIndex(row, column, parent.isValid() ? static_cast<quintptr>(parent.row() + 1) : 0);
}

QModelIndex LibraryModel::parent(const QModelIndex& child) const {
    // Id 0 marks a top row, which has no parent. For the others the group's row is the id less
    // one, and the parent is given in column 0, where rowCount hangs the children.
    if (!child.isValid() || child.internalId() == 0) return {};
    return createIndex(static_cast<int>(child.internalId() - 1), 0, quintptr{0});
}

int LibraryModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(grouped_ ? groups_.size() : rows_.size() + unread_.size());
    // Only a group's cell in column 0 has children. The flat list, the items and a group's other
    // columns must answer 0, or the view would look for rows below them.
    if (!grouped_ || parent.internalId() != 0 || parent.column() != 0) return 0;
    return static_cast<int>(groups_[parent.row()].rows.size());
}

int LibraryModel::columnCount(const QModelIndex&) const {
    return ColumnCount;
}

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // In the order of LibraryColumn, because the section is used as the index: a column added or
    // moved there needs its title at the same place here.
    static const char* const kTitles[] = {
        QT_TRANSLATE_NOOP("qm::ItemLibraryPanel", "Item"), QT_TRANSLATE_NOOP("qm::ItemLibraryPanel", "Level"),
        QT_TRANSLATE_NOOP("qm::ItemLibraryPanel", "Check"),
        QT_TRANSLATE_NOOP("qm::ItemLibraryPanel", "Where"),
        QT_TRANSLATE_NOOP("qm::ItemLibraryPanel", "File")};
    return ItemLibraryPanel::tr(kTitles[section]);
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Row* row = RowOf(index);
    // No Row means the line stands for a file: a group's heading in the grouped list, an unread
    // file in the flat one.
    if (!row) return grouped_ ? GroupData(index, role) : UnreadData(index, role);
    const LibraryFile& file = library_->files[row->file];
    const LibraryEntry& e = file.items[row->item];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ItemColumn:
            return FromUtf8(e.name);
        case LevelColumn:
            // A level of 0 or less leaves the cell empty instead of showing the number.
            return e.level > 0 ? QVariant(e.level) : QVariant();
        case CheckColumn:
            return LibraryCheckText(e.worst);
        case WhereColumn:
            return LibraryWhereText(e);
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

Qt::ItemFlags LibraryModel::flags(const QModelIndex& index) const {
    // The base class gives an invalid index no flags, so adding the drop flag here also lets the
    // empty space below the rows take a drop, which dropMimeData then sees with no parent.
    Qt::ItemFlags flags = QAbstractItemModel::flags(index) | Qt::ItemIsDropEnabled;
    if (RowOf(index)) flags |= Qt::ItemIsDragEnabled;
    return flags;
}

void LibraryModel::sort(int column, Qt::SortOrder order) {
    sortColumn_ = column;
    sortOrder_ = order;
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<std::pair<Row, int>> kept; // the rows persistent indexes name, and their group
    // Done before Sort, because RowOf finds an item by its present position. Afterwards the same
    // index would name another item.
    for (const QModelIndex& i : before) {
        const Row* r = RowOf(i);
        // File number ~0u marks a line that is not an item; it is never looked up in places_.
        kept.push_back({r ? *r : Row{~0u, ~0u}, grouped_ && !i.parent().isValid() ? i.row() : -1});
    }
    // Locate must follow Sort: Find below reads the new positions from places_.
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

Qt::DropActions LibraryModel::supportedDragActions() const {
    return Qt::CopyAction;
}

Qt::DropActions LibraryModel::supportedDropActions() const {
    return Qt::CopyAction;
}

QStringList LibraryModel::mimeTypes() const {
    return {ItemMimeType()};
}

// The view passes one index for each selected cell; the first that belongs to an item is the one
// carried, and file rows are passed over. With a null result the view starts no drag.
QMimeData* LibraryModel::mimeData(const QModelIndexList& indexes) const {
    for (const QModelIndex& i : indexes)
        if (const Row* row = RowOf(i)) {
            const LibraryFile& file = library_->files[row->file];
            const LibraryEntry& e = file.items[row->item];
            return ItemMimeData({DraggedItem::From::Library, e.record, PathText(file.path), e.slot, e.stash});
        }
    return nullptr;
}

// The target is left out of the answer, so the cursor shows the same over any row. What the target
// can take is sorted out in dropMimeData.
bool LibraryModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&)
    const {
    const auto item = DraggedItemOf(data);
    // From the open character; or out of the game's stash, into a character file.
    return item && (item->from == DraggedItem::From::Character || item->stash) && library_;
}

bool LibraryModel::dropMimeData(
    const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent
) {
    // This check also guarantees that the item dereferenced next exists.
    if (!canDropMimeData(data, action, row, column, parent)) return false;
    const DraggedItem item = *DraggedItemOf(data);
    // Onto a row, parent is that row: its file. Between rows, parent is the group they are in
    // (its file), or none at the top of the list (the folder).
    const LibraryFile* file = FileOf(parent);
    // Both pointers lead into library_, which may be replaced before the timer fires. The lambda
    // therefore captures flags and the path by value, not the pointers. A file's own row has no
    // entry, so multiplayer is false there.
    const LibraryEntry* entry = EntryOf(parent);
    // The drop is finished before the main window asks or writes anything.
    QTimer::singleShot(
        0, this,
        [this, item, character = file && file->character && !file->failure,
         stash = file && file->stash && !file->failure,
         multiplayer = entry && entry->stash && entry->stash->multiplayer,
         path = file ? PathText(file->path) : QString()] {
            // Character files come first because they take items from either source. A file that
            // failed to read has both flags false, so an item of the open character dropped on its
            // row goes to the folder.
            if (character && droppedOnCharacter)
                droppedOnCharacter(path, item);
            else if (item.from != DraggedItem::From::Character)
                return; // an item of the stash goes into a character only
            else if (stash && droppedOnStash)
                droppedOnStash(path, item, multiplayer);
            else if (!character && !stash && droppedOnFolder)
                droppedOnFolder(item);
        }
    );
    return true;
}

// Null for a group's heading and for an unread file, which is how the other methods tell items
// from files. The pointer leads into rows_ or a group's rows and is stale after the next Rebuild
// or Sort.
const LibraryModel::Row* LibraryModel::RowOf(const QModelIndex& index) const {
    if (!library_ || !index.isValid()) return nullptr;
    if (!grouped_) return UnreadRow(index) ? nullptr : &rows_[index.row()];
    if (index.internalId() == 0) return nullptr;
    return &groups_[index.internalId() - 1].rows[index.row()];
}

QVariant LibraryModel::GroupData(const QModelIndex& index, int role) const {
    const LibraryFile& file = library_->files[groups_[index.row()].file];
    if ((role == Qt::DisplayRole && index.column() == ItemColumn) ||
        (role == Qt::ToolTipRole && file.failure)) {
        // A file that failed shows its name and the reason together, and repeats them as a tooltip
        // in each column, since the cell may be too narrow for them.
        if (file.failure) return FailureLine(file);
        return FromUtf8(file.shown);
    }
    // Under Level a heading shows how many of the file's items pass the filter, not how many the
    // file holds.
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

// Meant for the flat list. In the grouped one rows_ is empty and this would be true of each
// heading, so callers test grouped_ first.
bool LibraryModel::UnreadRow(const QModelIndex& index) const {
    return !index.parent().isValid() && static_cast<std::size_t>(index.row()) >= rows_.size();
}

QVariant LibraryModel::UnreadData(const QModelIndex& index, int role) const {
    const LibraryFile& file = library_->files[unread_[index.row() - rows_.size()]];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ItemColumn:
            // An error code, when set, is worded in preference to the reader's own reason.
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

QString LibraryModel::FailureLine(const LibraryFile& file) {
    return ItemLibraryPanel::tr("%1: %2").arg(
        FromUtf8(file.shown),
        Worded(file.failure->error ? IoErrorMessage(file.failure->error) : file.failure->why)
    );
}

QColor LibraryModel::Base() {
    return QPalette().color(QPalette::Base);
}

QVariant LibraryModel::Picture(int code) const {
    const auto cached = pictures_cache_.find(code);
    // A null pixmap in the cache is a remembered miss: the source is not asked again for that
    // code.
    if (cached != pictures_cache_.end()) return cached->isNull() ? QVariant() : QVariant(*cached);
    // Scaled to fit 28 by 28 with its proportions kept: a picture of 56 by 112 becomes 14 by 28.
    QPixmap shown;
    if (pictures_.Available())
        if (const auto picture = pictures_.Picture(code))
            shown = QPixmap::fromImage(
                picture->image.scaled(QSize(28, 28), Qt::KeepAspectRatio, Qt::SmoothTransformation)
            );
    // Stored even when empty, and also when the source was not available yet. Pictures that turn
    // up later therefore appear only after ForgetPictures.
    pictures_cache_.insert(code, shown);
    return shown.isNull() ? QVariant() : QVariant(shown);
}

void LibraryModel::Rebuild() {
    // A reset invalidates the view's indexes, selection and expanded groups included. The vectors
    // may be in disorder only between begin and end.
    beginResetModel();
    rows_.clear();
    unread_.clear();
    groups_.clear();
    shownItems_ = 0;
    if (library_) {
        for (std::uint32_t f = 0; f < library_->files.size(); ++f) {
            const LibraryFile& file = library_->files[f];
            if (file.failure) {
                // A failed file has no items to test, so the filter is put to the file itself.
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
            // Counts items alone; the rows of failed files are not in it.
            shownItems_ += group.rows.size();
            // The flat list joins the items of all files; the grouped one drops a file none of
            // whose items pass.
            if (!grouped_)
                rows_.insert(rows_.end(), group.rows.begin(), group.rows.end());
            else if (!group.rows.empty())
                groups_.push_back(std::move(group));
        }
        Sort();
    }
    // Runs without a library too, so that places_ is emptied along with the rows.
    Locate();
    endResetModel();
}

QModelIndex LibraryModel::Find(const Row& row, int column) const {
    // Files of 3, 0 and 4 items start at 0, 3 and 3, so item 2 of file 2 is at place 5. The row
    // must come from the present library.
    const Place& p = places_[firstOfFile_[row.file] + row.item];
    if (p.row < 0) return {};
    return grouped_ ? index(p.row, column, index(p.group, 0)) : index(p.row, column);
}

// Numbers the items of the whole library in one run, shown or not, then notes the position of
// those shown. Of the two filling loops one finds nothing, as Rebuild fills either rows_ or
// groups_.
void LibraryModel::Locate() {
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

void LibraryModel::Sort() {
    // Until a column is chosen, rows keep the library's order.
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
    // Needed whatever the column, since the groups are ordered by file name below.
    std::vector<QCollatorSortKey> fileKeys;
    for (const LibraryFile& f : library_->files) fileKeys.push_back(key(f.shown));
    std::vector<std::vector<QCollatorSortKey>> itemKeys(library_->files.size());
    // Item keys are made for the name column alone; for the others the inner lists stay empty and
    // must not be read.
    if (sortColumn_ == ItemColumn)
        for (std::size_t f = 0; f < library_->files.size(); ++f)
            for (const LibraryEntry& e : library_->files[f].items) itemKeys[f].push_back(key(e.name));
    const auto keyBefore = [](const QCollatorSortKey& a, const QCollatorSortKey& b) {
        return a.compare(b) < 0;
    };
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
            // One is added so that 0 is free for items without a slot: they come before the slot
            // at offset 0, which counts as 1.
            const std::size_t xs = x.slot ? x.slot->offset + 1 : 0, ys = y.slot ? y.slot->offset + 1 : 0;
            if (xs != ys) return xs < ys;
            break;
        }
        default:
            break;
        }
        // Ties end in library order, so two different rows never compare equal and the result does
        // not depend on the previous sorting.
        return a.file != b.file ? a.file < b.file : a.item < b.item;
    };
    const auto ordered = [&](const Row& a, const Row& b) {
        // Descending swaps the arguments instead of negating the result: a negated comparison
        // would be true for equal rows, which std::stable_sort does not allow. The tie order is
        // reversed with it.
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

} // namespace qm
