// An item dragged inside the editor.
#include "ui/item_drag.h"

#include <QDataStream>
#include <QDrag>
#include <QIODevice>
#include <QMimeData>
#include <QWidget>

namespace qm {

// The writer and the reader below both take the format's name from here, so the two ends of a drag
// agree.
QString ItemMimeType() {
    return QStringLiteral("application/x-quillmarrow-item");
}

// DraggedItemOf reads these fields in the same order and widths, so the two change together.
// Without a slot the kind goes out as -1; without a stash its flag is false and zeros follow,
// which keeps the layout fixed.
QMimeData* ItemMimeData(const DraggedItem& item) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << static_cast<quint8>(item.from)
        << QByteArray(reinterpret_cast<const char*>(item.record.data()), kItemSize) << item.file
        << static_cast<qint32>(item.slot ? static_cast<int>(item.slot->kind) : -1)
        << static_cast<qint32>(item.slot ? item.slot->number : 0) << bool(item.stash)
        << bool(item.stash && item.stash->multiplayer) << static_cast<quint32>(item.stash ? item.stash->item : 0)
        << static_cast<qint32>(item.stash ? item.stash->page : 0);
    auto* data = new QMimeData;
    data->setData(ItemMimeType(), bytes);
    return data;
}

// Qt deletes the QDrag itself once exec is over, and the drag owns its data, so nothing is freed
// here.
void DragItem(QWidget& source, const DraggedItem& item) {
    auto* drag = new QDrag(&source);
    drag->setMimeData(ItemMimeData(item));
    drag->exec(Qt::CopyAction);
}

std::optional<DraggedItem> DraggedItemOf(const QMimeData* data) {
    if (!data || !data->hasFormat(ItemMimeType())) return std::nullopt;
    QDataStream in(data->data(ItemMimeType()));
    quint8 from = 0;
    QByteArray record;
    DraggedItem item;
    qint32 kind = -1, number = 0, page = 0;
    bool inStash = false, multiplayer = false;
    quint32 stashItem = 0;
    in >> from >> record >> item.file >> kind >> number >> inStash >> multiplayer >> stashItem >> page;
    // The copy below writes record.size() bytes into an array of kItemSize, so another length must
    // end here.
    if (in.status() != QDataStream::Ok || record.size() != static_cast<qsizetype>(kItemSize) || from > 1)
        return std::nullopt;
    item.from = static_cast<DraggedItem::From>(from);
    std::copy(record.begin(), record.end(), item.record.begin());
    if (inStash) item.stash = StashLocation{multiplayer, stashItem, page};
    // Looking the slot up in AllSlots leaves it empty for a kind and number that name no slot.
    if (kind >= 0)
        for (const SlotRef& slot : AllSlots())
            if (static_cast<int>(slot.kind) == kind && slot.number == number) item.slot = slot;
    return item;
}

} // namespace qm
