// The findings line and its list.
#include "ui/findings_line.h"

#include "ui/readable_colours.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qm {

namespace {

// One line of text whose size never depends on its text: a new text is no reason to measure it,
// nor to lay the panel out again.
class OneLineLabel : public QLabel {
public:
    explicit OneLineLabel(QWidget* parent) : QLabel(parent) {}
    QSize sizeHint() const override { return {0, fontMetrics().height() + 2}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// The list shows this many findings at once and scrolls for the rest.
constexpr int kRowsShown = 8;

} // namespace

FindingsLine::FindingsLine(QWidget* parent) : QWidget(parent) {
    line_ = new OneLineLabel(this);
    line_->setObjectName(QStringLiteral("CheckFindings"));
    line_->setTextFormat(Qt::PlainText);
    line_->setWordWrap(false);
    line_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    const int height = line_->fontMetrics().height() + 2;

    listButton_ = new QToolButton(this);
    listButton_->setObjectName(QStringLiteral("AllFindings"));
    listButton_->setText(tr("All findings..."));
    listButton_->setToolTip(tr("Every finding of the check; choose one to go to its field"));

    listButton_->setAutoRaise(true);
    listButton_->setFixedHeight(height);
    listButton_->setEnabled(false);
    connect(listButton_, &QToolButton::clicked, this, &FindingsLine::OpenList);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(line_, 1);
    row->addWidget(listButton_);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(height);
}

void FindingsLine::Show(
    const QString& line, const QColor& colour, const QString& tip, int count,
    std::function<QList<Entry>()> entries
) {
    // Each part is set only when it changes.
    if (line_->palette().color(QPalette::WindowText) != colour) {
        QPalette colours = line_->palette();
        colours.setColor(QPalette::WindowText, colour);
        line_->setPalette(colours);
    }
    full_ = line;
    Elide();
    if (line_->toolTip() != tip) line_->setToolTip(tip);
    count_ = count;
    entries_ = std::move(entries);
    listButton_->setEnabled(count_ > 0 && entries_);
    if (popup_ && popup_->isVisible()) popup_->hide(); // it showed another item's findings
}

void FindingsLine::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Elide();
}

void FindingsLine::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Elide();
}

// The line cut to the label's width, each text measured once for each width; whole while the
// line is not shown, having no width of its own yet.
void FindingsLine::Elide() {
    const int room = isVisible() ? line_->width() : QWIDGETSIZE_MAX;
    if (room != elidedRoom_) {
        elided_.clear();
        elidedRoom_ = room;
    }
    auto elided = elided_.find(full_);
    if (elided == elided_.end()) {
        if (elided_.size() > 512) elided_.clear();
        elided = elided_.insert(
            full_, full_.isEmpty() || room == QWIDGETSIZE_MAX
                       ? full_
                       : line_->fontMetrics().elidedText(full_, Qt::ElideRight, room)
        );
    }
    if (line_->text() != *elided) line_->setText(*elided);
}

void FindingsLine::OpenList() {
    if (count_ <= 0 || !entries_) return;
    const QList<Entry> entries = entries_();
    if (entries.isEmpty()) return;
    if (!popup_) {
        popup_ = new QFrame(this, Qt::Popup);
        popup_->setObjectName(QStringLiteral("FindingsList"));
        popup_->setFrameShape(QFrame::StyledPanel);
        list_ = new QListWidget(popup_);
        list_->setFrameShape(QFrame::NoFrame);
        list_->setTextElideMode(Qt::ElideNone);
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        auto* layout = new QVBoxLayout(popup_);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->addWidget(list_);
        // A click or Return goes to the finding's field; Escape closes the list, as a popup does.
        connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            Choose(list_->row(item));
        });
        connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
            Choose(list_->row(item));
        });
    }
    list_->clear();
    const QColor background = list_->palette().color(QPalette::Base);
    for (const Entry& entry : entries) {
        auto* item = new QListWidgetItem(entry.text, list_);
        item->setForeground(ReadableOn(entry.colour, background));
        item->setToolTip(entry.text);
    }
    list_->setCurrentRow(0);

    // As wide as the line (wider where a finding needs it, up to the screen), as tall as its
    // findings up to kRowsShown, below the line or above it where the screen ends.
    const QRect screen =
        (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const int rowHeight = std::max(list_->sizeHintForRow(0), 1);
    const int rows = std::min<int>(entries.size(), kRowsShown);
    const int margins = 2 * (popup_->frameWidth() + popup_->layout()->contentsMargins().left());
    const int bar = entries.size() > kRowsShown ? list_->verticalScrollBar()->sizeHint().width() : 0;
    const int wanted = list_->sizeHintForColumn(0) + bar + margins + 4;
    const int width = std::min(std::max(this->width(), wanted), screen.width());
    int height = rows * rowHeight + margins;
    if (wanted > width) height += list_->horizontalScrollBar()->sizeHint().height();
    height = std::min(height, screen.height());
    QPoint at = mapToGlobal(QPoint(0, this->height()));
    if (at.y() + height > screen.bottom() + 1) at.setY(mapToGlobal(QPoint(0, 0)).y() - height);
    at.setX(std::clamp(at.x(), screen.left(), screen.right() + 1 - width));
    at.setY(std::clamp(at.y(), screen.top(), screen.bottom() + 1 - height));
    popup_->setGeometry(QRect(at, QSize(width, height)));
    popup_->show();
    list_->setFocus(Qt::PopupFocusReason);
}

void FindingsLine::Choose(int row) {
    popup_->hide();
    if (row >= 0 && row < list_->count()) emit FindingChosen(row);
}

} // namespace qm
