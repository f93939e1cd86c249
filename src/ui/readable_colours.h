// Text colours that can be read: a contrast of at least 4.5 to 1 against their background, as
// the accessibility guidelines ask of ordinary text.
#pragma once

#include "items/item_check.h"

#include <QColor>

namespace qm {

inline constexpr double kReadableContrast = 4.5;

// The contrast of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour itself where it can be read on background; else the same hue made lighter on a dark
// background or darker on a light one, just until it can.
QColor ReadableOn(const QColor& text, const QColor& background, double least = kReadableContrast);

// The colour of a finding of each severity, wherever findings are shown: red errors, amber
// warnings, grey notes. Text in it goes through ReadableOn for its background.
QColor SeverityColour(Severity severity);

// The colours the game gives names by quality (Format): white, blue for magic, gold for unique.
QColor QualityColour(std::int64_t format);

} // namespace qm
