// The character view.
#include "ui/character_view.h"

#include "editor/text_codec.h"
#include "model/item_record.h"
#include "ui/picture_source.h"

#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace qm {

namespace {

// One game cell of 28 pixels, drawn half as large again so that pictures and names can be read.
constexpr int kCell = 42;
constexpr int kGamePixelsPerCell = 28;

// The body slots in cells of the panel: where the game's character panel puts them.
struct BodyBox {
    BodySlot slot;
    double x, y;
    int columns, rows;
};
constexpr BodyBox kBodyBoxes[] = {
    {BodySlot::Helm, 4, 0, 2, 2},        {BodySlot::Amulet, 7, 0.5, 1, 1}, {BodySlot::Weapon, 0.5, 2, 2, 3},
    {BodySlot::Armor, 4, 2.5, 2, 3},     {BodySlot::Shield, 7.5, 2, 2, 3}, {BodySlot::LeftRing, 2.5, 5, 1, 1},
    {BodySlot::RightRing, 6.5, 5, 1, 1},
};
constexpr double kGridTop = 6.5;
constexpr double kBeltTop = kGridTop + kGridRows + 0.5;
constexpr double kListTop = kBeltTop + 1.5;

QRect Cells(double x, double y, int columns, int rows) {
    return QRect(qRound(x * kCell) + 8, qRound(y * kCell) + 8, columns * kCell, rows * kCell);
}

} // namespace

// The drawing of slots, grid, belt and list; every place a slot is drawn is a target in reading
// order, which the arrow keys follow.
class SlotCanvas : public QWidget {
public:
    SlotCanvas(const CharacterImage& image, PictureSource& pictures, CharacterView& view)
        : QWidget(&view), image_(image), pictures_(pictures), view_(view) {
        setObjectName(QStringLiteral("CharacterCanvas"));
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(sizeHint());
    }

    struct Target {
        SlotRef slot;
        QRect rect;
        bool listed = false; // a line of the list below the belt
    };

    void Show(const SlotRef& current) {
        Lay();
        outline_ = current;
        update();
    }

    const std::vector<Target>& Targets() const { return targets_; }
    std::optional<SlotRef> Outlined() const { return outline_; }

    // The name as it was when the view last laid out the image: what is drawn.
    QString NameOf(const SlotRef& slot) const { return names_.value(slot.offset); }

    QSize sizeHint() const override {
        const int lines = std::max(1, static_cast<int>(unplaced_));
        return QSize(10 * kCell + 16, qRound(kListTop * kCell) + 16 + lines * fontMetrics().height() + 8);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(24, 20, 16));
        const bool pictures = pictures_.Available();
        // Empty body boxes, grid and belt cells first; then what stands in them.
        p.setPen(QColor(90, 80, 60));
        for (const BodyBox& b : kBodyBoxes)
            p.fillRect(Cells(b.x, b.y, b.columns, b.rows).adjusted(1, 1, -1, -1), QColor(40, 34, 28));
        for (int k = 0; k < kGridCells; ++k) {
            const QRect cell =
                Cells(k % kGridColumns, kGridTop + k / kGridColumns, 1, 1).adjusted(1, 1, -1, -1);
            p.fillRect(
                cell, layout_.coveredBy[static_cast<std::size_t>(k)] ? QColor(52, 40, 70) : QColor(40, 34, 28)
            );
        }
        for (int n = 0; n < kBeltSlots; ++n)
            p.fillRect(Cells(1 + n, kBeltTop, 1, 1).adjusted(1, 1, -1, -1), QColor(40, 34, 28));

        QFont small = font();
        small.setPointSizeF(font().pointSizeF() * 0.8);
        for (const Target& t : targets_) {
            const auto record = image_.Record(t.slot.offset);
            if (t.listed) {
                p.setFont(font());
                p.setPen(QColor(220, 210, 190));
                QString text = NameOf(t.slot) + QStringLiteral("  (inv%1)").arg(t.slot.number);
                if (IsOldGhost(image_, t.slot.number)) text += FromUtf8(kOldGhostMark);
                p.drawText(t.rect.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
            } else if (!NameOf(t.slot).isEmpty()) {
                const auto picture =
                    pictures ? pictures_.Picture(static_cast<int>(ReadField(record, Field::Graphic)))
                             : std::nullopt;
                if (picture) {
                    const QSize size = picture->image.size() * kCell / kGamePixelsPerCell;
                    const QSize fitted = size.boundedTo(t.rect.size()) == size
                                             ? size
                                             : size.scaled(t.rect.size(), Qt::KeepAspectRatio);
                    const QRect into(
                        t.rect.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted
                    );
                    p.setRenderHint(QPainter::SmoothPixmapTransform);
                    p.drawImage(into, picture->image);
                } else {
                    p.setFont(small);
                    p.setPen(QColor(220, 210, 190));
                    // Words are kept whole where they fit; a word wider than its box is broken.
                    const QRect room = t.rect.adjusted(3, 2, -3, -2);
                    const int wrap =
                        QFontMetrics(small).boundingRect(room, Qt::TextWordWrap, NameOf(t.slot)).width() >
                                room.width()
                            ? Qt::TextWrapAnywhere
                            : Qt::TextWordWrap;
                    p.drawText(room, Qt::AlignCenter | wrap, NameOf(t.slot));
                }
            }
        }
        if (outline_) {
            for (const Target& t : targets_)
                if (t.slot == *outline_) {
                    p.setPen(QPen(palette().color(QPalette::Highlight), 3));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(t.rect.adjusted(1, 1, -2, -2));
                    break;
                }
        }
        p.setPen(QColor(150, 140, 120));
        p.setFont(font());
        p.drawText(
            Cells(0, kGridTop - 0.5, 10, 1).adjusted(0, 0, 0, -kCell / 2), Qt::AlignLeft | Qt::AlignBottom,
            QStringLiteral("Inventory")
        );
        p.drawText(Cells(0, kBeltTop, 1, 1), Qt::AlignCenter, QStringLiteral("Belt"));
    }

