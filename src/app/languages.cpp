// The window's languages: which one to speak, and its translations from the program's resources.
#include "app/languages.h"

#include "app/settings.h"

#include <QCoreApplication>
#include <QTranslator>

#include <array>

// The translations live in the window library's resources, which a static library must ask for.
static void LoadTranslationResources() {
    Q_INIT_RESOURCE(translations);
}

namespace qm {

namespace {

constexpr std::array kLanguages = {
    Language{"en", "English"},
    Language{"de", "Deutsch"},
    Language{"fr", "Fran\u00e7ais"},
    Language{"es", "Espa\u00f1ol"},
    Language{"pl", "Polski"},
    Language{"ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
    Language{"pt_BR", "Portugu\u00eas (Brasil)"},
};

const QString kLanguageKey = QStringLiteral("ui/language");
const QString kTranslatorName = QStringLiteral("QuillmarrowTranslator");

} // namespace

std::span<const Language> Languages() {
    return kLanguages;
}

QString KnownLanguage(const QString& typed) {
    QString code = typed.trimmed();
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (const Language& language : kLanguages)
        if (code.compare(QLatin1String(language.code), Qt::CaseInsensitive) == 0)
            return QLatin1String(language.code);
    return {};
}

QString LanguageOfLocale(const QLocale& locale) {
    // "de-AT", "pt-BR", "en-US": whole tags first, then the language alone.
    for (const QString& tag : locale.uiLanguages()) {
        if (const QString whole = KnownLanguage(tag); !whole.isEmpty()) return whole;
        const QString language = tag.section(QLatin1Char('-'), 0, 0);
        if (const QString known = KnownLanguage(language); !known.isEmpty()) return known;
        for (const Language& ours : kLanguages)
            if (QString::fromLatin1(ours.code)
                    .section(QLatin1Char('_'), 0, 0)
                    .compare(language, Qt::CaseInsensitive) == 0)
                return QLatin1String(ours.code);
    }
    return QStringLiteral("en");
}

QString ChosenLanguage() {
    return KnownLanguage(EditorSettings().value(kLanguageKey).toString());
}

void ChooseLanguage(const QString& code) {
    QSettings settings = EditorSettings();
    if (code.isEmpty())
        settings.remove(kLanguageKey);
    else
        settings.setValue(kLanguageKey, code);
}

QString LanguageToSpeak(const QString& forThisRun) {
    if (const QString given = KnownLanguage(forThisRun); !given.isEmpty()) return given;
    if (const QString chosen = ChosenLanguage(); !chosen.isEmpty()) return chosen;
    return LanguageOfLocale(QLocale());
}

bool SpeakLanguage(QCoreApplication& application, const QString& code) {
    // Translators of an earlier language go first: the last installed is asked first.
    for (QTranslator* earlier :
         application.findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    if (code == QLatin1String("en")) return true;
    LoadTranslationResources();
    bool ours = false;
    // Qt's own translation (the buttons of its message boxes and file dialogs) where the build
    // found one.
    for (const QString& file : {QStringLiteral("quillmarrow_"), QStringLiteral("qtbase_")}) {
        auto* translator = new QTranslator(&application);
        translator->setObjectName(kTranslatorName);
        if (translator->load(QStringLiteral(":/translations/") + file + code)) {
            QCoreApplication::installTranslator(translator);
            ours = ours || file == QLatin1String("quillmarrow_");
        } else {
            delete translator;
        }
    }
    return ours;
}

} // namespace qm
