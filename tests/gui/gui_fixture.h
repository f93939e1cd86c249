// Helpers shared by the window tests: temporary folders, character files built in code, panel access.
#pragma once

#include "app/main_window.h"
#include "app/settings.h"
#include "editor/bounded_number_edit.h"
#include "editor/item_panel.h"
#include "model/character_image.h"
#include "model/item_record.h"
#include "model/slot_names.h"
#include "scripted_prompts.h"
#include "ui/game_data_pictures.h"
#include "ui/item_pictures.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <random>

namespace qm::test {

// Settings the tests write go to a configuration folder of their own, never to the user's (on
// Windows and macOS a file there instead of the registry or the preferences); the picture reader
// is the one just built, which does not lie beside the tests.
inline const bool kTestSettings = [] {
    static QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
#endif
    GameDataPictures::SetReaderProgram(QStringLiteral(QUILLMARROW_PICTURE_READER));
    return true;
}();

// The game's archive is read while the window goes on: waits until every read a look at the
// picture box starts has answered, then gives the box's notice as the user then sees it.
inline QString SettledNotice(MainWindow& w) {
    QDeadlineTimer deadline(30000);
    for (;;) {
        const QString notice = w.Picture().Notice();
        if (!w.PictureSources().Reading() || deadline.hasExpired()) return notice;
        while (w.PictureSources().Reading() && !deadline.hasExpired()) QTest::qWait(5);
    }
}

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline QByteArray ImageBytes(const CharacterImage& image) {
    return QByteArray(
        reinterpret_cast<const char*>(image.AllBytes().data()), static_cast<qsizetype>(kImageSize)
    );
}

inline QByteArray RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    QByteArray out(static_cast<qsizetype>(n), '\0');
    for (auto& b : out) b = static_cast<char>(gen() & 0xFF);
    return out;
}

// Gives an inventory, belt or body record a plain game-style name (no marker).
inline void NameRecord(CharacterImage& image, std::size_t offset, const char* name) {
    ItemView item = image.Item(offset);
    for (Field f : {Field::FinalItemName, Field::OriginalItemName}) {
        auto field = item.Name(f);
        std::fill(field.begin(), field.end(), 0);
        std::copy(name, name + std::strlen(name), field.begin());
    }
}

// A slot by the name the command line gives it ("helm", "inv3", "belt5").
inline SlotRef Slot(const char* name) {
    return *FindSlot(name);
}

// A character file of the examples folder.
inline CharacterImage Example(const char* name) {
    CharacterImage image;
    const QByteArray bytes = ReadAll(QStringLiteral(QUILLMARROW_EXAMPLES "/") + QLatin1String(name));
    std::copy(bytes.begin(), bytes.end(), image.AllBytes().begin());
    return image;
}

inline ItemBytes RecordOf(const CharacterImage& image, const char* slot) {
    ItemBytes record{};
    const auto bytes = image.Record(Slot(slot).offset);
    std::copy(bytes.begin(), bytes.end(), record.begin());
    return record;
}

// The caption as the platform shows it: "[*]" stands for the modified mark, "[*][*]" for itself.
inline QString ShownTitle(const QWidget& window) {
    QString title = window.windowTitle();
    const QString mark = window.isWindowModified() ? QStringLiteral("*") : QString();
    QString shown;
    for (qsizetype i = 0; i < title.size();) {
        if (title.mid(i, 6) == QLatin1String("[*][*]")) {
            shown += QLatin1String("[*]");
            i += 6;
        } else if (title.mid(i, 3) == QLatin1String("[*]")) {
            shown += mark;
            i += 3;
        } else {
            shown += title[i++];
        }
    }
    return shown;
}

inline QAction* FindAction(QWidget& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

inline void Trigger(QWidget& window, const char* name) {
    QAction* action = FindAction(window, name);
    QVERIFY2(action, name);
    action->trigger();
}

// A main window on a character file of the test's own, with scripted prompts.
struct Session {
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window;

    // Written as the editor shows names: with the platform's separators.
    QString Path(const QString& name) const { return QDir::toNativeSeparators(dir.filePath(name)); }
    QString WriteCharacter(const QString& name, const CharacterImage& image) {
        WriteAll(Path(name), ImageBytes(image));
        return Path(name);
    }
    MainWindow& Open(const QStringList& arguments) {
        window = std::make_unique<MainWindow>(arguments, &prompts);
        return *window;
    }
    ItemPanel& Panel() { return window->Panel(); }
    // A control by its object name, as an accessibility tool finds it.
    BoundedNumberEdit* Box(const char* name) {
        return window->Panel().findChild<BoundedNumberEdit*>(QString::fromLatin1(name));
    }
};

} // namespace qm::test
