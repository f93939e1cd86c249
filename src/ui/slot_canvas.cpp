// The character view's drawing.
#include "ui/slot_canvas.h"

#include "ui/character_view.h"
#include "words/message_words.h"

#include "editor/item_panel.h"
#include "editor/text_codec.h"
#include "items/item_check.h"
#include "items/item_description.h"
#include "ui/item_drag.h"
#include "ui/picture_source.h"
#include "ui/readable_colours.h"

#include <QApplication>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace qm {

namespace {

// The body slots in cells of the panel: where the game's character panel puts them.
struct BodyBox {
    BodySlot slot;
    // Left and top edge counted in cells, not pixels. Halves are allowed, as in the amulet's y of
    // 0.5, and Cells rounds them to pixels.
    double x, y;
    int columns, rows;
};
constexpr BodyBox kBodyBoxes[] = {
    {BodySlot::Helm, 4, 0, 2, 2},        {BodySlot::Amulet, 7, 0.5, 1, 1}, {BodySlot::Weapon, 0.5, 2, 2, 3},
    {BodySlot::Armor, 4, 2.5, 2, 3},     {BodySlot::Shield, 7.5, 2, 2, 3}, {BodySlot::LeftRing, 2.5, 5, 1, 1},
    {BodySlot::RightRing, 6.5, 5, 1, 1},
};
// Each band is placed from the one above it, so a change here moves the belt and the list as well.
// The half cells between the bands leave room for the "Inventory" label above the grid.
constexpr double kGridTop = 6.5;
constexpr double kBeltTop = kGridTop + kGridRows + 0.5;
constexpr double kListTop = kBeltTop + 1.5;

// Declared ahead of its definition because WrapNameInBox, which has to stand outside the unnamed
// namespace to be callable from other files, uses it first.
QStringList WrapElided(const QString& text, const QFontMetrics& metrics, int width, int maxLines);

} // namespace

QStringList WrapNameInBox(const QString& text, const QFontMetrics& metrics, int width, int maxLines) {
    return WrapElided(text, metrics, width, maxLines);
}

namespace {

// Fills lines greedily, word by word. Runs of spaces collapse, and a text of nothing but spaces
// gives an empty list. A maxLines of 0 or less means no limit on the number of lines.
QStringList WrapElided(const QString& text, const QFontMetrics& metrics, int width, int maxLines) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A word too wide for a whole line is shortened by itself first, so a line holding a
        // single word keeps to the width.
        const QString fitted =
            metrics.horizontalAdvance(word) > width ? metrics.elidedText(word, Qt::ElideRight, width) : word;
        const QString longer = line.isEmpty() ? fitted : line + QLatin1Char(' ') + fitted;
        // The first word of a line is taken without measuring again, as it was already cut to the
        // width above.
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            lines << line;
            line = fitted;
        }
    }
    if (!line.isEmpty()) lines << line;
    if (maxLines > 0 && lines.size() > maxLines) {
        const QString rest = lines.mid(maxLines - 1).join(QLatin1Char(' '));
        lines = lines.mid(0, maxLines - 1);
        lines << metrics.elidedText(rest + QStringLiteral(" \u2026"), Qt::ElideRight, width);
        // The ellipsis tells the user that words were dropped, so it is added when eliding left
        // the text without one at its end.
        if (!lines.last().endsWith(QChar(0x2026))) lines.last() += QChar(0x2026);
    }
    return lines;
}

QString SlotLabel(const SlotRef& slot) {
    return Worded(SlotTitle(slot));
}

} // namespace

