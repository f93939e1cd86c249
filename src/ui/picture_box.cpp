// The item picture.
#include "ui/picture_box.h"

#include "ui/picture_source.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QToolTip>

#include <algorithm>

namespace qm {

namespace {
// Centred on each line, broken between words, from the top.
constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
} // namespace

PictureBox::PictureBox(PictureSource& store, const QComboBox& graphic, QWidget* parent)
    : QWidget(parent), store_(store), graphic_(graphic) {
    setObjectName(QStringLiteral("PaintBox1"));
    setFixedSize(kWidth, kHeight);
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    QFont font(QStringLiteral("Arial"));
#else
    // Arial is rarely installed here, and finding a stand-in for it is slow: use the window's own
    // sans-serif face, whose family the window has already looked up.
    QFont font = this->font();
#endif
    font.setPixelSize(13);
    font.setBold(true);
    // Notices are drawn scaled to fit: unhinted glyphs grow and shrink exactly as their measures do.
    font.setHintingPreference(QFont::PreferNoHinting);
    setFont(font);
}

QString PictureBox::NoSourceNotice(const PictureSource::Absence& absence) {
    if (absence.reading) return ReadingPicturesText();
    // A file that was found but cannot be used is named, with why; the full account, with its
    // folder, is the box's tooltip.
    if (absence.problem) return absence.problem->Brief();
    return tr("You Need PXBMP.DLL for graphics");
}

QString PictureBox::NoPicturesHint(const PictureSource::Absence& absence, bool withFolder) {
    if (absence.reading) return {};
    const QString hint = tr("No item pictures: choose the game's folder with View, Game Data Folder...");
    if (!absence.problem) return hint;
    return withFolder ? hint + QLatin1Char('\n') + absence.problem->Full()
                      : tr("%1 — %2").arg(hint, absence.problem->Brief());
}

bool PictureBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto absence = store_.Unavailable();
        const QString tip = absence ? NoPicturesHint(*absence, true) : QString();
        if (!tip.isEmpty())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

QString PictureBox::NotAvailableText() const {
    return tr("Graphic for:\r%1\rNot Available").arg(graphic_.currentText());
}

QString PictureBox::Notice() const {

    if (const auto absence = store_.Unavailable()) return NoSourceNotice(*absence);
    if (store_.Picture(graphic_.currentIndex() - 1)) return {};
    return NotAvailableText();
}

void PictureBox::Refresh() {
    const auto absence = store_.Unavailable();
    const QString shown =
        absence ? NoSourceNotice(*absence) : QStringLiteral("picture %1").arg(graphic_.currentIndex());
    if (shown == shown_) return;
    shown_ = shown;
    update();
    // The status bar's word follows: pictures came, went, or are missing for another reason.
    if (absence || absent_) {
        absent_ = absence.has_value();
        emit AbsenceChanged();
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressedAt_ = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !pressedAt_ || !dragSource_ ||
        (event->position().toPoint() - *pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    pressedAt_.reset();
    if (const auto item = dragSource_()) DragItem(*this, *item);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPicture(painter);
}

void PictureBox::PaintPicture(QPainter& painter) {
    // Cleared first, so that a picture never shows through a later notice.
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (const auto absence = store_.Unavailable()) {
        DrawPictureText(painter, NoSourceNotice(*absence));
        return;
    }
    // The list's entry 0 is "UNKNOWN"; entry n shows picture code n - 1.
    if (const auto picture = store_.Picture(graphic_.currentIndex() - 1)) {
        // At its own size; the box cuts what is larger.
        const QSize size = picture->image.size();
        const QPoint corner = picture->centred
                                  ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2)
                                  : QPoint(0, 0);
        painter.drawImage(corner, picture->image);
        return;
    }
    DrawPictureText(painter, NotAvailableText());
}

double PictureBox::FittedScale(const QString& lines) const {
    if (const auto cached = fitted_.find(lines); cached != fitted_.end()) return cached.value();
    // Words are never broken; where the platform's stand-in for Arial is wider than Arial, the
    // notice is drawn smaller until every word, and the whole notice, fits the box. It is scaled
    // rather than set in a smaller font, so that no second font has to be loaded for it.
    const QFontMetricsF metrics(font());
    double widest = 1;
    for (const QString& w : lines.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(w));
    const double smallest = 8.0 / std::max(8, font().pixelSize());
    // A pixel is left free at each side, so that the ink of the widest word stays inside the box.
    double scale = std::clamp((width() - 2) / widest, smallest, 1.0);
    // A smaller scale gives wider lines and so fewer of them: a few steps settle it.
    for (int step = 0; step < 8; ++step) {
        const QRectF room(0, 0, width() / scale, 1e6);
        const double tall = std::max(1.0, metrics.boundingRect(room, kTextFlags, lines).height());
        if (tall * scale <= height() || scale <= smallest) break;
        scale = std::max(smallest, height() / tall);
    }
    fitted_.insert(lines, scale);
    return scale;
}

void PictureBox::DrawPictureText(QPainter& painter, const QString& text) {
    const qreal ratio = devicePixelRatioF();
    const QColor background = palette().color(QPalette::Button);
    if (text != drawnNotice_ || drawnNoticePixmap_.devicePixelRatio() != ratio ||
        drawnNoticePixmap_.deviceIndependentSize() != QSizeF(size()) ||
        drawnNoticeBackground_ != background) {
        QString lines = text;
        lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const double scale = FittedScale(lines);
        drawnNoticePixmap_ = QPixmap(size() * ratio);
        drawnNoticePixmap_.setDevicePixelRatio(ratio);
        drawnNoticePixmap_.fill(background); // opaque, so the text is drawn as on the box itself
        QPainter notice(&drawnNoticePixmap_);
        notice.setFont(font());
        notice.scale(scale, scale);
        notice.setPen(Qt::red);
        notice.drawText(QRectF(0, 0, width() / scale, height() / scale), kTextFlags, lines);
        drawnNotice_ = text;
        drawnNoticeBackground_ = background;
    }
    painter.drawPixmap(0, 0, drawnNoticePixmap_);
}

} // namespace qm
