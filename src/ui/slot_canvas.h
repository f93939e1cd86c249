// SlotCanvas: the character view's drawing of the body slots, the inventory grid, the belt and the
// list of records the grid does not show, each a target for the mouse, the keys and tooltips.
#pragma once

#include "items/item_check.h"
#include "model/character_image.h"
#include "model/inventory_layout.h"
#include "model/slot_names.h"

#include <QColor>
#include <QHash>
#include <QRect>
#include <QWidget>

#include <optional>
#include <unordered_map>
#include <vector>

class QDragMoveEvent;

namespace qm {

class CharacterView;
class PictureSource;

// A game cell is 28 pixels; the view draws it twice as large, so that the game's pixel art scales
// by a whole number (and stays sharp at scale factors 1, 1.5 and 2) and names can be read.
inline constexpr int kGamePixelsPerCell = 28;
inline constexpr int kCell = 2 * kGamePixelsPerCell;
// A narrow or short view draws smaller cells, down to this size, before it scrolls: names still
// fit, and the game's pictures are drawn at their own size.
inline constexpr int kMinCell = 38;
// The dark of the game's panels, behind everything the view draws.
inline constexpr QColor kViewBackground(24, 20, 16);

// The drawing of slots, grid, belt and list. Every place a slot is drawn is a target: clicked,
// reached with the arrow keys, described to tooltips and accessibility tools.
class SlotCanvas : public QWidget {
public:
    SlotCanvas(const CharacterImage& image, PictureSource& pictures, CharacterView& view);

    struct Target {
        SlotRef slot;
        QRect rect;
        bool listed = false; // a line of the list below the belt
        QString conflict;    // where grid and item disagree
    };

    void Show(const SlotRef& current, const ItemBytes& live);

    // Everything is drawn again at the next refresh: the pictures changed.
    void ForgetDrawn();

    const std::vector<Target>& Targets() const;
    std::optional<SlotRef> Selected() const;
    std::optional<SlotRef> Cursor() const;
    QString NameOf(const SlotRef& slot) const;

    QString ToolTipOf(const Target& t) const;

    // The check's findings for a record, worked out again only when its bytes changed.
    struct CheckedRecord {
        ItemBytes bytes{};
        bool known = false;
        std::vector<Finding> placement; // what its place said when it was checked
        std::vector<Finding> findings;
        std::optional<Severity> worst;
    };
    const CheckedRecord& CheckOf(std::size_t offset) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The size of the whole drawing with cells of a size: the game's doubled, or the smallest.
    QSize SizeAt(int cell) const;

    // Cells as large as a room of this size lets the whole drawing be, between the smallest and
    // the game's doubled size; where even the smallest do not fit, the view scrolls.
    void FitInto(QSize room);
    int Cell() const;

protected:
    bool event(QEvent* event) override;

    void paintEvent(QPaintEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;

    // An item pulled out of its slot: a copy of it, for the item library.
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // An item of the library dropped on a slot, or on the inventory's free cells.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where a drop would go: a slot, or the inventory's room (no slot), and where it is drawn.
    struct DropPlace {
        std::optional<SlotRef> slot;
        QRect rect;
        friend bool operator==(const DropPlace&, const DropPlace&) = default;
    };
    std::optional<DropPlace> DropPlaceAt(QPoint at) const;
    void DragOver(QDragMoveEvent* event);
    void ShowDropPlace(const std::optional<DropPlace>& place);

    // Scrolls the view until the slot's place is wholly in sight; true when it had to scroll.
    bool BringIntoSight(const SlotRef& slot);

    QRect Cells(double x, double y, int columns, int rows) const;

    // One line of the list, as drawn and as measured.
    int LineHeight() const;

    std::span<const std::uint8_t, kItemSize> Record(std::size_t offset) const;

    const Target* TargetAt(QPoint at) const;

    // The nearest target in a direction on the screen: along it, and as little as may be across.
    std::optional<SlotRef> NearestFrom(const std::optional<SlotRef>& from, QPoint direction) const;

    void Choose(const SlotRef& slot);

    std::optional<Footprint> PictureFootprint(int record, bool pictures);

    void Lay();

    // The tooltip as plain text, made anew only when the record or its conflict changed: a panel
    // edit changes one record, not forty.
    QString Description(const Target& t);

    // Sets what changed only: each change is an event for the accessibility tools.
    static void Describe(
        QWidget* child, const QString& object, const QString& name, const QString& description,
        const QRect& place
    );

    // One invisible child per target carries its accessible name and description.
    void DescribeTargets();

    const CharacterImage& image_;
    PictureSource& pictures_;
    CharacterView& view_;
    std::optional<SlotRef> current_;
    ItemBytes live_{};
    CharacterImage::Bytes drawnImage_{}; // the image as last drawn
    bool drawnSource_ = false;
    std::optional<SlotRef> cursor_;
    std::optional<QPoint> pressedAt_;    // where the left button went down, until a drag starts
    std::optional<DropPlace> dropPlace_; // under an item dragged from the library
    int cell_ = kCell;
    InventoryLayout layout_;
    std::vector<Target> targets_;
    QHash<std::size_t, QString> names_;
    std::vector<QWidget*> described_;
    struct Described {
        ItemBytes record{};
        QString conflict;
        QString text;
    };
    QHash<std::size_t, Described> descriptions_;
    mutable QHash<QString, QStringList> wrapped_; // "width:lines:name" -> its lines
    mutable QHash<std::size_t, CheckedRecord> checked_;
    // Where the game would not put an item, by its record's offset, as of the last layout.
    std::unordered_map<std::size_t, std::vector<Finding>> placements_;
};

} // namespace qm
