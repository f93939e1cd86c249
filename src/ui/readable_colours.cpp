// Contrast by relative luminance, each sRGB channel linearised first.
#include "ui/readable_colours.h"

#include <cmath>

namespace qm {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor SeverityColour(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return {230, 50, 50};
    case Severity::Warning:
        return {240, 170, 30};
    case Severity::Note:
        break;
    }
    return {160, 160, 160};
}

QColor ReadableOn(const QColor& text, const QColor& background, double least) {
    if (ContrastRatio(text, background) >= least) return text;
    // Towards white on a dark background, towards black on a light one, in small steps of the
    // mix, so that the hue stays as far as it can.
    const bool darkBackground = Luminance(background) < 0.18;
    const QColor end = darkBackground ? QColor(Qt::white) : QColor(Qt::black);
    QColor mixed = text;
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        mixed = QColor::fromRgbF(
            static_cast<float>(text.redF() + (end.redF() - text.redF()) * t),
            static_cast<float>(text.greenF() + (end.greenF() - text.greenF()) * t),
            static_cast<float>(text.blueF() + (end.blueF() - text.blueF()) * t)
        );
        if (ContrastRatio(mixed, background) >= least) return mixed;
    }
    return end;
}

QColor QualityColour(std::int64_t format) {
    if (format == 1) return QColor(105, 105, 255);
    if (format == 2) return QColor(199, 179, 119);
    return QColor(235, 235, 235);
}

} // namespace qm
