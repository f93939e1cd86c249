// The languages the window speaks: English, its source, and the translations built into it.
#pragma once

#include <QLocale>
#include <QString>

#include <span>

class QCoreApplication;

namespace qm {

struct Language {
    const char* code; // "de", "pt_BR": the name of its translation file
    const char* name; // in the language itself, as the View menu lists it
};

// English first, then the translations in the order the View menu lists them.
std::span<const Language> Languages();

// The language of ours that best suits a locale: its first user-interface language we have, a
// language of another region taken where we have that language ("de_AT" is "de", "pt_PT" is
// "pt_BR"), else English.
QString LanguageOfLocale(const QLocale& locale);

// The language code a user may have typed ("de", "pt-BR", "pt_br") as ours, or an empty string.
QString KnownLanguage(const QString& typed);

// The language to speak: the one given for this run, else the one chosen in the settings, else
// the system's.
QString LanguageToSpeak(const QString& forThisRun);

// The settings' choice: a code, or empty for the system's language.
QString ChosenLanguage();
void ChooseLanguage(const QString& code);

// Installs the translation of the window's texts and of Qt's own (its dialogs' buttons) for a
// language in place of the one spoken before (windows made before keep their words); English,
// the source, needs none. Returns false when the window's translation is not there.
bool SpeakLanguage(QCoreApplication& application, const QString& code);

} // namespace qm
