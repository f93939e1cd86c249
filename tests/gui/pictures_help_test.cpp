// The item picture from the picture library, and the Help menu's windows.
#include "gui_fixture.h"
#include "ui/help_texts.h"

#include "support/pe_builder.h"
#include "ui/folder_lookup.h"
#include "ui/picture_box.h"

#include <QComboBox>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>

using namespace qm;
using namespace qm::test;

namespace {

// Both are 0xRRGGBB values: what MakeDib gets as kRed is expected back from the screen as
// qRgb(255, 0, 0).
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00;

// Builds a library holding just three pictures. Identifiers are 1000 plus the picture number, and
// entry 0 of the Graphic list has no picture, so entry n asks for identifier 999 + n: entries 1,
// 48 and 168 are found here and any other is missing. Tests that expect a missing picture depend
// on these gaps.
QByteArray Library(bool pe32plus) {
    const Blob small = MakeDib(3, 2, [](int, int) { return kRed; });
    // Larger than the 69 by 89 box on purpose. The single green pixel at (68, 88) falls on the
    // box's last corner only if the picture is drawn unscaled from the top left.
    const Blob large =
        MakeDib(80, 100, [](int x, int y) { return (x == 68 && y == 88) ? kGreen : 0x000080u; });
    const Blob file = BuildPe(pe32plus, {{1000, small}, {1047, small}, {1167, large}});
    // This constructor copies the bytes, so the result outlives the local file buffer.
    return QByteArray(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
}

// Grabbing renders the widget, so each call also runs a fresh paint. Tests use that to make the
// box look at the library again.
QRgb Pixel(QWidget& w, int x, int y) {
    return w.grab().toImage().pixel(x, y);
}

// Tells whether a red notice was painted. The limits are loose because smoothed text has few pure
// red pixels; blue is not looked at.
bool HasRed(QWidget& w) {
    const QImage image = w.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRed(image.pixel(x, y)) > 180 && qGreen(image.pixel(x, y)) < 80) return true;
    return false;
}

struct PictureSession : Session {
    QTemporaryDir libraryFolder;
    // Opens a blank character with libraryFolder as the place to look for the library. The library
    // may be written before or after this call. The reference is good until window is replaced.
    MainWindow& OpenWithPictures() {
        window = std::make_unique<MainWindow>(
            QStringList{WriteCharacter("a.CHA", CharacterImage{})}, &prompts,
            QStringList{libraryFolder.path()}
        );
        window->show();
        return *window;
    }
    // Setting the index from code does not count as a choice by the user, so the handler is called
    // by hand; without it the item would keep its old graphic.
    void ShowGraphicEntry(int entry) {
        window->Panel().Graphic()->setCurrentIndex(entry);
        window->Panel().UniqueItemChange(); // what choosing an entry does
    }
};

} // namespace

// Each private slot is run as a test of its own. A slot ending in _data runs first and fills the
// table of rows for the test of the same name.
class PicturesHelpTest : public QObject {
    Q_OBJECT
private slots:
    void picturesComeFromTheLibraryAtTheirOwnSize_data() {
        // The two formats place the data directories at different offsets in the optional header,
        // so finding the resources has to work for both.
        QTest::addColumn<bool>("pe32plus");
        QTest::newRow("32-bit library") << false;
        QTest::newRow("64-bit library") << true;
    }
    void picturesComeFromTheLibraryAtTheirOwnSize() {
        QFETCH(bool, pe32plus);
        PictureSession s;
        WriteAll(s.libraryFolder.filePath("PXBMP.DLL"), Library(pe32plus));
        MainWindow& w = s.OpenWithPictures();
        PictureBox& box = w.Picture();
        // The pixel checks below rest on this size: the last visible pixel is (68, 88).
        QCOMPARE(box.size(), QSize(69, 89));
        s.ShowGraphicEntry(1); // picture 0: identifier 1000
        QCOMPARE(box.Notice(), QString());
        QCOMPARE(Pixel(box, 0, 0), qRgb(255, 0, 0));
        // The last pixel of the 3 by 2 picture; (3, 0) below is the first one outside it, so
        // stretching would show up there.
        QCOMPARE(Pixel(box, 2, 1), qRgb(255, 0, 0));
        QCOMPARE(Pixel(box, 3, 0), box.palette().color(QPalette::Button).rgb()); // the rest is cleared
        s.ShowGraphicEntry(168); // picture 167: identifier 1167, larger than the box
        // Centring would shift the picture by about five pixels each way, and scaling would move
        // the dot too, so green here rules out both.
        QCOMPARE(Pixel(box, 68, 88), qRgb(0, 255, 0));
        QCOMPARE(Pixel(box, 0, 0), qRgb(0, 0, 128));
    }