SlotCanvas::SlotCanvas(const CharacterImage& image, PictureSource& pictures, CharacterView& view)
    : QWidget(&view), image_(image), pictures_(pictures), view_(view) {
    setObjectName(QStringLiteral("CharacterCanvas"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAcceptDrops(true);
    Lay();
}

void SlotCanvas::Show(const SlotRef& current, const ItemBytes& live) {
    // A panel edit changes the current record alone: only its place is drawn again.
    const bool onlyLive = current_ && *current_ == current && drawnImage_ == image_.AllBytes() &&
                          drawnSource_ == pictures_.Available();
    // The keyboard cursor goes where the user chose, and both are brought into sight.
    const bool moved = !current_ || !(*current_ == current);
    // The comparisons above need the previous selection, so current_ and live_ are replaced only
    // after them. Lay comes next, because it reads the current record through live_, and
    // BringIntoSight searches the targets that Lay has just made.
    current_ = current;
    live_ = live;
    // When the same slot is shown again, as after an edit in the panel, a cursor the user has
    // moved elsewhere with the arrow keys stays where it is.
    if (!cursor_ || moved) cursor_ = current;
    Lay();
    if (moved) BringIntoSight(current);
    drawnImage_ = image_.AllBytes();
    drawnSource_ = pictures_.Available();
    if (!onlyLive) {
        update();
        return;
    }
    for (const Target& t : targets_)
        if (t.slot == current) update(t.rect);
}

void SlotCanvas::ForgetDrawn() {
    // Stores the opposite of the present state on purpose: while availability stays as it is, the
    // next Show finds a difference and repaints the whole canvas instead of one slot.
    drawnSource_ = !pictures_.Available();
}

const std::vector<SlotCanvas::Target>& SlotCanvas::Targets() const {
    return targets_;
}

std::optional<SlotRef> SlotCanvas::Selected() const {
    return current_;
}

std::optional<SlotRef> SlotCanvas::Cursor() const {
    return cursor_;
}

QString SlotCanvas::NameOf(const SlotRef& slot) const {
    // Lay fills the names. An offset it did not lay out gives an empty text, the same as a slot
    // without a name.
    return names_.value(slot.offset);
}

// Builds the tip as HTML, so names, descriptions and findings are escaped before they go in.
// Description turns the same HTML into plain text and relies on its form: a br tag between lines,
// and no unescaped angle bracket outside a tag.
QString SlotCanvas::ToolTipOf(const Target& t) const {
    const auto record = Record(t.slot.offset);
    // Every colour readable on the tooltip's own background, light or dark.
    const QColor tip = QToolTip::palette().color(QPalette::ToolTipBase);
    const auto on = [&tip](const QColor& c) { return ReadableOn(c, tip).name(); };
    QString html = QStringLiteral("<b>%1</b>").arg(SlotLabel(t.slot).toHtmlEscaped());
    if (IsEmptyItem(record)) return CharacterView::tr("%1: empty").arg(html);
    const std::vector<Message> lines = DescribeItem(record);
    html += QStringLiteral("<br><span style=\"color:%1\">%2</span>")
                .arg(on(QualityColour(ReadField(record, Field::Format))), NameOf(t.slot).toHtmlEscaped());
    for (std::size_t i = 0; i < lines.size(); ++i)
        html += QStringLiteral("<br>") + Worded(lines[i]).toHtmlEscaped();
    if (!t.conflict.isEmpty())
        html += QStringLiteral("<br><span style=\"color:%1\">%2</span>")
                    .arg(on(QColor(0xff, 0x60, 0x60)), t.conflict.toHtmlEscaped());
    // The findings come from the cache in CheckOf, and include those about where the item lies as
    // well as those about the record itself.
    for (const Finding& f : CheckOf(t.slot.offset).findings)
        html += QStringLiteral("<br><span style=\"color:%1\">%2</span>")
                    .arg(
                        on(SeverityColour(f.severity)),
                        Worded(Say(MessageId::WithSeverity,
                                   {SeverityWord(f.severity), FindingMessage(f, PanelLabelOfField(f.field))}))
                            .toHtmlEscaped()
                    );
    return html;
}

// Checks a record again only when its bytes or its placement findings differ from those of the
// last check. Painting asks for this for every item it draws, so an unchanged item costs a
// comparison there and not a full check.
const SlotCanvas::CheckedRecord& SlotCanvas::CheckOf(std::size_t offset) const {
    CheckedRecord& c = checked_[offset];
    const auto record = Record(offset);
    // A lasting empty list, so that the reference below has something to refer to when the slot
    // has no placement findings.
    static const std::vector<Finding> kNone;
    const auto placed = placements_.find(offset);
    const std::vector<Finding>& placement = placed == placements_.end() ? kNone : placed->second;
    // The known flag tells an entry just created by the lookup from one that was checked; without
    // it, a record equal to the entry's initial bytes would pass as checked with no findings.
    if (!c.known || !std::equal(record.begin(), record.end(), c.bytes.begin()) || c.placement != placement) {
        std::copy(record.begin(), record.end(), c.bytes.begin());
        c.placement = placement;
        c.findings = WithPlacement(CheckItem(record), placement);
        c.worst = WorstSeverity(c.findings);
        c.known = true;
    }
    return c;
}

QSize SlotCanvas::sizeHint() const {
    return SizeAt(cell_);
}

QSize SlotCanvas::minimumSizeHint() const {
    return sizeHint();
}

QSize SlotCanvas::SizeAt(int cell) const {
    // Room for one list line is kept even when every item has a place in the grid.
    const int lines = std::max(1, static_cast<int>(layout_.unplaced.size()));
    // Ten cells across with a margin of 8 pixels at each side: a cell of 28 gives a width of 296.
    // The list lines are as high as the font asks, so that part of the height does not grow with
    // the cell.
    return QSize(10 * cell + 16, qRound(kListTop * cell) + 16 + lines * LineHeight() + 8);
}

// Works SizeAt backwards to find the largest cell that fits both ways. The height that does not
// depend on the cell is taken off first, and the rest is divided by the bands' height in cells. A
// room 300 wide allows (300 - 16) / 10 = 28 pixels by width. Below kMinCell the canvas stays
// larger than the room.
void SlotCanvas::FitInto(QSize room) {
    const QSize full = SizeAt(kCell);
    const int extra = full.height() - qRound(kListTop * kCell);
    const int byWidth = (room.width() - 16) / 10;
    const int byHeight = static_cast<int>((room.height() - extra) / kListTop);
    const int cell = std::clamp(std::min(byWidth, byHeight), kMinCell, kCell);
    if (cell == cell_) return;
    cell_ = cell;
    // Wrapped names are stored by the width of their block, so those made for the old cell size
    // are of no more use and would only pile up.
    wrapped_.clear();
    Lay();
    update();
}

int SlotCanvas::Cell() const {
    return cell_;
}

bool SlotCanvas::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // The target's rectangle goes along with the text, so Qt takes the tip away once the
        // pointer leaves that slot.
        if (const Target* t = TargetAt(help->pos()))
            QToolTip::showText(help->globalPos(), ToolTipOf(*t), this, t->rect);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

// Paints in layers: the background and empty cells, then the items with their marks, then the
// selection and cursor frames, and last the labels and the drop place. Later layers lie over
// earlier ones, so the order matters. The item loop skips what is outside the dirty rectangle; the
// rest is clipped by Qt.
void SlotCanvas::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect dirty = event->rect(); // after a panel edit, the current slot's place alone
    const QColor back = kViewBackground;
    p.fillRect(dirty, back);
    const bool pictures = pictures_.Available();
    const QColor empty(40, 34, 28), blockColour(58, 48, 38);
    // Texts readable on what they are drawn on: the outline's word, an item's name.
    const QColor faint(95, 85, 70), faintWord = ReadableOn(faint, empty);
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);

    // Empty body slots show a faint outline of what goes there.
    for (const BodyBox& b : kBodyBoxes) {
        // One pixel is left free on each side, so the background shows between neighbouring boxes
        // as a thin line.
        const QRect box = Cells(b.x, b.y, b.columns, b.rows).adjusted(1, 1, -1, -1);
        p.fillRect(box, empty);
        if (IsEmptyItem(Record(BodySlotOffset(b.slot)))) {
            p.setPen(QPen(faint, 1, Qt::DashLine));
            p.drawRect(box.adjusted(2, 2, -3, -3));
            p.setPen(faintWord);
            p.setFont(small);
            p.drawText(
                box, Qt::AlignCenter | Qt::TextWordWrap,
                SlotLabel({SlotKind::Body, static_cast<int>(b.slot) + 1, BodySlotOffset(b.slot)})
            );
        }
    }
    for (int k = 0; k < kGridCells; ++k) {
        const QRect cell = Cells(k % kGridColumns, kGridTop + k / kGridColumns, 1, 1).adjusted(1, 1, -1, -1);
        p.fillRect(cell, empty);
        if (layout_.strayCell[static_cast<std::size_t>(k)])
            p.fillRect(cell, QBrush(QColor(200, 60, 60), Qt::BDiagPattern));
    }
    for (int n = 0; n < kBeltSlots; ++n)
        p.fillRect(Cells(1 + n, kBeltTop, 1, 1).adjusted(1, 1, -1, -1), empty);

    for (const Target& t : targets_) {
        if (!t.rect.intersects(dirty)) continue;
        const auto record = Record(t.slot.offset);
        const QColor quality = QualityColour(ReadField(record, Field::Format));
        if (t.listed) {
            p.setFont(font());
            p.setPen(ReadableOn(quality, back));
            QString line =
                CharacterView::tr("%1  (inventory %2)").arg(NameOf(t.slot), QString::number(t.slot.number));
            if (IsOldGhost(image_, t.slot.number)) line += OldGhostMark();
            p.drawText(t.rect.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, line);
            continue;
        }
        // With no name there is nothing to draw here, and the empty box or the dashed outline
        // painted earlier stays in view.
        if (NameOf(t.slot).isEmpty()) continue;
        const auto picture =
            pictures ? pictures_.Picture(static_cast<int>(ReadField(record, Field::Graphic))) : std::nullopt;
        if (picture && !picture->image.isNull()) {
            // Whole-number scaling, nearest neighbour: the pixel art stays sharp.
            const QSize size = picture->image.size();
            // The largest whole factor that fits both ways. A picture of 28 by 28 in a place of 56
            // by 84 gives the smaller of 2 and 3, so it is drawn at 56 by 56. For a picture larger
            // than its place the division gives 0; the factor is then held at 1 and the clip below
            // cuts the overhang.
            const int scale = std::max(
                1,
                std::min(
                    t.rect.width() / std::max(1, size.width()), t.rect.height() / std::max(1, size.height())
                )
            );
            const QSize drawn = size * scale;
            const QRect into(t.rect.center() - QPoint(drawn.width() / 2, drawn.height() / 2), drawn);
            p.save();
            p.setClipRect(t.rect);
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            p.drawImage(into, picture->image);
            p.restore();
        } else {
            // One block over all the item's cells, its name set in it.
            const QRect block = t.rect.adjusted(2, 2, -3, -3);
            p.fillRect(block, blockColour);
            p.setPen(QPen(quality.darker(130), 1));
            p.drawRect(block);
            p.setFont(small);
            p.setPen(ReadableOn(quality, blockColour));
            const QFontMetrics metrics(small);
            const QRect room = block.adjusted(3, 2, -3, -2);
            const int maxLines = std::max(1, room.height() / metrics.lineSpacing());
            // Wrapping depends on the width, the number of lines and the name, so all three form
            // the key: a name in a room 50 wide with 3 lines is stored under "50:3:" followed by
            // the name.
            const QString key = QStringLiteral("%1:%2:").arg(room.width()).arg(maxLines) + NameOf(t.slot);
            auto known = wrapped_.constFind(key);
            if (known == wrapped_.constEnd())
                known = wrapped_.insert(key, WrapElided(NameOf(t.slot), metrics, room.width(), maxLines));
            const QStringList& lines = *known;
            p.drawText(room, Qt::AlignCenter, lines.join(QLatin1Char('\n')));
        }
        if (!t.conflict.isEmpty()) {
            p.setPen(QPen(QColor(230, 70, 70), 2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(t.rect.adjusted(2, 2, -3, -3));
        }
        // Items the game could not have made: a corner, red for errors, amber for warnings.
        if (const auto worst = CheckOf(t.slot.offset).worst; worst && *worst != Severity::Note) {
            // A quarter of the item's width, but never under 8 pixels, so that the mark can still
            // be seen on small cells: a place 56 wide gets 14.
            const int side = std::max(8, t.rect.width() / 4);
            const QPoint corner = t.rect.topRight() + QPoint(-1, 1);
            const QPolygon flag({corner, corner - QPoint(side, 0), corner + QPoint(0, side)});
            // Saved and restored so that the missing pen and the filled brush do not carry over to
            // whatever is drawn next.
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(SeverityColour(*worst));
            p.drawPolygon(flag);
            p.restore();
        }
    }
    // The selected slot in the highlight colour; the keyboard cursor dotted, in another.
    for (const Target& t : targets_) {
        // The frames have a pass of their own after all the items, so no neighbouring item drawn
        // later can cover them.
        if (current_ && t.slot == *current_) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 3));
            p.setBrush(Qt::NoBrush);
            p.drawRect(t.rect.adjusted(1, 1, -2, -2));
        }
        if (cursor_ && t.slot == *cursor_ && hasFocus()) {
            p.setPen(QPen(QColor(255, 220, 90), 2, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            // Set further in than the selection frame, so that both can be seen when the cursor is
            // on the selected slot.
            p.drawRect(t.rect.adjusted(4, 4, -5, -5));
        }
    }
    p.setPen(QColor(150, 140, 120));
    p.setFont(font());
    // The rectangle starts half a cell above the grid and loses its lower half, so the text stands
    // directly on the grid's top edge.
    p.drawText(
        Cells(0, kGridTop - 0.5, 10, 1).adjusted(0, 0, 0, -cell_ / 2), Qt::AlignLeft | Qt::AlignBottom,
        CharacterView::tr("Inventory")
    );
    p.drawText(Cells(0, kBeltTop, 1, 1), Qt::AlignCenter, CharacterView::tr("Belt"));

    // While the game's archive is read, the blocks say so; the pictures follow when it answers.
    if (pictures_.Reading())
        p.drawText(
            Cells(0, kGridTop - 0.5, kGridColumns, 1).adjusted(0, 0, 0, -cell_ / 2),
            Qt::AlignRight | Qt::AlignBottom, ReadingPicturesText()
        );
    // Where an item dragged from the library would go.
    if (dropPlace_) {
        p.setPen(QPen(QColor(255, 220, 90), 3));
        // Mostly transparent, so the items under the marked place can still be seen.
        p.setBrush(QColor(255, 220, 90, 40));
        p.drawRect(dropPlace_->rect.adjusted(1, 1, -2, -2));
    }
}

void SlotCanvas::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    pressedAt_ = event->position().toPoint();
    if (const Target* t = TargetAt(event->position().toPoint())) {
        // The cursor follows the click before the choice is announced, so arrow keys go on from
        // the clicked slot.
        cursor_ = t->slot;
        update();
        Choose(t->slot);
    }
}

void SlotCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !pressedAt_ ||
        (event->position().toPoint() - *pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    // Looks up the slot where the button went down, not where the pointer is now: by the time the
    // drag distance is reached, the pointer may be over a neighbour.
    const Target* t = TargetAt(*pressedAt_);
    // Cleared before the drag starts, and also when there is nothing to drag, so one press leads
    // to one attempt at most.
    pressedAt_.reset();
    if (!t || IsEmptyItem(Record(t->slot.offset))) return;
    DraggedItem item{DraggedItem::From::Character, {}, {}, t->slot};
    // Read through Record, so dragging the selected item carries the panel's edits as they stand.
    const auto record = Record(t->slot.offset);
    std::copy(record.begin(), record.end(), item.record.begin());
    DragItem(*this, item);
}

void SlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
    pressedAt_.reset();
    QWidget::mouseReleaseEvent(event);
}

void SlotCanvas::dragEnterEvent(QDragEnterEvent* event) {
    const auto item = DraggedItemOf(event->mimeData());
    if (!item || item->from != DraggedItem::From::Library) {
        event->ignore();
        return;
    }
    DragOver(event);
    // A widget that refuses a drag as it enters is sent none of its moves: a drag that came in over
    // the space between the slots could then never be let go on one. The canvas takes every item
    // of the library in; each move says whether the place under the pointer takes it.
    event->accept();
}

