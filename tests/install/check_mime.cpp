// Checks the installed MIME package: well-formed XML naming the character file type, its text
// and both globs. Usage: check_mime FILE.xml
#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

#include <cstdio>

// Reads the XML in one streaming pass, collects the type, comment and glob patterns, and exits
// with 0 only if all three match.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Without an argument, value(1) gives an empty name, so the open fails and the exit code is 1.
    QFile file(app.arguments().value(1));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
        return 1;
    }
    QXmlStreamReader xml(&file);
    QString type, comment;
    QSet<QString> globs;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("mime-type"))
            type = xml.attributes().value(QLatin1String("type")).toString();
        if (xml.name() == QLatin1String("glob"))
            globs << xml.attributes().value(QLatin1String("pattern")).toString();
        // Reads on to the closing tag; a later comment element replaces an earlier one.
        if (xml.name() == QLatin1String("comment")) comment = xml.readElementText();
    }
    // atEnd() is also true after a parse error, so a file broken after the expected elements would
    // otherwise pass.
    if (xml.hasError()) {
        std::fprintf(stderr, "not well-formed: %s\n", qPrintable(xml.errorString()));
        return 1;
    }
    // Comparing sets ignores order and repeats, but a third pattern fails.
    const bool ok = type == QLatin1String("application/x-quillmarrow-character") &&
                    comment == QLatin1String("Diablo trainer character file") &&
                    globs == QSet<QString>{QStringLiteral("*.cha"), QStringLiteral("*.CHA")};
    if (!ok) std::fprintf(stderr, "unexpected: type %s, comment %s\n", qPrintable(type), qPrintable(comment));
    return ok ? 0 : 1;
}
