// An item dragged inside the editor, between the item library and the open character: the
// record's bytes and where it came from, in a format of the editor's own that no other program
// takes for text or files.
#pragma once

#include "library/item_index.h"
#include "model/item_record.h"
#include "model/slot_names.h"

#include <QString>

#include <optional>

class QMimeData;
class QWidget;

namespace qm {

struct DraggedItem {
    enum class From : std::uint8_t { Library, Character };
    From from = From::Library;
    ItemBytes record{};
    QString file;                // the file it came from
    std::optional<SlotRef> slot; // its slot there, when it came from a character (or a hero's save)
    std::optional<StashLocation> stash = {}; // its place, when it came from the game's stash
};

// The format's name, for views that say which formats they take.
QString ItemMimeType();
QMimeData* ItemMimeData(const DraggedItem& item);
// Starts dragging a copy of the item out of source; returns once it was dropped or given up.
void DragItem(QWidget& source, const DraggedItem& item);
// The item a drag carries; nothing for a drag of anything else.
std::optional<DraggedItem> DraggedItemOf(const QMimeData* data);

} // namespace qm
