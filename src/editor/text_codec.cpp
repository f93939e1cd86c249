// Windows-1252 <-> QString through the core's code page table.
#include "editor/text_codec.h"

#include "model/cp1252.h"

#include <QList>

namespace qm {

QString FromCp1252(std::string_view bytes) {
    // Every character of the code page lies in the Basic Multilingual Plane: one UTF-16 unit each.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes)
        *out++ = QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(c))));
    return text;
}

std::string ToCp1252(const QString& text) {
    const QList<uint> ucs4 = text.toUcs4();
    std::u32string code_points(ucs4.begin(), ucs4.end());
    return EncodeCp1252(code_points);
}

} // namespace qm
