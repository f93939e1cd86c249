// The window in each of its languages: the words a player meets first are translated, every
// menu's accelerators stay unique and its shortcuts the same, and on a 1366x768 screen no label,
// button or list entry of the panel is cut short.
#include "gui_fixture.h"

#include "app/languages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>

using namespace qm;
using namespace qm::test;

namespace {

// The accelerator letter of a caption ("Sp&rache" is r), or none.
QChar Accelerator(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i; // "&&" is an ampersand
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

// Every menu of the bar, the bar's own entries as a menu of their own, with where it is.
void CollectMenus(QMenu& menu, const QString& path, QList<QPair<QString, QList<QAction*>>>& into) {
    into.append({path, menu.actions()});
    for (QAction* a : menu.actions())
        if (a->menu()) CollectMenus(*a->menu(), path + QStringLiteral(" > ") + a->text(), into);
}

// Chooses an entry as a user does: a click on its menu's title in the menu bar, then on each
// submenu on the way, then on the entry.
void ChooseFromMenuBar(MainWindow& w, const QStringList& path) {
    QMenuBar* bar = w.menuBar();
    QMenu* top = w.findChild<QMenu*>(path.first());
    QVERIFY2(top, qPrintable(path.first()));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top->menuAction()).center());
    QTRY_VERIFY(top->isVisible());
    QMenu* menu = top;
    for (qsizetype i = 1; i < path.size(); ++i) {
        QAction* entry = nullptr;
        for (QAction* a : menu->actions())
            if (a->objectName() == path[i] || (a->menu() && a->menu()->objectName() == path[i])) entry = a;
        QVERIFY2(entry, qPrintable(path[i]));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        if (!entry->menu()) return;
        menu = entry->menu();
        QTRY_VERIFY(menu->isVisible());
    }
}

struct LanguageCase {
    const char* code;
    const char* fileMenuFirst; // the File menu's first entry
    const char* newItemTitle;  // the title of New Item from the Game's Tables
    const char* finding;       // the helm's armour of 200 in the findings line
    const char* viewMenu;      // the View menu's caption
};

