// Item pictures from the game's own archive: where it is looked for, in what order, and what the
// box draws from it. The archives are the test's own.
#include "gui_fixture.h"

#include "gamedata/cel_pictures.h"
#include "gamedata/game_archive.h"
#include "support/game_data_builder.h"
#include "support/pe_builder.h"
#include "ui/picture_box.h"

#include <QComboBox>
#include <QSettings>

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
    QImage Box() { return window->Picture().grab().toImage(); }
};

} // namespace

class GameDataPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings(QStringLiteral("Quillmarrow"), QStringLiteral("Quillmarrow")).clear(); }

    void picturesComeCentredInThePalettesColours() {
        ArchiveSession s;
        PutArchive(s.usual.path(), QStringLiteral("diabdat.mpq")); // any case of the name
        MainWindow& w = s.OpenWithPictures();
        s.ShowCode(0);
        QCOMPARE(w.Picture().Notice(), QString());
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
        QVERIFY(w.Picture().Notice().endsWith(QStringLiteral("Not Available")));
    }

    void theLibraryComesFirstAndTheNoticeOnlyWithoutEither() {
        ArchiveSession s;
        MainWindow& w = s.OpenWithPictures();
        s.ShowCode(0);
        QCOMPARE(w.Picture().Notice(), QStringLiteral("You Need PXBMP.DLL for graphics"));
        PutArchive(s.usual.path()); // copied in while the editor runs: found at the next paint
        QCOMPARE(w.Picture().Notice(), QString());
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
        QCOMPARE(w.Picture().Notice(), QString());
        QVERIFY(w.CharacterFileName().endsWith(QStringLiteral("a.CHA"))
        ); // the last argument is still the file
        QVERIFY(!QSettings(QStringLiteral("Quillmarrow"), QStringLiteral("Quillmarrow"))
                     .contains(QStringLiteral("pictures/gameDataFolder")));
    }

    void aDamagedArchiveIsNoSource_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not an archive") << QByteArray("MPQ? no, just text");
        QTest::newRow("empty") << QByteArray();
    }
    void aDamagedArchiveIsNoSource() {
        QFETCH(QByteArray, bytes);
        ArchiveSession s;
        WriteAll(s.usual.filePath("DIABDAT.MPQ"), bytes);
        MainWindow& w = s.OpenWithPictures();
        s.ShowCode(0);
        QCOMPARE(w.Picture().Notice(), QStringLiteral("You Need PXBMP.DLL for graphics"));
        w.Picture().grab();
    }
};

QTEST_MAIN(GameDataPicturesTest)
#include "game_data_pictures_test.moc"
