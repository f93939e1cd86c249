// The item picture.
#include "ui/picture_box.h"

#include "ui/picture_store.h"

#include <QComboBox>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace qm {

namespace {
const QString kNeedLibrary = QStringLiteral("You Need PXBMP.DLL for graphics");
// Centred on each line, broken between words, from the top.
constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
} // namespace

PictureBox::PictureBox(PictureStore& store, const QComboBox& graphic, QWidget* parent)
    : QWidget(parent), store_(store), graphic_(graphic) {
    setObjectName(QStringLiteral("PaintBox1"));
    setFixedSize(kWidth, kHeight);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);
}

QString PictureBox::Notice() const {
    if (!store_.EnsurePictureLibrary()) return kNeedLibrary;
    if (store_.Picture(static_cast<std::uint32_t>(graphic_.currentIndex() + kIdentifierBase))) return {};
    return QStringLiteral("Graphic for:\r") + graphic_.currentText() + QStringLiteral("\rNot Available");
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintBox1Paint(painter);
}

void PictureBox::PaintBox1Paint(QPainter& painter) {
    // Cleared first, so that a picture never shows through a later notice.
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (!store_.EnsurePictureLibrary()) {
        DrawPictureText(painter, kNeedLibrary);
        return;
    }
    const int identifier = graphic_.currentIndex() + kIdentifierBase;
    if (identifier >= 0) {
        if (const auto picture = store_.Picture(static_cast<std::uint32_t>(identifier))) {
            painter.drawImage(QPoint(0, 0), *picture); // at its own size; the box cuts what is larger
            return;
        }
    }
    DrawPictureText(painter, QStringLiteral("Graphic for:\r") + graphic_.currentText() + QStringLiteral("\rNot Available"));
}

void PictureBox::DrawPictureText(QPainter& painter, const QString& text) {
    QString lines = text;
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Words are never broken; where the platform's stand-in for Arial is wider than Arial,
    // the font steps down until every word, and the whole notice, fits the box.
    QFont fitted = font();
    const QStringList words = lines.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    while (fitted.pixelSize() > 8) {
        const QFontMetrics metrics(fitted);
        const bool fits =
            std::all_of(words.begin(), words.end(), [&](const QString& w) { return metrics.horizontalAdvance(w) <= width(); }) &&
            metrics.boundingRect(rect(), kTextFlags, lines).height() <= height();
        if (fits) break;
        fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    painter.setFont(fitted);
    painter.setPen(Qt::red);
    painter.drawText(rect(), kTextFlags, lines);
}

} // namespace qm
