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
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    QFont font(QStringLiteral("Arial"));
#else
    // Arial is rarely installed here, and finding a stand-in for it is slow: use the platform's
    // own sans-serif.
    QFont font = this->font();
    font.setStyleHint(QFont::SansSerif);
#endif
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
    DrawPictureText(
        painter, QStringLiteral("Graphic for:\r") + graphic_.currentText() + QStringLiteral("\rNot Available")
    );
}

QFont PictureBox::FittedFont(const QString& lines) const {
    if (const auto cached = fitted_.find(lines); cached != fitted_.end()) return cached.value();
    // Words are never broken; where the platform's stand-in for Arial is wider than Arial, the
    // font steps down until every word, and the whole notice, fits the box. One measurement at
    // the box's own size gives the estimate; each further size costs a font load, so few are tried.
    const QStringList words = lines.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const auto fits = [&](const QFont& f, double* shrink) {
        const QFontMetrics metrics(f);
        int widest = 1;
        for (const QString& w : words) widest = std::max(widest, metrics.horizontalAdvance(w));
        const int tall = std::max(1, metrics.boundingRect(rect(), kTextFlags, lines).height());
        if (shrink) *shrink = std::min(double(width()) / widest, double(height()) / tall);
        return widest <= width() && tall <= height();
    };
    QFont font = this->font();
    double shrink = 1.0;
    if (!fits(font, &shrink)) {
        font.setPixelSize(std::max(8, static_cast<int>(font.pixelSize() * shrink)));
        while (font.pixelSize() > 8 && !fits(font, nullptr)) font.setPixelSize(font.pixelSize() - 1);
    }
    fitted_.insert(lines, font);
    return font;
}

void PictureBox::DrawPictureText(QPainter& painter, const QString& text) {
    QString lines = text;
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    painter.setFont(FittedFont(lines));
    painter.setPen(Qt::red);
    painter.drawText(rect(), kTextFlags, lines);
}

} // namespace qm
