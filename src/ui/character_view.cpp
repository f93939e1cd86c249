// The character view.
#include "ui/character_view.h"
#include "ui/slot_canvas.h"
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

CharacterView::CharacterView(const CharacterImage& image, PictureSource& pictures, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("CharacterView"));
    setWindowTitle(tr("Character View"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("CharacterScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    // Room the drawing does not fill is of its own dark colour.
    QPalette dark = scroller_->palette();
    dark.setColor(QPalette::Window, kViewBackground);
    scroller_->setPalette(dark);
    scroller_->setAutoFillBackground(true);
    canvas_ = new SlotCanvas(image, pictures, *this);
    scroller_->setWidget(canvas_);
    scroller_->setWidgetResizable(false);
    scroller_->setMinimumWidth(
        canvas_->SizeAt(kMinCell).width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent)
    );
    scroller_->installEventFilter(this);
    column->addWidget(scroller_, 1);
    // The summary keeps room for six lines; what a taller view has to spare goes to the drawing.
    summary_ = new QPlainTextEdit(this);
    summary_->setObjectName(QStringLiteral("ItemSummary"));
    summary_->setReadOnly(true);
    summary_->setMinimumHeight(fontMetrics().lineSpacing() * 4 + 8);
    summary_->setMaximumHeight(fontMetrics().lineSpacing() * 6 + 8);
    column->addWidget(summary_, 0);
    setFocusProxy(canvas_);
}

QSize CharacterView::sizeHint() const {
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize full = canvas_->SizeAt(kCell);
    // Some room to spare: a dock's frame and separator take a few pixels of what it is given.
    return QSize(
        full.width() + scrollBar + 16, full.height() + summary_->maximumHeight() + layout()->spacing() + 16
    );
}

QSize CharacterView::minimumSizeHint() const {
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize least = canvas_->SizeAt(kMinCell);
    return QSize(least.width() + scrollBar + 4, least.height() / 2);
}

int CharacterView::CellSize() const {
    return canvas_->Cell();
}

bool CharacterView::eventFilter(QObject* watched, QEvent* event) {
    // The cells follow the room the scroller has; a scroll bar, when one is needed, takes its
    // width from the room first, so that its coming never changes the cells' size.
    if (watched == scroller_ && event->type() == QEvent::Resize) {
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        canvas_->FitInto(scroller_->size() - QSize(scrollBar, 0));
    }
    return QWidget::eventFilter(watched, event);
}

void CharacterView::ShowImage(const SlotRef& current, const ItemBytes& live) {
    canvas_->Show(current, live);
}

void CharacterView::PicturesChanged() {
    canvas_->ForgetDrawn();
}

void CharacterView::ShowSummary(const std::vector<Message>& lines) {
    QStringList text;
    for (const Message& line : lines) text << Worded(line);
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

std::optional<SlotRef> CharacterView::Selected() const {
    return canvas_->Selected();
}

std::optional<SlotRef> CharacterView::Cursor() const {
    return canvas_->Cursor();
}

QString CharacterView::ToolTipOf(const SlotRef& slot) const {
    for (const auto& t : canvas_->Targets())
        if (t.slot == slot) return canvas_->ToolTipOf(t);
    return {};
}

} // namespace qm
