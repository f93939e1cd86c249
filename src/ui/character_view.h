// The character at a glance, read like the game's panels: the seven body slots laid out as the
// character panel lays them, the inventory grid of 10 by 4 cells with each item on the cells its
// grid bytes give it, the belt, the records that stand in no cell, and below them what the current
// item does. It reads the image, and the current record as the panel holds it, and never writes
// either; a click (or Return on the keyboard cursor) asks the main window to select a slot.
#pragma once

#include "model/message.h"

#include "model/character_image.h"
#include "model/inventory_layout.h"
#include "model/item_record.h"
#include "model/slot_names.h"
#include "ui/item_drag.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QPlainTextEdit;
class QScrollArea;

namespace qm {

class PictureSource;
class SlotCanvas;

// A name set in a box of width, at most maxLines lines: broken between words only; a word too
// long for a line, and the last line when more would follow, end in "…".
QStringList WrapNameInBox(const QString& text, const QFontMetrics& metrics, int width, int maxLines);

class CharacterView : public QWidget {
    Q_OBJECT
public:
    CharacterView(const CharacterImage& image, PictureSource& pictures, QWidget* parent = nullptr);

    // Draws the image anew, `current` as the selected slot holding `live` (the record as the panel
    // holds it, edits included).
    void ShowImage(const SlotRef& current, const ItemBytes& live);
    // The picture source changed (another folder of game data): the next ShowImage draws it all.
    void PicturesChanged();
    // The lines of what the current item does (Windows-1252, as the core gives them).
    void ShowSummary(const std::vector<Message>& lines);

    // What the view shows, for tests and accessibility: where a slot is drawn in the view (empty
    // when it is not), the name it shows, the selected slot and the keyboard cursor, and the text
    // of a slot's tooltip.
    QRect SlotRect(const SlotRef& slot) const;
    QString ShownName(const SlotRef& slot) const;
    std::optional<SlotRef> Selected() const;
    std::optional<SlotRef> Cursor() const;
    QString ToolTipOf(const SlotRef& slot) const;
    QPlainTextEdit* Summary() const { return summary_; }
    QScrollArea* Scroller() const { return scroller_; }
    // The whole drawing at the game's doubled cell size, and the summary under it. The cells shrink
    // with a smaller view (CellSize), down to a size the minimum size hint is made of.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int CellSize() const;

signals:
    void SlotChosen(int kind, int number);
    // An item of the item library dropped on a slot, or on the inventory's room (no slot).
    void LibraryItemDropped(const qm::DraggedItem& item, const std::optional<qm::SlotRef>& slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SlotCanvas* canvas_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QPlainTextEdit* summary_ = nullptr;
};

} // namespace qm