void SlotCanvas::dragMoveEvent(QDragMoveEvent* event) {
    DragOver(event);
}

void SlotCanvas::dragLeaveEvent(QDragLeaveEvent* event) {
    ShowDropPlace(std::nullopt);
    QWidget::dragLeaveEvent(event);
}

void SlotCanvas::dropEvent(QDropEvent* event) {
    const auto item = DraggedItemOf(event->mimeData());
    // The place is worked out from the drop point itself. The marked place is then cleared whether
    // or not the drop is taken.
    const auto place = DropPlaceAt(event->position().toPoint());
    ShowDropPlace(std::nullopt);
    if (!item || item->from != DraggedItem::From::Library || !place) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The drag is finished before the window asks or changes anything.
    QTimer::singleShot(0, &view_, [view = &view_, item = *item, slot = place->slot] {
        // The item and the slot were captured by value, since the event and its data are gone when
        // this runs. The slot is empty when the drop was on the grid but on no item. With the view
        // as the timer's context, the call is dropped if the view is destroyed first.
        emit view->LibraryItemDropped(item, slot);
    });
}

void SlotCanvas::focusInEvent(QFocusEvent* event) {
    // The cursor frame is drawn only while the canvas has the focus, so gaining or losing it needs
    // a repaint.
    update();
    QWidget::focusInEvent(event);
}

