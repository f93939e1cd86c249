// LibraryModel: the item library's list for its tree view.
#pragma once

#include "library/item_index.h"
#include "library/item_library.h"
#include "ui/item_drag.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QPixmap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qm {

class PictureSource;

enum LibraryColumn { ItemColumn, LevelColumn, CheckColumn, WhereColumn, FileColumn, ColumnCount };

// A check's severity as the Check column words it ("clean" for none).
QString LibraryCheckText(const std::optional<Severity>& s);
// Where an item is, as the Where column words it: its slot, its stash page, or "item file".
QString LibraryWhereText(const LibraryEntry& e);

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

    LibraryModel(PictureSource& pictures, QObject* parent);

    std::function<void(const QString&, const DraggedItem&)> droppedOnCharacter;
    std::function<void(const DraggedItem&)> droppedOnFolder;
    std::function<void(const QString&, const DraggedItem&, bool)> droppedOnStash;

    void SetLibrary(std::shared_ptr<const ItemLibrary> library);
    void SetFilter(const LibraryFilter& filter);
    void SetGrouped(bool grouped);
    bool Grouped() const;
    void ForgetPictures();
    std::size_t ShownItems() const;

    const LibraryFile* FileOf(const QModelIndex& index) const;
    const LibraryEntry* EntryOf(const QModelIndex& index) const;
    QModelIndex Find(const QString& shown, const std::optional<SlotRef>& slot) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QVariant data(const QModelIndex& index, int role) const override;

    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void sort(int column, Qt::SortOrder order) override;

    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const override;
    bool dropMimeData(
        const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent
    ) override;

private:
    const Row* RowOf(const QModelIndex& index) const;

    QVariant GroupData(const QModelIndex& index, int role) const;

    // The flat list ends with the files that were not read: one row each, its name under File.
    bool UnreadRow(const QModelIndex& index) const;
    QVariant UnreadData(const QModelIndex& index, int role) const;

    static QString FailureLine(const LibraryFile& file);

    static QColor Base();

    QVariant Picture(int code) const;

    void Rebuild();

    // Where each item is shown, found at once: sorting and selecting keep thousands of indexes.
    QModelIndex Find(const Row& row, int column) const;
    struct Place {
        int group = -1;
        int row = -1; // -1: not shown
    };
    void Locate();

    void Sort();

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

} // namespace qm