    void aMissingPictureNamesTheEntry() {
        PictureSession s;
        WriteAll(s.libraryFolder.filePath("PXBMP.DLL"), Library(false));
        MainWindow& w = s.OpenWithPictures();
        s.ShowGraphicEntry(0);
        QCOMPARE(SettledNotice(w), QStringLiteral("Graphic for:\rUNKNOWN\rNot Available"));
        // Entry 49 is picture 48, identifier 1048. Its neighbour 1047 is in the library, so a
        // count that is one too low would find a picture and fail here.
        s.ShowGraphicEntry(49);
        QCOMPARE(SettledNotice(w), QStringLiteral("Graphic for:\r 48 Ankh Amulet.\rNot Available"));
        QVERIFY(HasRed(w.Picture()));
    }

    // A file copied into a folder right after the folder was looked at is found at the next look,
    // however soon: the folder's change is seen to the system's own precision.
    void aFileAddedAtOnceIsFound() {
        QTemporaryDir dir;
        // One lookup serves all the rounds and is given the name in upper case, while the files
        // are written in lower case: the match must ignore case and return the name as it is on
        // disk.
        FolderLookup lookup(QStringLiteral("PXBMP.DLL"));
        // Repeated because a change missed through coarse file times would show only in some
        // rounds.
        for (int i = 0; i < 50; ++i) {
            const QString folder = dir.filePath(QString::number(i));
            QVERIFY(QDir().mkpath(folder));
            // This look is needed: it gives the lookup an empty result to remember, which the next
            // look must not reuse.
            QCOMPARE(lookup.Find(folder), QString());
            WriteAll(QDir(folder).filePath(QStringLiteral("pxbmp.dll")), QByteArray("x"));
            QCOMPARE(lookup.Find(folder), QDir(folder).filePath(QStringLiteral("pxbmp.dll")));
        }
    }

    void withoutALibraryANoticeUntilOneIsPlaced() {
        PictureSession s;
        MainWindow& w = s.OpenWithPictures();
        s.ShowGraphicEntry(1);
        QCOMPARE(SettledNotice(w), QStringLiteral("You Need PXBMP.DLL for graphics"));
        QVERIFY(HasRed(w.Picture()));
        // Copied in while the editor runs, under any case: used from the next paint on.
        WriteAll(s.libraryFolder.filePath("pxbmp.dll"), Library(false));
        // No entry is chosen again in between; the grab inside Pixel is the paint that has to
        // notice the new file.
        QCOMPARE(Pixel(w.Picture(), 0, 0), qRgb(255, 0, 0));
    }

    // A notice that does not fit is cut at the box's edges, which its ink then reaches: every word
    // and line must fit, also for the longest entry of the Graphic list.
    void noticesFitInsideTheBox() {
        PictureSession s;
        MainWindow& w = s.OpenWithPictures();
        // Counts the notice's red pixels and how many of them lie on the left, right or bottom
        // edge. The top row is not counted as an edge. The green limit is wider than in HasRed, so
        // more of the softened letter edges count as ink.
        const auto inkAtEdges = [&] {
            const QImage image = w.Picture().grab().toImage();
            int ink = 0, atEdges = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qRed(image.pixel(x, y)) > 180 && qGreen(image.pixel(x, y)) < 120) {
                        ++ink;
                        atEdges += x == 0 || x == image.width() - 1 || y == image.height() - 1;
                    }
            return std::pair{atEdges, ink};
        };
        auto [atEdges, ink] = inkAtEdges();
        QCOMPARE(SettledNotice(w), QStringLiteral("You Need PXBMP.DLL for graphics"));
        QCOMPARE(atEdges, 0);
        // Without a minimum of ink, an empty box would pass the edge check.
        QVERIFY(ink > 100);