void SlotCanvas::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void SlotCanvas::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        // Only what the user can see is chosen: a cursor scrolled out of sight is shown first.
        if (cursor_ && !BringIntoSight(*cursor_)) Choose(*cursor_);
        return;
    }
    // Unit steps in widget coordinates, where y grows downwards. Any other key gives the null
    // point and is passed on to QWidget.
    const QPoint direction = key == Qt::Key_Right  ? QPoint(1, 0)
                             : key == Qt::Key_Left ? QPoint(-1, 0)
                             : key == Qt::Key_Down ? QPoint(0, 1)
                             : key == Qt::Key_Up   ? QPoint(0, -1)
                                                   : QPoint();
    if (direction.isNull() || targets_.empty()) return QWidget::keyPressEvent(event);
    // Moves the cursor alone; the selection changes only with Enter or Space. With no target
    // further that way the cursor stays put.
    if (const auto next = NearestFrom(cursor_, direction)) {
        cursor_ = *next;
        BringIntoSight(*next);
        update();
    }
}

// An occupied place or a fixed slot wins over the grid beneath it. Anywhere else on the grid the
// whole grid is the place and no slot is named. Outside both there is no place, and the drop is
// refused.
std::optional<SlotCanvas::DropPlace> SlotCanvas::DropPlaceAt(QPoint at) const {
    if (const Target* t = TargetAt(at)) return DropPlace{t->slot, t->rect};
    const QRect grid = Cells(0, kGridTop, kGridColumns, kGridRows);
    if (grid.contains(at)) return DropPlace{std::nullopt, grid};
    return std::nullopt;
}

