// Item pictures from the game's own archive: where it is looked for, in what order, and what the
// box draws from it. The archives are the test's own.
#include "gui_fixture.h"

#include "gamedata/cel_pictures.h"
#include "gamedata/game_archive.h"
#include "gamedata/picture_transfer.h"
#include "support/game_data_builder.h"
#include "support/pe_builder.h"
#include "support/raw_archive.h"
#include "ui/picture_box.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStatusBar>
#include <QToolTip>

using namespace qm;
using namespace qm::test;

namespace {

// Picture code 0 is a 28 by 28 square of index 40 with a transparent top-left corner; code 75 is
// 56 by 84 of index 90. Frames 0..10 are cursors.
ByteVector PicturesFile() {
    std::vector<ByteVector> frames(kCursorFrames, EncodeCelFrame({{1}}, false));
    std::vector<std::vector<int>> small(28, std::vector<int>(28, 40));
    small[0][0] = -1;
    frames.push_back(EncodeCelFrame(small, true));
    while (frames.size() < kCursorFrames + 75)
        frames.push_back(EncodeCelFrame({std::vector<int>(28, 5)}, false));
    frames.push_back(EncodeCelFrame(std::vector<std::vector<int>>(84, std::vector<int>(56, 90)), false));
    return CelFile(frames);
}

void PutArchive(const QString& folder, const QString& name = QStringLiteral("DIABDAT.MPQ")) {
    QVERIFY(WriteArchive(
        QDir(folder).filePath(name).toStdString(),
        {{std::string(kItemPicturesFile), PicturesFile()}, {std::string(kTownPaletteFile), TestPalette()}}
    ));
}

QRgb Colour(int index) {
    return qRgb(index, 255 - index, 7);
}

struct ArchiveSession : Session {
    QTemporaryDir usual; // stands for the usual places
    MainWindow& OpenWithPictures(QStringList arguments = {}) {
        arguments << WriteCharacter("a.CHA", CharacterImage{});
        window = std::make_unique<MainWindow>(arguments, &prompts, QStringList{usual.path()});
        window->show();
        return *window;
    }
    void ShowCode(int code) {
        window->Panel().Graphic()->setCurrentIndex(code + 1);
        window->Panel().UniqueItemChange();
    }
    QImage Box() {
        SettledNotice(*window);
        return window->Picture().grab().toImage();
    }
};

} // namespace

class GameDataPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { EditorSettings().clear(); }

    void picturesComeCentredInThePalettesColours() {
        ArchiveSession s;
        PutArchive(s.usual.path(), QStringLiteral("diabdat.mpq")); // any case of the name
        MainWindow& w = s.OpenWithPictures();
        s.ShowCode(0);
        QCOMPARE(SettledNotice(w), QString());
        const QImage box = s.Box();
        const QPoint corner((69 - 28) / 2, (89 - 28) / 2);
        QCOMPARE(box.pixel(corner + QPoint(5, 5)), Colour(40));
        QCOMPARE(box.pixel(corner + QPoint(27, 27)), Colour(40));
        QCOMPARE(box.pixel(corner), box.pixel(0, 0)); // transparent: the box's own background
        QVERIFY(box.pixel(corner + QPoint(28, 14)) != Colour(40));
        // A picture two cells wide and three tall.
        s.ShowCode(75);
        const QImage wide = s.Box();
        QCOMPARE(wide.pixel(6, 2), Colour(90));
        QCOMPARE(wide.pixel(61, 85), Colour(90));
        QVERIFY(wide.pixel(5, 2) != Colour(90));
        QVERIFY(wide.pixel(61, 86) != Colour(90));
        // A code the file has no frame for.
        s.ShowCode(120);
        QVERIFY(SettledNotice(w).endsWith(QStringLiteral("Not Available")));
    }

    // An archive of the game's own size, its tables at its end (made here, sparse where the file
    // system allows): the helm's picture shows.
    void anArchiveOfTheGamesSizeShowsItsPictures() {
        ArchiveSession s;
        QTemporaryDir folder;
        RawArchive raw;
        const ByteVector pictures = PicturesFile(), palette = TestPalette();
        raw.files = {
            {std::string(kItemPicturesFile), pictures, static_cast<std::uint32_t>(pictures.size())},
            {std::string(kTownPaletteFile), palette, static_cast<std::uint32_t>(palette.size())}};
        QVERIFY(WriteWithTablesAtEnd(folder.filePath("DIABDAT.MPQ").toStdString(), raw.Bytes(), 520ull << 20)
        );
        MainWindow& w = s.OpenWithPictures({QStringLiteral("--game-data"), folder.path()});
        s.ShowCode(0);
        QCOMPARE(SettledNotice(w), QString());
        QCOMPARE(s.Box().pixel(34, 44), Colour(40));
    }

    void theLibraryComesFirstAndTheNoticeOnlyWithoutEither() {
        ArchiveSession s;
        MainWindow& w = s.OpenWithPictures();
        s.ShowCode(0);
        QCOMPARE(SettledNotice(w), QStringLiteral("You Need PXBMP.DLL for graphics"));
        // The box keeps its words; its tooltip and the status bar point to the game's folder.
        const QString hint =
            QStringLiteral("No item pictures: choose the game's folder with View, Game Data Folder...");
        auto* statusNotice = w.findChild<QLabel*>(QStringLiteral("PicturesNotice"));
        QCOMPARE(statusNotice->text(), hint);
        QVERIFY(statusNotice->isVisible());
        // A message comes first and whole: the notice stands aside (its words in its tooltip)
        // while one is shown, and comes back after.
        QCOMPARE(statusNotice->toolTip(), hint);
        w.statusBar()->showMessage(QStringLiteral("hero.CHA was changed by another program and is loaded again."));
        QVERIFY(!statusNotice->isVisible());
        w.statusBar()->clearMessage();
        QVERIFY(statusNotice->isVisible());
        QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), w.Picture().mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&w.Picture(), &tip);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
        QToolTip::hideText();
        PutArchive(s.usual.path()); // copied in while the editor runs: found at the next paint
        QCOMPARE(SettledNotice(w), QString());
        QTRY_VERIFY(!statusNotice->isVisible());
        QCOMPARE(s.Box().pixel(34, 44), Colour(40));
        const Blob library = BuildPe(false, {{1000, MakeDib(3, 2, [](int, int) { return 0xFF0000u; })}});
        WriteAll(
            s.usual.filePath("PXBMP.DLL"),
            QByteArray(reinterpret_cast<const char*>(library.data()), qsizetype(library.size()))
        );
        QCOMPARE(s.Box().pixel(1, 1), qRgb(255, 0, 0));
    }

    void theChosenFolderWinsAndIsKept() {
        ArchiveSession s;
        QTemporaryDir chosen;
        PutArchive(s.usual.path());
        // The chosen archive draws code 0 in index 90: its own frames.
        std::vector<ByteVector> frames(kCursorFrames, EncodeCelFrame({{1}}, false));
        frames.push_back(EncodeCelFrame(std::vector<std::vector<int>>(28, std::vector<int>(28, 90)), false));
        QVERIFY(WriteArchive(
            chosen.filePath("DIABDAT.MPQ").toStdString(), {{std::string(kItemPicturesFile), CelFile(frames)},
                                                           {std::string(kTownPaletteFile), TestPalette()}}
        ));
        MainWindow& w = s.OpenWithPictures();
        s.ShowCode(0);
        QCOMPARE(s.Box().pixel(34, 44), Colour(40));
        s.prompts.folderAnswers.push_back(chosen.path());
        Trigger(w, "GameDataFolder");
        QCOMPARE(s.Box().pixel(34, 44), Colour(90));
        // The next start looks there first too.
        s.OpenWithPictures();
        s.ShowCode(0);
        QCOMPARE(s.Box().pixel(34, 44), Colour(90));
        // Cancelling the dialog keeps the choice.
        Trigger(*s.window, "GameDataFolder");
        QCOMPARE(s.Box().pixel(34, 44), Colour(90));
    }

    void theCommandLineNamesAFolderForThisRunOnly() {
        ArchiveSession s;
        QTemporaryDir given;
        PutArchive(given.path());
        MainWindow& w = s.OpenWithPictures({QStringLiteral("--game-data"), given.path()});
        s.ShowCode(0);
        QCOMPARE(SettledNotice(w), QString());
        QVERIFY(w.CharacterFileName().endsWith(QStringLiteral("a.CHA"))
        ); // the last argument is still the file
        QVERIFY(!EditorSettings().contains(QStringLiteral("pictures/gameDataFolder")));
    }

    // An archive that cannot be used is named in the box, with why; its folder is in the tooltip.
    void aDamagedArchiveIsNamedWithWhy_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("notice");
        QTest::newRow("not an archive") << "text"
                                        << "DIABDAT.MPQ is damaged or is not the game's archive";
        QTest::newRow("empty") << "empty"
                               << "DIABDAT.MPQ is empty";
        QTest::newRow("cut short") << "truncated"
                                   << "DIABDAT.MPQ is damaged: its tables lie outside the file";
        QTest::newRow("an archive of other files") << "foreign"
                                                   << "DIABDAT.MPQ holds no item pictures";
        QTest::newRow("pictures without the palette") << "no palette"
                                                      << "DIABDAT.MPQ holds no town palette";
    }
    void aDamagedArchiveIsNamedWithWhy() {
        QFETCH(QString, kind);
        QFETCH(QString, notice);
        ArchiveSession s;
        const QString path = s.usual.filePath("DIABDAT.MPQ");
        if (kind == "text") {
            WriteAll(path, "MPQ? no, just text");
        } else if (kind == "empty") {
            WriteAll(path, {});
        } else if (kind == "truncated") {
            PutArchive(s.usual.path());
            WriteAll(path, ReadAll(path).left(40));
        } else if (kind == "foreign") {
            QVERIFY(WriteArchive(path.toStdString(), {{"readme.txt", ByteVector{'h', 'i'}}}));
        } else {
            QVERIFY(WriteArchive(path.toStdString(), {{std::string(kItemPicturesFile), PicturesFile()}}));
        }
        MainWindow& w = s.OpenWithPictures();
        s.ShowCode(0);
        QCOMPARE(SettledNotice(w), notice);
        QVERIFY(!w.Picture().grab().isNull());
        // The whole account names the folder.
        QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), w.Picture().mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&w.Picture(), &tip);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(
            QToolTip::text(),
            "No item pictures: choose the game's folder with View, Game Data Folder...\n" +
                QString(notice).replace(
                    "DIABDAT.MPQ", "DIABDAT.MPQ in " + QDir::toNativeSeparators(s.usual.path())
                )
        );
        QToolTip::hideText();
        // The status bar says it too, in brief.
        QCOMPARE(
            w.findChild<QLabel*>(QStringLiteral("PicturesNotice"))->text(),
            "No item pictures: choose the game's folder with View, Game Data Folder... \u2014 " + notice
        );
    }

    // Archives that crash, stall or exhaust the archive library, and one 16 MB picture frame: each
    // costs a notice, in a window that still answers, with the user's edits where they were.
    void aHostileArchiveCostsANoticeNeverTheEdits_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("notice");
        for (const auto& [what, bytes] : DamagedArchives())
            QTest::newRow(what
            ) << QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))
              << QString();
        // No frame of the game's is that long: the file is none of the game's.
        QTest::newRow("a picture frame of 16 MB") << QByteArray() << "DIABDAT.MPQ holds item pictures that do not decode";
    }
    void aHostileArchiveCostsANoticeNeverTheEdits() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, notice);
        ArchiveSession s;
        const QString path = s.usual.filePath("DIABDAT.MPQ");
        if (bytes.isEmpty()) {
            // 128 KB of transparent runs that would expand to 16 MB of pixels.
            std::vector<ByteVector> frames(kCursorFrames, EncodeCelFrame({{1}}, false));
            frames.push_back(ByteVector(128 * 1024, 128));
            QVERIFY(WriteArchive(
                path.toStdString(), {{std::string(kItemPicturesFile), CelFile(frames)},
                                     {std::string(kTownPaletteFile), TestPalette()}}
            ));
        } else {
            WriteAll(path, bytes);
        }
        MainWindow& w = s.OpenWithPictures();
        s.Panel().FinalItemName()->setText(QStringLiteral("Pending edit"));
        s.ShowCode(0);
        const QString shown = SettledNotice(w);
        QVERIFY2(!shown.isEmpty(), "no picture can come of it");
        if (notice.isEmpty())
            QVERIFY2(shown.startsWith("DIABDAT.MPQ is damaged"), qPrintable(shown));
        else
            QVERIFY2(shown.startsWith(notice), qPrintable(shown));
        QVERIFY(!w.Picture().grab().isNull()); // the paint that read it
        // Still answering, and nothing the user typed is lost.
        QTest::keyClicks(s.Panel().FinalItemName(), "!");
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Pending edit!"));
        Trigger(w, "Casco");
        QCOMPARE(
            ItemNameText(NameBytes(w.Image().Record(BodySlotOffset(BodySlot::Helm)), Field::FinalItemName)),
            std::string("Pending edit!")
        );
    }

    // A reader that hangs is stopped after its time; one that talks without end, at the largest
    // reply there can be. Either way the editor goes on with a notice.
    void aReaderThatHangsOrFloodsIsStopped_data() {
        QTest::addColumn<QString>("problem");
        QTest::newRow("hangs") << "could not be read in time";
        // Stopped at the largest reply, or at its time on a machine too busy to read 64 MB in it.
        QTest::newRow("floods") << QString();
        QTest::newRow("answers nonsense") << "is damaged: the picture reader gave no usable answer";
        QTest::newRow("dies") << "is damaged: reading it stopped the picture reader";
    }
    void aReaderThatHangsOrFloodsIsStopped() {
        QFETCH(QString, problem);
        GameDataPictures::SetReaderProgram(QStringLiteral(QUILLMARROW_STAND_IN_READER));
        QElapsedTimer clock;
        clock.start();
        // The stand-in misbehaves as the name it is given says.
        const GamePicturesRead read =
            GameDataPictures::ReadApart(QString::fromLatin1(QTest::currentDataTag()));
        GameDataPictures::SetReaderProgram(QStringLiteral(QUILLMARROW_PICTURE_READER));
        QVERIFY(!read.pictures);
        if (problem.isEmpty())
            QVERIFY(Worded(Say(read.problem)).contains(QRegularExpression("no usable answer|in time")));
        else
            QCOMPARE(Worded(Say(read.problem)), problem);
        // Starting the reader and reading from it each have their time: a busy machine (or Wine)
        // may spend seconds on the start alone.
        QVERIFY(clock.elapsed() < (2 * kReaderSeconds + 3) * 1000);
    }

    // A reader that hangs never holds the window: the box says the pictures are being read, and
    // menus and keys answer meanwhile.
    void aHangingReaderLeavesTheWindowFree() {
        ArchiveSession s;
        QTemporaryDir base;
        QDir(base.path()).mkdir(QStringLiteral("hangs"));
        const QString hangs = QDir(base.path()).filePath(QStringLiteral("hangs"));
        WriteAll(QDir(hangs).filePath("DIABDAT.MPQ"), "an archive whose reader hangs");
        GameDataPictures::SetReaderProgram(QStringLiteral(QUILLMARROW_STAND_IN_READER));
        const auto back = qScopeGuard([] {
            GameDataPictures::SetReaderProgram(QStringLiteral(QUILLMARROW_PICTURE_READER));
        });
        MainWindow& w = s.OpenWithPictures({QStringLiteral("--game-data"), hangs});
        QElapsedTimer clock;
        clock.start();
        s.ShowCode(0);
        QCOMPARE(w.Picture().Notice(), QStringLiteral("reading pictures\u2026"));
        QVERIFY(!w.Picture().grab().isNull());
        QVERIFY(w.PictureSources().Reading());
        Trigger(w, "Espada");
        QCOMPARE(w.CurrentItem(), BodySlotOffset(BodySlot::Weapon));
        QTest::qWait(50);
        QVERIFY(w.PictureSources().Reading()); // still reading, and the window was never held
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }

    // Two damaged archives on the search path are each read once, not at every paint.
    void everyArchiveThatFailedIsPassedOverUntilItChanges() {
        ArchiveSession s;
        QTemporaryDir chosen;
        WriteAll(chosen.filePath("DIABDAT.MPQ"), "damaged one");
        WriteAll(s.usual.filePath("DIABDAT.MPQ"), "damaged two");
        MainWindow& w = s.OpenWithPictures({QStringLiteral("--game-data"), chosen.path()});
        s.ShowCode(0);
        QVERIFY(!SettledNotice(w).isEmpty());
        // From now on neither is read again: a slow reader would show as time spent here.
        QFile::setPermissions(chosen.filePath("DIABDAT.MPQ"), {});
        QFile::setPermissions(s.usual.filePath("DIABDAT.MPQ"), {});
        GameDataPictures::SetReaderProgram(QStringLiteral("/nonexistent/reader"));
        for (int i = 0; i < 5; ++i) w.Picture().grab();
        QVERIFY2(
            SettledNotice(w).startsWith("DIABDAT.MPQ is damaged or is not"), qPrintable(SettledNotice(w))
        );
        GameDataPictures::SetReaderProgram(QStringLiteral(QUILLMARROW_PICTURE_READER));
        // A changed file is read again.
        QFile::remove(s.usual.filePath("DIABDAT.MPQ"));
        PutArchive(s.usual.path());
        QTRY_COMPARE(SettledNotice(w), QString());
    }

    // Game Data Folder... warns when the folder holds no usable archive; the user may insist.
    void aFolderWithoutAUsableArchiveIsChosenOnlyWhenTheUserInsists() {
        ArchiveSession s;
        QTemporaryDir empty, damaged;
        WriteAll(damaged.filePath("diabdat.mpq"), "not an archive");
        s.OpenWithPictures();
        QSettings settings = EditorSettings();
        s.prompts.folderAnswers = {empty.path(), damaged.path()};
        s.prompts.confirmAnswers = {false, true};
        Trigger(*s.window, "GameDataFolder");
        QCOMPARE(s.prompts.messages.back().kind, QStringLiteral("confirm"));
        QVERIFY2(
            s.prompts.LastText().startsWith(
                QDir::toNativeSeparators(empty.path()) + " holds no DIABDAT.MPQ."
            ),
            qPrintable(s.prompts.LastText())
        );
        QVERIFY(!settings.contains(QStringLiteral("pictures/gameDataFolder"))); // declined: nothing kept
        Trigger(*s.window, "GameDataFolder");
        QVERIFY2(
            s.prompts.LastText().startsWith(
                "diabdat.mpq in " + QDir::toNativeSeparators(damaged.path()) +
                " is damaged or is not the game's archive."
            ),
            qPrintable(s.prompts.LastText())
        );
        QCOMPARE(settings.value(QStringLiteral("pictures/gameDataFolder")).toString(), damaged.path());
        // A folder with a good archive is taken without a word.
        QTemporaryDir good;
        PutArchive(good.path());
        const auto asked = s.prompts.messages.size();
        s.prompts.folderAnswers = {good.path()};
        Trigger(*s.window, "GameDataFolder");
        QCOMPARE(s.prompts.messages.size(), asked);
        QCOMPARE(settings.value(QStringLiteral("pictures/gameDataFolder")).toString(), good.path());
    }
};

QTEST_MAIN(GameDataPicturesTest)
#include "game_data_pictures_test.moc"