// Typed from the translations as a player reads them.
const LanguageCase kCases[] = {
    {"en", "&Load", "New Item from the Game's Tables", "warning: Armor Class 200: the game allows 10..15",
     "&View"},
    {"de", "&Laden", "Neuer Gegenstand aus den Tabellen des Spiels",
     "Warnung: Rüstungsklasse 200: das Spiel erlaubt 10..15", "&Ansicht"},
    {"fr", "&Charger", "Nouvel objet d'après les tables du jeu",
     "avertissement : Classe d'armure 200 : le jeu permet 10..15", "&Affichage"},
    {"es", "&Cargar", "Objeto nuevo de las tablas del juego",
     "aviso: Clase de armadura 200: el juego permite 10..15", "&Ver"},
    {"pl", "&Wczytaj", "Nowy przedmiot z tabel gry", "ostrzeżenie: Klasa pancerza 200: gra dopuszcza 10..15",
     "&Widok"},
    {"ru", "&Загрузить", "Новый предмет из таблиц игры",
     "предупреждение: Класс брони 200: игра допускает 10..15", "&Вид"},
    {"pt_BR", "&Carregar", "Novo item das tabelas do jogo",
     "aviso: Classe de armadura 200: o jogo permite 10..15", "E&xibir"},
};

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { EditorSettings().clear(); }
    void cleanupTestCase() { SpeakLanguage(*QCoreApplication::instance(), QStringLiteral("en")); }

    void theWindowSpeaksEachLanguage_data() {
        QTest::addColumn<int>("which");
        for (int i = 0; i < int(std::size(kCases)); ++i) QTest::newRow(kCases[i].code) << i;
    }
    void theWindowSpeaksEachLanguage() {
        QFETCH(int, which);
        const LanguageCase& c = kCases[which];
        QVERIFY(SpeakLanguage(*QCoreApplication::instance(), QString::fromLatin1(c.code)));
        Session s;
        MainWindow& w = s.Open({QStringLiteral(QUILLMARROW_EXAMPLES "/hero.CHA")});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        QMenu* file = w.findChild<QMenu*>(QStringLiteral("Archivo"));
        QVERIFY(file);
        QCOMPARE(file->actions().first()->text(), QString::fromUtf8(c.fileMenuFirst));
        QCOMPARE(w.findChild<QMenu*>(QStringLiteral("View"))->title(), QString::fromUtf8(c.viewMenu));
        // The keys stay the same in every language.
        QCOMPARE(FindAction(w, "Cargar")->shortcut(), QKeySequence(QStringLiteral("Alt+L")));
        QCOMPARE(FindAction(w, "CopyItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        QCOMPARE(FindAction(w, "CharacterView")->shortcut(), QKeySequence(QStringLiteral("F2")));

        QString title;
        s.prompts.dialogScripts.push_back([&title](QDialog& d) {
            title = d.windowTitle();
            return int(QDialog::Rejected);
        });
        ChooseFromMenuBar(w, {QStringLiteral("Permanents1"), QStringLiteral("NewItemFromTables")});
        QCOMPARE(title, QString::fromUtf8(c.newItemTitle));

        // A finding about the helm's armour, worded by the window in the language.
        QTest::keyClick(w.Panel().FinalItemName(), Qt::Key_H, Qt::ControlModifier); // the helm

        BoundedNumberEdit* armour = s.Box("ArmorClass");
        armour->setFocus();
        armour->selectAll();
        QTest::keyClicks(armour, QStringLiteral("200"));
        QTest::keyClick(armour, Qt::Key_Return);
        auto* findings = w.findChild<QLabel*>(QStringLiteral("CheckFindings"));
        QTRY_VERIFY2(findings->text().contains(QString::fromUtf8(c.finding)), qPrintable(findings->text()));
    }

    // The system's language where there is a translation of it, English where there is none; a
    // language given for the run comes before the one the settings keep.
    void theLanguageToSpeak() {
        const std::pair<const char*, const char*> locales[] = {
            {"de_DE", "de"}, {"de_AT", "de"},    {"fr_CA", "fr"},    {"es_MX", "es"}, {"pl_PL", "pl"},
            {"ru_RU", "ru"}, {"pt_BR", "pt_BR"}, {"pt_PT", "pt_BR"}, {"en_US", "en"}, {"ja_JP", "en"},
        };
        for (const auto& [locale, code] : locales)
            QCOMPARE(LanguageOfLocale(QLocale(QString::fromLatin1(locale))), QString::fromLatin1(code));
        QCOMPARE(KnownLanguage(QStringLiteral("pt-br")), QStringLiteral("pt_BR"));
        QCOMPARE(KnownLanguage(QStringLiteral(" DE ")), QStringLiteral("de"));
        QCOMPARE(KnownLanguage(QStringLiteral("xx")), QString());
        ChooseLanguage(QStringLiteral("pl"));
        QCOMPARE(LanguageToSpeak(QString()), QStringLiteral("pl"));
        QCOMPARE(LanguageToSpeak(QStringLiteral("fr")), QStringLiteral("fr"));
        QCOMPARE(LanguageToSpeak(QStringLiteral("xx")), QStringLiteral("pl"));
    }

    // View, Language keeps the choice for the next start, and says so in the language spoken now.
    void theLanguageMenuKeepsTheChoice() {
        QVERIFY(SpeakLanguage(*QCoreApplication::instance(), QStringLiteral("de")));
        Session s;
        MainWindow& w = s.Open({QStringLiteral(QUILLMARROW_EXAMPLES "/hero.CHA")});
        QAction* system = FindAction(w, "Language_system");
        QAction* russian = FindAction(w, "Language_ru");
        QVERIFY(system && russian);
        QVERIFY(system->isChecked());
        QCOMPARE(russian->text(), QString::fromUtf8("Русский"));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        ChooseFromMenuBar(
            w, {QStringLiteral("View"), QStringLiteral("Language"), QStringLiteral("Language_ru")}
        );
        QVERIFY(russian->isChecked() && !system->isChecked());
        QCOMPARE(ChosenLanguage(), QStringLiteral("ru"));
        QCOMPARE(
            w.statusBar()->currentMessage(),
            QString::fromUtf8("Ab dem nächsten Start spricht der Editor Русский.")
        );
        ChooseFromMenuBar(
            w, {QStringLiteral("View"), QStringLiteral("Language"), QStringLiteral("Language_system")}
        );
        QCOMPARE(ChosenLanguage(), QString());
        QCOMPARE(LanguageToSpeak(QString()), LanguageOfLocale(QLocale()));
    }

    // Each menu's accelerators are unique in every language: Alt and a letter reach one entry.

    void acceleratorsAreUniqueInEachMenu() {
        for (const Language& language : Languages()) {
            QVERIFY(SpeakLanguage(*QCoreApplication::instance(), QString::fromLatin1(language.code)));
            Session s;
            MainWindow& w = s.Open({QStringLiteral(QUILLMARROW_EXAMPLES "/hero.CHA")});
            QList<QPair<QString, QList<QAction*>>> menus;
            menus.append({QStringLiteral("the menu bar"), w.menuBar()->actions()});
            for (QAction* top : w.menuBar()->actions()) CollectMenus(*top->menu(), top->text(), menus);
            int letters = 0;
            for (const auto& [path, actions] : menus) {
                QSet<QChar> seen;
                for (QAction* a : actions) {
                    if (a->isSeparator() || !a->isVisible()) continue;
                    const QChar key = Accelerator(a->text());
                    if (key.isNull()) continue;
                    ++letters;
                    QVERIFY2(
                        !seen.contains(key),
                        qPrintable(QStringLiteral("%1: %2 twice in %3 (%4)")
                                       .arg(QLatin1String(language.code), key, path, a->text()))
                    );
                    seen.insert(key);
                }
            }
            QVERIFY(letters > 50);
        }
    }

    // On a 1366x768 screen, with the character view, the panel's words and the abilities' lines
    // are shown whole in the languages with the longest words and in another script.
    void nothingIsCutShort_data() {
        QTest::addColumn<QString>("code");
        for (const Language& language : Languages())
            QTest::newRow(language.code) << QString::fromLatin1(language.code);
    }
    void nothingIsCutShort() {
        QFETCH(QString, code);
        QVERIFY(SpeakLanguage(*QCoreApplication::instance(), code));
        Session s;
        MainWindow& w = s.Open({QStringLiteral(QUILLMARROW_EXAMPLES "/hero.CHA")});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.Panel().FinalItemName(), Qt::Key_F2);
        QApplication::processEvents();
        // The panel and the abilities need no more room than in English (English comes first; a
        // little more where a platform's fonts set the words wider), and the view finds room
        // beside them wherever it does in English: it covers nothing.

        static int englishWidth = 0;
        static bool englishDocked = false;
        const int width = w.centralWidget()->minimumSizeHint().width();
        const bool docked = w.CharacterViewDock() && !w.CharacterViewDock()->isFloating();
        if (code == QLatin1String("en")) {
            englishWidth = width;
            englishDocked = docked;
        }
        QVERIFY(englishWidth > 0);
        QVERIFY2(
            width <= englishWidth * 103 / 100,
            qPrintable(QStringLiteral("%1 against %2").arg(width).arg(englishWidth))
        );
        QCOMPARE(docked, englishDocked);

        for (QWidget* control : w.centralWidget()->findChildren<QWidget*>()) {
            if (!control->isVisible() || control->window() != &w) continue;
            const auto* label = qobject_cast<QLabel*>(control);
            if ((label && !label->wordWrap() && !label->text().isEmpty()) ||
                qobject_cast<QAbstractButton*>(control))
                QVERIFY2(
                    control->width() >= control->sizeHint().width(),
                    qPrintable(QStringLiteral("%1 \"%2\": %3 of %4")
                                   .arg(
                                       control->objectName(),
                                       label ? label->text() : control->property("text").toString()
                                   )
                                   .arg(control->width())
                                   .arg(control->sizeHint().width()))
                );
        }
        auto* abilities = w.findChild<QListWidget*>(QStringLiteral("ExtraAbilities"));
        QVERIFY(abilities && abilities->isVisible());
        QVERIFY2(
            abilities->viewport()->width() >= abilities->sizeHintForColumn(0),
            qPrintable(QStringLiteral("%1 of %2")
                           .arg(abilities->viewport()->width())
                           .arg(abilities->sizeHintForColumn(0)))
        );
        for (QLabel* notice : w.statusBar()->findChildren<QLabel*>())
            if (notice->isVisible() && !notice->text().isEmpty())
                QVERIFY2(notice->width() >= notice->sizeHint().width(), qPrintable(notice->text()));
    }
};

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