void SlotCanvas::DragOver(QDragMoveEvent* event) {
    const auto item = DraggedItemOf(event->mimeData());
    const auto place = item && item->from == DraggedItem::From::Library
                           ? DropPlaceAt(event->position().toPoint())
                           : std::nullopt;
    ShowDropPlace(place);
    if (!place) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void SlotCanvas::ShowDropPlace(const std::optional<DropPlace>& place) {
    // Moves come in quick succession during a drag; the canvas is repainted only when the marked
    // place changes.
    if (place == dropPlace_) return;
    dropPlace_ = place;
    update();
}

// Returns true only when it had to scroll. An unknown slot, a missing scroll area and a slot
// already in full view all give false, which keyPressEvent takes as leave to choose the slot at
// once.
bool SlotCanvas::BringIntoSight(const SlotRef& slot) {
    const auto t =
        std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.slot == slot; });
    QScrollArea* scroller = view_.Scroller();
    if (t == targets_.end() || !scroller) return false;
    const QRect inViewport(mapTo(scroller->viewport(), t->rect.topLeft()), t->rect.size());
    if (scroller->viewport()->rect().contains(inViewport)) return false;
    const QPoint centre = t->rect.center();
    // ensureVisible takes a point and margins around it: the centre with half the slot's size,
    // plus 8 pixels, asks for the whole slot and a little of its surroundings.
    scroller->ensureVisible(centre.x(), centre.y(), t->rect.width() / 2 + 8, t->rect.height() / 2 + 8);
    return true;
}

// Turns cell coordinates into pixels, with the 8 pixel margin that SizeAt allows for. With a cell
// of 28, the left ring's x of 2.5 becomes 70 + 8 = 78 and its y of 5 becomes 148.
QRect SlotCanvas::Cells(double x, double y, int columns, int rows) const {
    return QRect(qRound(x * cell_) + 8, qRound(y * cell_) + 8, columns * cell_, rows * cell_);
}

int SlotCanvas::LineHeight() const {
    return fontMetrics().height() + 4;
}

std::span<const std::uint8_t, kItemSize> SlotCanvas::Record(std::size_t offset) const {
    // The current slot is read from the bytes handed to Show, every other one from the image.
    // Names, tips, checks and pictures go through here, so that they agree on an edit in progress.
    if (current_ && current_->offset == offset) return live_;
    return image_.Record(offset);
}