    void mousePressEvent(QMouseEvent* event) override {
        setFocus(Qt::MouseFocusReason);
        const QPoint at = event->position().toPoint();
        // The last target drawn is the one on top.
        for (auto t = targets_.rbegin(); t != targets_.rend(); ++t)
            if (t->rect.contains(at)) {
                outline_ = t->slot;
                update();
                Choose(t->slot);
                return;
            }
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (targets_.empty()) return QWidget::keyPressEvent(event);
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            if (outline_) Choose(*outline_);
            return;
        }
        int step = 0;
        if (key == Qt::Key_Right || key == Qt::Key_Down) step = 1;
        if (key == Qt::Key_Left || key == Qt::Key_Up) step = -1;
        if (step == 0) return QWidget::keyPressEvent(event);
        const auto at = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) {
            return outline_ && t.slot == *outline_;
        });
        const auto n = static_cast<int>(targets_.size());
        const int from = at == targets_.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - targets_.begin());
        outline_ = targets_[static_cast<std::size_t>((from + step + n) % n)].slot;
        update();
    }

private:
    void Choose(const SlotRef& slot) { emit view_.SlotChosen(static_cast<int>(slot.kind), slot.number); }

    std::optional<Footprint> PictureFootprint(int record) {
        if (!pictures_.Available()) return std::nullopt;
        const auto picture = pictures_.Picture(
            static_cast<int>(ReadField(image_.Record(InventoryOffset(record)), Field::Graphic))
        );
        if (!picture) return std::nullopt;
        return Footprint{
            std::max(1, picture->image.width() / kGamePixelsPerCell),
            std::max(1, picture->image.height() / kGamePixelsPerCell)};
    }

    void Lay() {
        targets_.clear();
        for (const BodyBox& b : kBodyBoxes)
            targets_.push_back(
                {{SlotKind::Body, static_cast<int>(b.slot) + 1, BodySlotOffset(b.slot)},
                 Cells(b.x, b.y, b.columns, b.rows)}
            );
        layout_ = LayOutInventory(image_, [this](int record) { return PictureFootprint(record); });
        std::vector<GridPlacement> placed = layout_.placed;
        std::stable_sort(placed.begin(), placed.end(), [](const GridPlacement& a, const GridPlacement& b) {
            const int ta = a.row - a.footprint.rows + 1, tb = b.row - b.footprint.rows + 1;
            return ta != tb ? ta < tb : a.column < b.column;
        });
        for (const GridPlacement& g : placed) {
            const int top = std::max(0, g.row - g.footprint.rows + 1);
            const int columns = std::min(g.footprint.columns, kGridColumns - g.column);
            targets_.push_back(
                {{SlotKind::Inventory, g.record, InventoryOffset(g.record)},
                 Cells(g.column, kGridTop + top, columns, g.row - top + 1)}
            );
        }
        for (int n = 1; n <= kBeltSlots; ++n)
            targets_.push_back({{SlotKind::Belt, n, BeltOffset(n)}, Cells(n, kBeltTop, 1, 1)});
        const int line = fontMetrics().height() + 4;
        int y = qRound(kListTop * kCell) + 8;
        for (int record : layout_.unplaced) {
            targets_.push_back(
                {{SlotKind::Inventory, record, InventoryOffset(record)}, QRect(8, y, 10 * kCell, line), true}
            );
            y += line;
        }
        names_.clear();
        for (const Target& t : targets_)
            names_.insert(
                t.slot.offset,
                FromCp1252(ItemNameText(NameBytes(image_.Record(t.slot.offset), Field::FinalItemName)))
            );
        if (unplaced_ != layout_.unplaced.size()) {
            unplaced_ = layout_.unplaced.size();
            setMinimumSize(sizeHint());
            updateGeometry();
        }
    }

    const CharacterImage& image_;
    PictureSource& pictures_;
    CharacterView& view_;
    InventoryLayout layout_;
    std::vector<Target> targets_;
    QHash<std::size_t, QString> names_;
    std::size_t unplaced_ = 0;
    std::optional<SlotRef> outline_;
};

CharacterView::CharacterView(const CharacterImage& image, PictureSource& pictures, QWidget* parent)
    : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("CharacterView"));
    setWindowTitle(QStringLiteral("Character View"));
    auto* column = new QVBoxLayout(this);
    canvas_ = new SlotCanvas(image, pictures, *this);
    column->addWidget(canvas_);
    summary_ = new QPlainTextEdit(this);
    summary_->setObjectName(QStringLiteral("ItemSummary"));
    summary_->setReadOnly(true);
    summary_->setMinimumHeight(fontMetrics().height() * 8);
    column->addWidget(summary_, 1);
}

void CharacterView::ShowImage(const SlotRef& current) {
    canvas_->Show(current);
}

void CharacterView::ShowSummary(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) text << FromCp1252(line);
    const QString joined = text.join(QLatin1Char('\n'));
    if (summary_->toPlainText() != joined) summary_->setPlainText(joined);
}

QRect CharacterView::SlotRect(const SlotRef& slot) const {
    for (const auto& t : canvas_->Targets())
        if (t.slot == slot) return QRect(canvas_->mapTo(this, t.rect.topLeft()), t.rect.size());
    return {};
}

QString CharacterView::ShownName(const SlotRef& slot) const {
    return canvas_->NameOf(slot);
}

std::optional<SlotRef> CharacterView::Outlined() const {
    return canvas_->Outlined();
}

} // namespace qm
