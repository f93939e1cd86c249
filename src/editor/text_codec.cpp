// Windows-1252 <-> QString through the core's code page table.
#include "editor/text_codec.h"

#include "model/cp1252.h"

#include <QList>

namespace qm {

QString FromCp1252(std::string_view bytes) {
    const std::u32string text = DecodeCp1252(bytes);
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToCp1252(const QString& text) {
    const QList<uint> ucs4 = text.toUcs4();
    std::u32string code_points(ucs4.begin(), ucs4.end());
    return EncodeCp1252(code_points);
}

} // namespace qm