const SlotCanvas::Target* SlotCanvas::TargetAt(QPoint at) const {
    // The last target drawn is the one on top.
    for (auto t = targets_.rbegin(); t != targets_.rend(); ++t)
        if (t->rect.contains(at)) return &*t;
    // A pointer returned from here leads into targets_, so it must not be kept across a call to
    // Lay, which rebuilds that list.
    return nullptr;
}

// Picks the target with the lowest score among those lying in the given direction, measured
// between centres. The caller must make sure that targets_ is not empty, because the first target
// is the answer when the starting slot is missing or no longer laid out.
std::optional<SlotRef> SlotCanvas::NearestFrom(const std::optional<SlotRef>& from, QPoint direction) const {
    const auto at = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) {
        return from && t.slot == *from;
    });
    if (at == targets_.end()) return targets_.front().slot;
    const QPoint origin = at->rect.center();
    std::optional<SlotRef> best;
    long bestScore = std::numeric_limits<long>::max();
    for (const Target& t : targets_) {
        if (&t == &*at) continue;
        const QPoint d = t.rect.center() - origin;
        const long along = d.x() * direction.x() + d.y() * direction.y();
        // Leaves out targets behind the start or exactly level with it.
        if (along <= 0) continue;
        const long across = std::abs(d.x() * direction.y()) + std::abs(d.y() * direction.x());
        // Sideways distance counts double, so the cursor prefers to go straight. Going right, a
        // target 45 away on the same line scores 45 and beats one 30 across and 10 down, which
        // scores 30 + 20 = 50. On a tie the one laid out first wins.
        const long score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = t.slot;
        }
    }
    return best;
}

void SlotCanvas::Choose(const SlotRef& slot) {
    // Kind and number are passed as values. A receiver may therefore call Show, which rebuilds the
    // list that slot may refer into.
    emit view_.SlotChosen(static_cast<int>(slot.kind), slot.number);
}

std::optional<Footprint> SlotCanvas::PictureFootprint(int record, bool pictures) {
    if (!pictures) return std::nullopt;
    const auto picture =
        pictures_.Picture(static_cast<int>(ReadField(Record(InventoryOffset(record)), Field::Graphic)));
    // The library's bitmaps all have one size: only the game's own pictures tell their cells.
    if (!picture || !picture->centred) return std::nullopt;
    // Whole cells only, any remainder being dropped, and at least one each way, so a very small
    // picture still takes up a cell.
    return Footprint{
        std::max(1, picture->image.width() / kGamePixelsPerCell),
        std::max(1, picture->image.height() / kGamePixelsPerCell)};
}

// Rebuilds everything drawn or described from the image and the live record. The order counts:
// names need the finished targets, and the descriptions need names, placement findings and layout.
// The size is set last, as it depends on how many items were left without a place.
void SlotCanvas::Lay() {
    targets_.clear();
    for (const BodyBox& b : kBodyBoxes)
        targets_.push_back(
            {{SlotKind::Body, static_cast<int>(b.slot) + 1, BodySlotOffset(b.slot)},
             Cells(b.x, b.y, b.columns, b.rows),
             false,
             {}}
        );
    placements_.clear();
    for (SlotFindings& placed : CheckPlacements(image_))
        placements_.emplace(placed.slot.offset, std::move(placed.findings));
    const bool pictures = pictures_.Available(); // a look at the folders: once a layout
    layout_ =
        LayOutInventory(image_, [this, pictures](int record) { return PictureFootprint(record, pictures); });
    for (const GridPlacement& g : layout_.placed) {
        // The placement's row is the item's bottom row, and the item reaches upwards from it. Row
        // 3 with 3 rows starts at 1 and covers 1 to 3. Row 0 with 2 rows would start at -1, so it
        // is cut to row 0 and drawn one cell high.
        const int top = std::max(0, g.row - g.footprint.rows + 1);
        // Cut at the grid's right edge in the same way.
        const int columns = std::min(g.footprint.columns, kGridColumns - g.column);
        targets_.push_back(
            {{SlotKind::Inventory, g.record, InventoryOffset(g.record)},
             Cells(g.column, kGridTop + top, columns, g.row - top + 1),
             false,
             Worded(g.conflict)}
        );
    }
    for (int n = 1; n <= kBeltSlots; ++n)
        targets_.push_back({{SlotKind::Belt, n, BeltOffset(n)}, Cells(n, kBeltTop, 1, 1), false, {}});
    // The list starts at the height that SizeAt reckons with; a change to one must be made in the
    // other, or the last lines fall outside the widget.
    int y = qRound(kListTop * cell_) + 8;
    for (int record : layout_.unplaced) {
        targets_.push_back(
            {{SlotKind::Inventory, record, InventoryOffset(record)},
             QRect(8, y, 10 * cell_, LineHeight()),
             true,
             {}}
        );
        y += LineHeight();
    }
    names_.clear();
    for (const Target& t : targets_)
        names_.insert(
            t.slot.offset, FromCp1252(ItemNameText(NameBytes(Record(t.slot.offset), Field::FinalItemName)))
        );
    DescribeTargets();
    if (size() != sizeHint()) {
        // The canvas sets its own size to the hint, which changes with the cell size and the
        // number of listed items.
        resize(sizeHint());
        updateGeometry();
    }
}

