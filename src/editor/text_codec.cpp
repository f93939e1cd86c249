// Windows-1252 <-> QString through the core's code page table.
#include "editor/text_codec.h"

#include "editor/item_panel.h"
#include "model/cp1252.h"
#include "words/message_words.h"

#include <QCoreApplication>

#include <QList>

namespace qm {

// Moves text between the core's Windows-1252 bytes and Qt strings, and words the core's messages
// in the user's language. Worded is recursive: a message may hold others as arguments, and each is
// worded before it is joined, listed or set into a template. Translations come from Qt's "Panel"
// and "Message" contexts, while plain values are only decoded.
QString FromCp1252(std::string_view bytes) {
    // Every character of the code page lies in the Basic Multilingual Plane: one UTF-16 unit each.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes)
        *out++ = QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(c))));
    return text;
}

std::string ToCp1252(const QString& text) {
    // Going through UCS-4 joins surrogate pairs, so a character outside the Basic Multilingual
    // Plane counts as one code point and not two.
    const QList<uint> ucs4 = text.toUcs4();
    std::u32string code_points(ucs4.begin(), ucs4.end());
    return EncodeCp1252(code_points);
}

QString PanelWords(std::string_view english) {
    // The tables' texts are literals: their views end where the literal does.
    return QCoreApplication::translate("Panel", std::string(english).c_str());
}

QString Worded(const Message& message) {

    // These ids are built from the message's own text or arguments; the rest leave the switch and
    // are worded from a template.
    switch (message.id) {
    case MessageId::None:
        return {};
    case MessageId::Value:
        return FromCp1252(message.text);
    case MessageId::FieldName:
        return Worded(PanelLabelOfField(message.text));
    case MessageId::Label: {
        // The text is translated with its colon and cut afterwards, because cutting first would
        // look up a different source text. "Name:" ends up as "Name".
        QString label = PanelWords(message.text);
        while (label.endsWith(QLatin1Char(':'))) label.chop(1);
        return label.trimmed();
    }

    case MessageId::List: {
        QStringList parts;
        for (const Message& part : message.args) parts << Worded(part);
        return parts.join(QStringLiteral(", "));
    }
    case MessageId::Joined: {
        QString joined;
        for (const Message& part : message.args) joined += Worded(part);
        return joined;
    }
    default:
        break;
    }
    // translate reads its source up to a null character, so the template's text must end in one.
    const QString words = QCoreApplication::translate("Message", MessageTemplate(message.id).data());
    QString out;
    out.reserve(words.size() + 16);
    // The runs are views into words, which must stay unchanged until the walk ends. Arguments are
    // fetched by their number n, so a translation may place them in another order than the
    // English.
    WalkTemplate(
        std::u16string_view(QStringView(words).utf16(), static_cast<std::size_t>(words.size())),
        message.args.size(),
        [&](std::u16string_view run) { out += QStringView(run.data(), static_cast<qsizetype>(run.size())); },
        [&](std::size_t n) { out += Worded(message.args[n]); }
    );
    return out;
}

} // namespace qm
