// File names between Qt and the core.
#include "editor/file_names.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace qm {

namespace {
constexpr char16_t kEscapedByte = 0xDC00; // + the byte, for bytes 0x80..0xFF

#ifndef _WIN32 // Windows' names are Unicode throughout
// The length of the UTF-8 sequence at text, or 0 when it is not one (overlong forms and
// surrogates included, so that escaped bytes never decode into a real character).
int Utf8Length(const unsigned char* text, std::size_t left) {
    const unsigned char lead = text[0];
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || static_cast<std::size_t>(length) > left) return 0;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((text[k] & 0xC0) != 0x80) return 0;
        c = (c << 6) | (text[k] & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}
#endif
} // namespace

std::filesystem::path ToPath(const QString& name) {
#ifdef _WIN32
    return std::filesystem::path(name.toStdWString());
#else
    std::string bytes;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const bool lone = c.isLowSurrogate() && (i == 0 || !name[i - 1].isHighSurrogate());
        if (lone && c.unicode() >= kEscapedByte + 0x80 && c.unicode() <= kEscapedByte + 0xFF) {
            bytes += static_cast<char>(c.unicode() - kEscapedByte);
        } else if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            bytes += QStringView(name).mid(i, 2).toUtf8().toStdString();
            ++i;
        } else {
            bytes += QStringView(name).mid(i, 1).toUtf8().toStdString();
        }
    }
    return std::filesystem::path(bytes);
#endif
}

bool QtSpellsFileName(const QString& name) {
#ifdef _WIN32
    (void)name;
    return true; // names are Unicode on both sides
#else
    return QFile::encodeName(name).toStdString() == ToPath(name).native();
#endif
}

QString PathText(const std::filesystem::path& path) {
#ifdef _WIN32
    return QDir::toNativeSeparators(QString::fromStdWString(path.wstring()));
#else
    return FileNameFromNative(path.c_str());
#endif
}

QString AbsoluteFileName(const QString& name) {
    if (name.isEmpty()) return name;
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(ToPath(name), ec);
    if (ec) return QDir::toNativeSeparators(name);
    return PathText(absolute);
}

QString FileNameFromNative(const char* name) {
#ifdef _WIN32
    return QString::fromUtf8(name); // the program's arguments, read as UTF-8 from the wide command line
#else
    QString out;
    const auto* text = reinterpret_cast<const unsigned char*>(name);
    const std::size_t size = std::strlen(name);
    for (std::size_t i = 0; i < size;) {
        const int length = Utf8Length(text + i, size - i);
        if (length == 0) {
            out += QChar(char16_t(kEscapedByte + text[i]));
            ++i;
        } else {
            out += QString::fromUtf8(reinterpret_cast<const char*>(text + i), length);
            i += static_cast<std::size_t>(length);
        }
    }
    return out;
#endif
}

QString FileNameFromItemName(const QString& itemName) {
    QString out = itemName;
    for (QChar& c : out)
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
    if (out == QLatin1String(".") || out == QLatin1String("..")) out.fill(QLatin1Char('_'));
    return out;
}

} // namespace qm