// The tip as plain text, for screen readers. It is kept for each slot, because Lay asks for all of
// them on every call to Show; a null text marks an entry not made yet.
QString SlotCanvas::Description(const Target& t) {
    const auto record = Record(t.slot.offset);
    Described& known = descriptions_[t.slot.offset];
    if (known.text.isNull() || known.conflict != t.conflict ||
        !std::equal(record.begin(), record.end(), known.record.begin())) {
        static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
        std::copy(record.begin(), record.end(), known.record.begin());
        known.conflict = t.conflict;
        // Line breaks are replaced first, since the pattern that strips the tags would take them
        // out too and run the lines together.
        known.text = ToolTipOf(t).replace(QStringLiteral("<br>"), QStringLiteral("\n")).remove(tags);
    }
    return known.text;
}

// Sets only what differs, because Lay runs after every edit and Qt reports changes of accessible
// names and geometry to assistive tools.
void SlotCanvas::Describe(
    QWidget* child, const QString& object, const QString& name, const QString& description, const QRect& place
) {
    if (child->objectName() != object) child->setObjectName(object);
    if (child->accessibleName() != name) child->setAccessibleName(name);
    if (child->accessibleDescription() != description) child->setAccessibleDescription(description);
    if (child->geometry() != place) child->setGeometry(place);
    if (child->isHidden()) child->show();
}

// Gives each slot a child widget that paints nothing but carries a name, a description and a
// place. The children are used again in order from one layout to the next, so a given child may
// stand for another slot afterwards. They belong to the canvas, which deletes them.
void SlotCanvas::DescribeTargets() {
    std::size_t used = 0;
    for (const Target& t : targets_) {
        if (used == described_.size()) {
            auto* child = new QWidget(this);
            // The children lie over the slots, so they must let clicks, drags and tooltips through
            // to the canvas, and must not take the keyboard focus from it.
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
            child->setFocusPolicy(Qt::NoFocus);
            described_.push_back(child);
        }
        const QString name = NameOf(t.slot);
        Describe(
            described_[used++], QStringLiteral("slot:") + QString::fromStdString(SlotName(t.slot)),
            SlotLabel(t.slot) + QStringLiteral(": ") + (name.isEmpty() ? QStringLiteral("empty") : name),
            Description(t), t.rect
        );
    }
    // The grid's free cells are named too.
    for (int k = 0; k < kGridCells; ++k) {
        // A value of 0 marks a cell that no item covers; covered cells are already described by
        // their item's target.
        if (layout_.coveredBy[static_cast<std::size_t>(k)] != 0) continue;
        if (used == described_.size()) {
            auto* child = new QWidget(this);
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
            child->setFocusPolicy(Qt::NoFocus);
            described_.push_back(child);
        }
        Describe(
            described_[used++], QStringLiteral("cell:%1").arg(k + 1),
            CharacterView::tr("Inventory %1: empty").arg(k + 1), QString(),
            Cells(k % kGridColumns, kGridTop + k / kGridColumns, 1, 1)
        );
    }
    // Children left over from a fuller layout are hidden and kept for a later one, and Describe
    // shows them again.
    for (; used < described_.size(); ++used)
        if (!described_[used]->isHidden()) described_[used]->hide();
}

} // namespace qm
