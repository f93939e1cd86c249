// The editor among the desktop's programs: files dropped on the window, and its icon.
#include "gui_fixture.h"

#include "editor/file_names.h"
#include "exchange/item_files.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QUrl>

using namespace qm;
using namespace qm::test;

namespace {

CharacterImage Named(const char* helm) {
    CharacterImage image;
    NameRecord(image, BodySlotOffset(BodySlot::Helm), helm);
    return image;
}

// Drags the files over a control of the window and drops them, as the window system does.
void Drop(QWidget& target, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
    const QPointF at(target.width() / 2.0, target.height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    QVERIFY(drop.isAccepted());
}

// The window opens what was dropped once the drop has returned to the file manager.
void Settle() {
    QCoreApplication::processEvents();
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void droppedFilesOpenAsTheMenusOpenThem() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("first.CHA", Named("First Helm"))});
        w.show();
        // A character file, dropped on a text box: loaded as File, Load loads it.
        const QString second = s.WriteCharacter("second.cha", Named("Second Helm"));
        Drop(*s.Panel().FinalItemName(), {second});
        Settle();
        QCOMPARE(w.CharacterFileName(), second);
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Second Helm"));
        // An item file: into the current slot, as Load Item.
        CharacterImage source = Named("Dropped Crown");
        const QString item = s.Path("crown.ITM");
        QVERIFY(
            !WriteItemFile(ToPath(item), item.toStdString(), source.Record(BodySlotOffset(BodySlot::Helm)))
        );
        Trigger(w, "Cinturon2");
        Drop(w, {item});
        Settle();
        QCOMPARE(w.CurrentItem(), BeltOffset(2));
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Dropped Crown"));
        QVERIFY(s.prompts.messages.empty());
    }

    void whatCannotBeOpenedChangesNothing_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        QTest::newRow("a short character file") << QStringList{"short.CHA"} << "Read beyond end of file.";
        QTest::newRow("a short item file") << QStringList{"short.ITM"} << "Read beyond end of file.";
        QTest::newRow("two files") << QStringList{"a.CHA", "b.CHA"} << "Drop one file at a time";
        QTest::newRow("a folder") << QStringList{"folder"} << "A folder cannot be opened";
    }
    void whatCannotBeOpenedChangesNothing() {
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        Session s;
        const QString path = s.WriteCharacter("hero.CHA", Named("Kept Helm"));
        MainWindow& w = s.Open({path});
        w.show();
        s.Panel().FinalItemName()->setText(QStringLiteral("Pending edit"));
        const QByteArray image = ImageBytes(w.Image());
        QStringList paths;
        for (const QString& name : names) {
            paths << s.Path(name);
            if (name == QLatin1String("folder"))
                QDir(s.dir.path()).mkdir(name);
            else
                WriteAll(s.Path(name), QByteArray(100, 'x'));
        }
        // The pending edit is offered for saving first where a character file would replace it.
        s.prompts.questionAnswers.push_back(QMessageBox::Discard);
        Drop(w, paths);
        // Nothing is asked or shown inside the drop: the file manager's drag is over first.
        QVERIFY(s.prompts.messages.empty());
        Settle();
        QCOMPARE(s.prompts.messages.back().kind, QStringLiteral("error"));
        QCOMPARE(
            s.prompts.messages.size(), std::size_t(names[0].endsWith(".CHA") && names.size() == 1 ? 2 : 1)
        );
        // A file that fails is named: nothing else says which one was dropped.
        const QString expected = names.size() == 1 && names[0] != "folder"
                                     ? QDir::toNativeSeparators(paths[0]) + ":\r" + message
                                     : message;
        QVERIFY2(s.prompts.LastText().startsWith(expected), qPrintable(s.prompts.LastText()));
        QVERIFY(ImageBytes(w.Image()) == image);
        QCOMPARE(w.CharacterFileName(), path);
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Pending edit"));
    }

    // The editor started from a terminal answers --help, and refuses an option without its value,
    // as the command line does; neither opens a window or looks for a file.
    void theEditorAnswersItsOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: quillmarrow"
                                << "";
        QTest::newRow("-h after a file") << QStringList{"a.CHA", "-h"} << 0 << "--game-data FOLDER"
                                         << "";
        QTest::newRow("--game-data without a folder") << QStringList{"--game-data"} << 2 << ""
                                                      << "--game-data needs a FOLDER\n\nUsage: quillmarrow";
        QTest::newRow("--help names --lang") << QStringList{"--help"} << 0 << "--lang CODE"
                                             << "";
        QTest::newRow("--lang without a code") << QStringList{"--lang"} << 2 << ""
                                               << "--lang needs one of en, de, fr, es, pl, ru, pt_BR";
        QTest::newRow("--lang of no translation") << QStringList{"--lang", "xx", "a.CHA"} << 2 << ""
                                                  << "--lang needs one of";
    }
    void theEditorAnswersItsOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess editor;
        editor.start(QStringLiteral(QUILLMARROW_EDITOR), arguments);
        QVERIFY(editor.waitForFinished(20000));
        QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor.exitCode(), status);
        const QString printed = QString::fromLocal8Bit(editor.readAllStandardOutput());
        const QString complained = QString::fromLocal8Bit(editor.readAllStandardError());
        QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.contains(out), qPrintable(printed));
        QVERIFY2(err.isEmpty() ? complained.isEmpty() : complained.contains(err), qPrintable(complained));
        QVERIFY(!complained.contains(QStringLiteral("File not found")));
    }

    void everyWindowTakesTheProgramsIcon() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", CharacterImage{})});
        QVERIFY(!w.windowIcon().isNull());
        QCOMPARE(w.windowIcon().pixmap(64).toImage(), QApplication::windowIcon().pixmap(64).toImage());
        QImage dialogIcon;
        s.prompts.dialogScripts.push_back([&](QDialog& d) {
            dialogIcon = d.windowIcon().pixmap(64).toImage();
            return int(QDialog::Rejected);
        });
        Trigger(w, "MakeGold");
        QVERIFY(!dialogIcon.isNull());
        QCOMPARE(dialogIcon, QApplication::windowIcon().pixmap(64).toImage());
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