        // With a library in place the notice changes to the one that names the entry, whose length
        // depends on the list.
        WriteAll(s.libraryFolder.filePath("PXBMP.DLL"), Library(false));
        const QComboBox& graphic = *w.Panel().Graphic();
        int longest = 0;
        // Length is counted in characters, not drawn width, and the first of equally long entries
        // wins. The entry found must be one without a picture in Library, or no notice would
        // appear.
        for (int i = 0; i < graphic.count(); ++i)
            if (graphic.itemText(i).size() > graphic.itemText(longest).size()) longest = i;
        s.ShowGraphicEntry(longest);
        QVERIFY(SettledNotice(w).contains(graphic.itemText(longest)));
        std::tie(atEdges, ink) = inkAtEdges();
        QCOMPARE(atEdges, 0);
        QVERIFY(ink > 100);
    }

    // A file that is no library counts as no library: the box asks for one, and looks again once
    // the file has changed. A library damaged inside has no picture to give.
    void aDamagedLibraryGivesNoticesNotCrashes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("notice");
        const QByteArray good = Library(false);
        const QString needed = QStringLiteral("You Need PXBMP.DLL for graphics");
        QTest::newRow("truncated") << good.left(good.size() / 2) << needed;
        QTest::newRow("not a PE file") << QByteArray("This is not a library at all", 28) << needed;
        QTest::newRow("empty") << QByteArray() << needed;
        // Writing to this copy detaches it, so good stays whole.
        QByteArray loop = good;
        // A directory has a 16-byte header, then entries of 8 bytes whose second half is the
        // offset, so the first entry's offset starts at byte 16 + 4 = 20. Clearing its two low
        // bytes gives offset 0, the root, while the high bit that marks a subdirectory stays set.
        // The file still counts as a library, hence the other notice.
        loop[0x400 + 20] = 0; // the bitmap type's directory points back to the root
        loop[0x400 + 21] = 0;
        QTest::newRow("directory looping to itself")
            << loop << QStringLiteral("Graphic for:\r  0 Potion of Full Mana\rNot Available");
    }
    void aDamagedLibraryGivesNoticesNotCrashes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, notice);
        PictureSession s;
        const QString path = s.libraryFolder.filePath("PXBMP.DLL");
        WriteAll(path, bytes);
        MainWindow& w = s.OpenWithPictures();
        // Entry 1 has a picture in the undamaged library, so a notice here can only come from the
        // damage.
        s.ShowGraphicEntry(1);
        QCOMPARE(SettledNotice(w), notice);
        w.Picture().grab();
        if (notice.startsWith(QLatin1String("You Need"))) {
            // The copy finishes: the next paint reads the file again and finds picture 1000.
            WriteAll(path, Library(false));
            QCOMPARE(SettledNotice(w), QString());
        }
    }

    void aFifoNamedLikeTheLibraryIsNoLibrary() {
#ifdef Q_OS_WIN
        QSKIP("FIFOs are a POSIX matter");
#else
        PictureSession s;
        // Opening a FIFO for reading normally blocks until a writer appears, so a plain open would
        // hang the editor. Mode 0600 lets the owner read it, so missing rights are not why it is
        // refused.
        QCOMPARE(::mkfifo(QFile::encodeName(s.libraryFolder.filePath("pxbmp.dll")).constData(), 0600), 0);
        MainWindow& w = s.OpenWithPictures();
        s.ShowGraphicEntry(1);
        QCOMPARE(SettledNotice(w), QStringLiteral("You Need PXBMP.DLL for graphics"));
        w.Picture().grab(); // the paint does not wait for a writer either
#endif
    }

    void theBoxFollowsTheCurrentItem() {
        PictureSession s;
        WriteAll(s.libraryFolder.filePath("PXBMP.DLL"), Library(false));
        CharacterImage image;
        image.Item(BeltOffset(1)).Set(Field::Graphic, 46); // entry 47, identifier 1046: none
        image.Item(BeltOffset(2)).Set(Field::Graphic, 47); // entry 48, identifier 1047
        // Built by hand because OpenWithPictures writes a blank character of its own.
        s.window = std::make_unique<MainWindow>(
            QStringList{s.WriteCharacter("b.CHA", image)}, &s.prompts, QStringList{s.libraryFolder.path()}
        );
        MainWindow& w = *s.window;
        Trigger(w, "Cinturon1");
        QVERIFY(!SettledNotice(w).isEmpty());
        // Goes from an item without a picture to one with a picture, so a notice left over from
        // the first would be caught.
        Trigger(w, "Cinturon2");
        QCOMPARE(SettledNotice(w), QString());
        QCOMPARE(Pixel(w.Picture(), 1, 1), qRgb(255, 0, 0));
    }

    void helpWindowsOpenWithTheirCaptions_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("Vorn-Items info")
            << "VornItemsinfo1"
            << "What are the Vorn-Items?" << true << "EXPLANATION OF WHAT IS AND HOW WORKS";
        QTest::newRow("Help info"
        ) << "Helpinfo1"
          << "That's the only Help I have for You :-)" << true
          << "(Item pictures need the picture library Pxbmp.dll, copied into the folder of this";
        QTest::newRow("Hex info"
        ) << "heXinfo1"
          << "Hex Info for all!!!  :-)" << false
          << "Below is the declaration of the item record as the character file keeps it.";
    }
    void helpWindowsOpenWithTheirCaptions() {
        QFETCH(QString, entry);
        QFETCH(QString, caption);
        QFETCH(bool, readOnly);
        QFETCH(QString, firstLine);
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", CharacterImage{})});
        // Filled by the scripts and compared only after both windows have closed: QCOMPARE leaves
        // its function with a bare return, which a lambda returning a result cannot hold.
        QString seenCaption, seenFirst, afterTyping, onReopen;
        // One script is queued for each opening, before either is triggered. The run number is
        // captured by value because the loop is over when the scripts run; the strings are
        // captured by reference so the results get out.
        for (int run = 0; run < 2; ++run)
            s.prompts.dialogScripts.push_back([&, run](QDialog& d) {
                auto* memo = d.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
                if (run == 0) {
                    seenCaption = d.windowTitle();
                    seenFirst = memo->document()->firstBlock().text();
                    // The window has to be visible for the memo to take the focus and the keys.
                    d.show();
                    memo->setFocus();
                    // Puts the typed text in front of the first line, so an editable memo reads
                    // "typed" followed by that line and a read-only one is unchanged.
                    memo->moveCursor(QTextCursor::Start);
                    QTest::keyClicks(memo, "typed");
                    afterTyping = memo->document()->firstBlock().text();
                } else {
                    onReopen = memo->document()->firstBlock().text();
                }
                d.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
                return d.result();
            });
        Trigger(w, entry.toLatin1().constData());
        Trigger(w, entry.toLatin1().constData());
        QCOMPARE(seenCaption, caption);
        QCOMPARE(seenFirst, firstLine);
        QCOMPARE(afterTyping, readOnly ? firstLine : QStringLiteral("typed") + firstLine);
        QCOMPARE(onReopen, firstLine); // what was typed is gone with the window
    }

    void helpTextsKeepTheirLines() {
        // The view carries its own length and need not end in a zero byte, so the size is passed
        // along.
        const auto lines = [](std::string_view text) {
            return QString::fromUtf8(text.data(), qsizetype(text.size())).split(QLatin1Char('\n'));
        };
        const QStringList help = lines(kHelpText);
        QVERIFY(help.contains(QStringLiteral("Warning")));
        QVERIFY(help.at(help.indexOf(QStringLiteral("Warning")) + 1).front() != QLatin1Char('-'));
        const QStringList hex = HexInfoText().split(QLatin1Char('\n'));

        QVERIFY(hex[4].startsWith(QStringLiteral("Thanks"))); // four lines of preface, then the credits
        QVERIFY(hex[5].isEmpty());
        const QStringList vorn = lines(kVornItemsHelpText);
        QVERIFY(std::any_of(vorn.begin(), vorn.end(), [](const QString& l) {
            return l.contains(QStringLiteral("name of 16 characters, plus a player level (0 to 63)."));
        }));
    }

    void theAboutMessage() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", CharacterImage{})});
        Trigger(w, "WhoIAm1");
        // A double return separates paragraphs and a single one breaks a line, so a paragraph can
        // still hold a return, as the fifth does.
        const QStringList paragraphs = s.prompts.LastText().split(QStringLiteral("\r\r"));
        // Checked first, since the indexes below go up to 5.
        QCOMPARE(paragraphs.size(), 6);
        QCOMPARE(paragraphs[2], QStringLiteral("Use at your own risk."));
        QCOMPARE(paragraphs[3], QStringLiteral("With this editor you can make any item that can be done"));
        QVERIFY(paragraphs[4].startsWith(QStringLiteral("If you have good info about the Items,\r")));
        QCOMPARE(paragraphs[5], QStringLiteral("Version 5.0.0"));  // the one the Windows files carry too
        QVERIFY(!s.prompts.LastText().contains(QLatin1Char('@'))); // no e-mail address
        QVERIFY(!s.prompts.LastText().contains(QLatin1Char('\n')));
    }
};

// Supplies main with an application object, which widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(PicturesHelpTest)
#include "pictures_help_test.moc"
