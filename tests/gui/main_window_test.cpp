// The main window: start-up, loading and saving the character file, leaving the program.
#include "gui_fixture.h"

#include "editor/file_names.h"
#include "editor/prompts.h"
#include "model/app_identity.h"
#include "ui/character_view.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QWindow>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <cstdio>

using namespace qm;
using namespace qm::test;

namespace {

// Start of the caption once a character file is open; tests append the path, and a "*" after it
// for unsaved changes. With no file loaded the caption is the shorter text without brackets or
// colon, so a comparison against this prefix also tells the two states apart.
const QString kLoadedPrefix = QStringLiteral("Quillmarrow Full Item Editor (Build 5): ");

// Puts different names in two slots so that a test can tell from the panel which record is shown:
// "Great Helm" is what a freshly opened window displays, "Long Sword" sits in the weapon slot.
CharacterImage HeroImage() {
    CharacterImage image;
    image.WriteHeader();
    NameRecord(image, BodySlotOffset(BodySlot::Helm), "Great Helm");
    NameRecord(image, BodySlotOffset(BodySlot::Weapon), "Long Sword");
    image.Item(BodySlotOffset(BodySlot::Weapon)).Set(Field::MaxDamage, 12);
    return image;
}

// Reads one helm field out of raw file bytes by copying them into a fresh image and letting Get
// decode it. The copy is bounded by the smaller of the two sizes, so a longer file is cut at
// kImageSize and a shorter one leaves the rest of the image as constructed.
std::int64_t HelmField(const QByteArray& file, Field field) {
    CharacterImage image;
    std::copy_n(
        file.begin(), std::min<qsizetype>(file.size(), qsizetype(kImageSize)), image.AllBytes().begin()
    );
    return image.Item(BodySlotOffset(BodySlot::Helm)).Get(field);
}

// Cuts one kItemSize record out of the file bytes. mid() returns what there is, so a file that
// ends too early gives a shorter or empty array and the comparison fails instead of reading past
// the end.
QByteArray Record(const QByteArray& file, std::size_t offset) {
    return file.mid(static_cast<qsizetype>(offset), static_cast<qsizetype>(kItemSize));
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the test of the same name. Most tests follow one path: write a file, open a window on it
// through Session, queue the answers to coming prompts, trigger a command, then check the window,
// the recorded prompts and the bytes on disk. Answers must be queued before the command, since the
// prompt is answered while the command runs. With nothing queued, a prompt counts as cancelled.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheLastArgumentWithItsCaption() {
        Session s;
        // The first file is a blank image, so "Great Helm" in the panel can have come from the
        // last argument alone.
        const QString first = s.WriteCharacter("first.CHA", CharacterImage{});
        const QString last = s.WriteCharacter("last.CHA", HeroImage());
        MainWindow& w = s.Open({first, last});
        QCOMPARE(ShownTitle(w), kLoadedPrefix + last);
        QCOMPARE(w.CharacterFileName(), last);
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Great Helm"));
        QVERIFY(s.prompts.messages.empty());
    }

    void aMissingStartFileLeavesABlankImageThatNoCommandWritesOverIt() {
        Session s;
        const QString missing = s.Path("Temp_DAD.cha");
        MainWindow& w = s.Open({missing});
        // A failed QCOMPARE returns from the test, so checking the size first also guards the [0]
        // accesses below.
        QCOMPARE(s.prompts.messages.size(), std::size_t{1});
        QCOMPARE(s.prompts.messages[0].kind, QStringLiteral("error"));
        QCOMPARE(s.prompts.messages[0].caption, QStringLiteral("Quillmarrow Full Item Editor"));
        QCOMPARE(s.prompts.LastText(), QStringLiteral("File not found."));
        QCOMPARE(ShownTitle(w), QStringLiteral("Quillmarrow Full Item Editor Build 5"));
        QVERIFY(ImageBytes(w.Image()) == QByteArray(kImageSize, '\0'));

        // Save and eXit asks where to save instead of writing the blank image; cancelling writes nothing.
        w.show();
        // No file answer is queued, so the dialog this opens is cancelled. The window must then
        // stay open, because leaving depends on the save having happened.
        Trigger(w, "SaveandeXit1");
        QCOMPARE(s.prompts.fileDialogs.size(), std::size_t{1});
        QCOMPARE(s.prompts.fileDialogs[0].initialName, missing);
        QVERIFY(!QFile::exists(missing));
        QVERIFY(w.isVisible());
        // The Load dialog still opens on the name that failed.
        Trigger(w, "Cargar");
        QCOMPARE(s.prompts.fileDialogs.back().initialName, missing);
    }

    // A load has to be all or nothing: the file is checked before the image, the file name or the
    // panel is touched. The user's Discard counts only once the new file has really been read, so
    // the typed name survives the failed load.
    void aShortFileChangesNothingAndKeepsPendingEdits() {
        Session s;
        const QString good = s.WriteCharacter("good.CHA", HeroImage());
        MainWindow& w = s.Open({good});
        const QByteArray before = ImageBytes(w.Image());
        s.Panel().FinalItemName()->setText(QStringLiteral("Typed but not stored"));
        const QString shortFile = s.Path("short.CHA");
        // One byte less than an image is the closest size that must be refused.
        WriteAll(shortFile, RandomBytes(kImageSize - 1, 7));
        s.prompts.fileAnswers.push_back(shortFile);
        // The typed name is an unsaved change, so the load first asks about it. Without this
        // answer the question would be cancelled and the short file never opened.
        s.prompts.questionAnswers.push_back(QMessageBox::Discard);
        Trigger(w, "Cargar");
        QCOMPARE(s.prompts.LastText(), QStringLiteral("Read beyond end of file."));
        QVERIFY(ImageBytes(w.Image()) == before);
        QCOMPARE(w.CharacterFileName(), good);
        // Lets pending events run before the caption is read, so that the modified mark has caught
        // up with the edit.
        QCoreApplication::processEvents();
        QCOMPARE(ShownTitle(w), kLoadedPrefix + good + "*");
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Typed but not stored"));
        // A later save still goes to the file that did load.
        Trigger(w, "SaveandeXit1");
        QCOMPARE(ReadAll(good).size(), qsizetype(kImageSize));
        // Still one byte short, which shows that the save did not go to the file that failed to
        // load.
        QCOMPARE(ReadAll(shortFile).size(), qsizetype(kImageSize - 1));
    }

    void aReadOnlyFileLoadsButCannotBeSavedOver() {
        Session s;
        const QString path = s.WriteCharacter("locked.CHA", HeroImage());
        // Takes away write permission but keeps read permission, so the load succeeds and the save
        // is the first step that can fail.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        const QByteArray original = ReadAll(path);
        MainWindow& w = s.Open({path});
        QVERIFY(s.prompts.messages.empty());
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Great Helm"));
        w.show();
        Trigger(w, "SaveandeXit1");
        QCOMPARE(s.prompts.LastText(), QStringLiteral("File access denied."));
        QVERIFY(w.isVisible()); // a failed save keeps the window open
        QVERIFY(ReadAll(path) == original);
        QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files).size(), 1); // no temporary left behind
    }

    // Started with a relative name, as ./run examples/hero.CHA does: the file opened is the file
    // the saves go to, and the Save dialog proposes it, folder and all.
    void aRelativeNameIsTheFileItsSavesGoTo() {
        Session s;
        QDir(s.dir.path()).mkdir(QStringLiteral("sub"));
        const QString path = s.WriteCharacter(QStringLiteral("sub/hero.CHA"), HeroImage());
        const QString workingFolder = QDir::currentPath();
        // The working folder belongs to the whole process, so the guard below puts it back even
        // when a check fails and returns early. Declared after the Session, the guard runs before
        // it is destroyed, and the temporary folder is no longer the current one when it is
        // removed.
        QDir::setCurrent(s.dir.path());
        const auto back = qScopeGuard([&] { QDir::setCurrent(workingFolder); });
        MainWindow& w = s.Open({QDir::toNativeSeparators(QStringLiteral("sub/hero.CHA"))});
        w.show();
        // Key shortcuts reach the active window, so the test waits for activation before sending
        // Alt+S and Alt+X.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.CharacterFileName(), path);
        QVERIFY(w.windowTitle().contains(path));
        QDir::setCurrent(workingFolder); // the working folder may change; the name does not
        // The box edits the helm, the slot shown after opening. The test uses 44 for the first
        // save and 45 for the second, so finding 45 at the end proves that the second save wrote
        // the file too.
        s.Box("ArmorClass")->setText(QStringLiteral("44"));
        s.prompts.fileAnswers.push_back(path); // the user accepts what the dialog proposes
        QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(s.prompts.fileDialogs.back().initialName, path);
        QCOMPARE(HelmField(ReadAll(path), Field::ArmorClass), 44);
        // A save that kept the bare name and lost the folder would have created hero.CHA one level
        // up, beside sub.
        QVERIFY(!QFile::exists(QDir(s.dir.path()).filePath(QStringLiteral("hero.CHA"))));
        // Save and eXit writes the same file.
        s.Box("ArmorClass")->setText(QStringLiteral("45"));
        QTest::keyClick(&w, Qt::Key_X, Qt::AltModifier);
        QCOMPARE(HelmField(ReadAll(path), Field::ArmorClass), 45);
        QVERIFY(!QFile::exists(QDir(s.dir.path()).filePath(QStringLiteral("hero.CHA"))));
    }

    // Random bytes make a misplaced or lost byte visible anywhere in the file. The checks split
    // the image into four parts: the 20 header bytes, the bytes up to the helm, the helm record
    // itself, and the rest.
    void loadAndSaveKeepsEveryByteButTheCurrentItemAndTheHeader() {
        Session s;
        QByteArray file = RandomBytes(kImageSize + 500, 42); // longer than a character file
        const QString path = s.Path("random.CHA");
        WriteAll(path, file);
        MainWindow& w = s.Open({path});
        w.show();
        Trigger(w, "SaveandeXit1");
        QVERIFY(!w.isVisible());
        const QByteArray saved = ReadAll(path);
        // The 500 extra bytes are not written back: a saved file has exactly the size of an image.
        QCOMPARE(saved.size(), qsizetype(kImageSize));
        // The loaded bytes here were random, so a match means that saving writes the header anew
        // instead of keeping what was read.
        QVERIFY(saved.left(20) == QByteArray(reinterpret_cast<const char*>(kHeader.data()), 20));
        const auto helm = static_cast<qsizetype>(BodySlotOffset(BodySlot::Helm));
        QVERIFY(saved.mid(20, helm - 20) == file.mid(20, helm - 20));
        // First byte after the helm record. The comparison ends at kImageSize on the file side,
        // because the loaded file is 500 bytes longer than the saved one.
        const qsizetype after = helm + static_cast<qsizetype>(kItemSize);
        QVERIFY(saved.mid(after) == file.mid(after, qsizetype(kImageSize) - after));
        // The helm went through the panel: its names now carry the marker.
        const QByteArray helmRecord = Record(saved, BodySlotOffset(BodySlot::Helm));
        // The marker is 23 characters long and starts at 61 + 41 = 102 in the record, so it ends
        // right before offset 125, where the tests below read the final item name.
        QVERIFY(helmRecord.mid(61 + 41, 23) == "Edited with Quillmarrow");
    }

    // The name saved to becomes the character's: the caption names it, and Save and eXit writes it.
    void saveToANewNameThenSaveAndExitWritesTheNewNameTheCaptionNames() {
        Session s;
        const QString loaded = s.WriteCharacter("hero.CHA", HeroImage());
        MainWindow& w = s.Open({loaded});
        const QString copy = s.Path("copy.CHA");
        s.prompts.fileAnswers.push_back(copy);
        Trigger(w, "Guardar");
        QCOMPARE(s.prompts.fileDialogs.back().initialName, loaded);
        QVERIFY(s.prompts.fileDialogs.back().forSave);
        QCOMPARE(ShownTitle(w), kLoadedPrefix + copy);
        QVERIFY(!w.isWindowModified());
        // With the copy gone, the bytes read below can come from nowhere but Save and eXit, which
        // has to create the file again.
        QFile::remove(copy);
        s.Panel().FinalItemName()->setText(QStringLiteral("Renamed Helm"));
        w.show();
        Trigger(w, "SaveandeXit1");
        const QByteArray helm = Record(ReadAll(copy), BodySlotOffset(BodySlot::Helm));
        QCOMPARE(helm.mid(125, 12), QByteArray("Renamed Helm"));
        // "Renamed Helm" takes bytes 125 to 136, so byte 137 must be the terminator for the name
        // to end there.
        QCOMPARE(helm.at(125 + 12), '\0');
        // The file first loaded keeps its old name, since the target moved to the copy with the
        // first save.
        QVERIFY(Record(ReadAll(loaded), BodySlotOffset(BodySlot::Helm)).mid(125, 10) == "Great Helm");
    }

    // A number typed past its bound is stored the same however the user saves: opening a menu
    // leaves the focus in the box, so it is no leaving and the box does not clamp.
    void theStoredByteDoesNotDependOnHowTheUserSaves_data() {
        QTest::addColumn<bool>("throughTheMenu");
        QTest::newRow("Alt+X") << false;
        QTest::newRow("the File menu, opened first") << true;
    }
    void theStoredByteDoesNotDependOnHowTheUserSaves() {
        QFETCH(bool, throughTheMenu);
        Session s;
        const QString path = s.WriteCharacter("hero.CHA", HeroImage());
        MainWindow& w = s.Open({path});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        s.Box("ReqStrength")->setFocus();
        // Selecting the old text makes the typed digits replace it; otherwise 300 would be added
        // to whatever the box shows.
        s.Box("ReqStrength")->selectAll();
        QTest::keyClicks(s.Box("ReqStrength"), QStringLiteral("300"));
        if (throughTheMenu) {
            QMenu* file = w.findChild<QMenu*>(QStringLiteral("Archivo"));
            file->popup(w.mapToGlobal(QPoint(0, 0)));
            QTRY_VERIFY(file->isVisible());
            // The menu is closed again before the command is triggered. Opening it is the part
            // that matters, since that could have made the box believe it had lost the focus.
            file->close();
            s.prompts.fileAnswers.push_back(path);
            Trigger(w, "Guardar");
        } else {
            // The key goes to the native window handle, so Qt passes it on to the focused widget
            // itself, as it does for a real key press. This way of saving asks for no file name,
            // so no answer is queued.
            QTest::keyClick(w.windowHandle(), Qt::Key_X, Qt::AltModifier);
        }
        // The number keeps its low byte: 300 - 256 = 44. A box that clamped on losing the focus
        // would store its bound instead. The cast makes the byte unsigned, because char may be
        // signed.
        QCOMPARE(
            int(static_cast<std::uint8_t>(ReadAll(path).at(qsizetype(BodySlotOffset(BodySlot::Helm)) + 352))),
            44
        );
    }

    // A name in a folder that does not exist fails to save and is not kept as the target.
    void aFailedSaveKeepsTheTargetItHad() {
        Session s;
        const QString path = s.WriteCharacter("hero.CHA", HeroImage());
        MainWindow& w = s.Open({path});
        // The folder "nodir" is never created, so the name cannot be opened for writing.
        s.prompts.fileAnswers.push_back(s.Path("nodir/x.CHA"));
        Trigger(w, "Guardar");
        QCOMPARE(s.prompts.LastText(), QStringLiteral("Invalid filename."));
        QCOMPARE(w.CharacterFileName(), path);
        s.Panel().FinalItemName()->setText(QStringLiteral("Kept"));
        w.show();
        // No file answer is queued: Save and eXit must write to the earlier target without asking.
        // Had the failed name been kept, this save would fail too and the window would stay open.
        Trigger(w, "SaveandeXit1");
        QCOMPARE(Record(ReadAll(path), BodySlotOffset(BodySlot::Helm)).mid(125, 4), QByteArray("Kept"));
        QVERIFY(!w.isVisible());
    }

    void theSaveDialogRefusesAFolderThatDoesNotExist() {
        QTemporaryDir dir;
        SaveFileDialog dialog;
        // Qt's own dialog works in this process, so selectFile and accept can drive it without a
        // user or a visible window.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QStringList refused;
        dialog.refused = [&](const QString& p) { refused << p; };
        dialog.setDirectory(dir.path());
        dialog.selectFile(dir.filePath(QStringLiteral("nodir/x.CHA")));
        dialog.accept();
        // accept() has to return without closing the dialog, which leaves the result at its
        // initial Rejected. The callback is the sign that the name was refused and not just
        // ignored.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(refused.size(), 1);
        // The same dialog is used again, so a refusal must leave it ready for another name. The
        // file itself need not exist, just its folder.
        dialog.selectFile(dir.filePath(QStringLiteral("x.CHA")));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Qt reads "[*]" in a title as its modified mark; a file name shows as it is.
    void theCaptionShowsTheFileNameAsItIs() {
#ifdef Q_OS_WIN
        QSKIP("Windows names cannot hold '*'");
#endif
        Session s;
        const QString path = s.WriteCharacter("a[*]b.CHA", HeroImage());
        MainWindow& w = s.Open({path});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Asks the native window for its title, because that is the text after Qt has handled the
        // placeholder. QWidget::windowTitle() would return the text as it was set, with no sign of
        // how it is displayed.
        QCOMPARE(w.windowHandle()->title(), kLoadedPrefix + path);
    }

    // Nothing outside may hold the editor: a FIFO is refused at once wherever a file is read.
    void aFifoIsRefusedWithoutWaiting() {
#ifdef Q_OS_WIN
        QSKIP("FIFOs are a POSIX matter");
#else
        Session s;
        const QString fifo = s.Path("fifo.CHA");
        // Mode 0600 lets the owner read and write, so the refusal has to come from the kind of
        // file and not from its permissions.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        MainWindow& w = s.Open({fifo});
        QCOMPARE(s.prompts.LastText(), QStringLiteral("File access denied."));
        const QString hero = s.WriteCharacter("hero.CHA", HeroImage());
        s.prompts.fileAnswers.push_back(hero);
        Trigger(w, "Cargar");
        // Taken after a good file has loaded, so the checks at the end show that neither refused
        // load replaced the image or the name.
        const QByteArray image = ImageBytes(w.Image());
        s.prompts.fileAnswers.push_back(fifo);
        Trigger(w, "Cargar");
        s.prompts.fileAnswers.push_back(fifo);
        Trigger(w, "LoadItem1");
        QCOMPARE(s.prompts.LastText(), QStringLiteral("File access denied."));
        QVERIFY(ImageBytes(w.Image()) == image);
        QCOMPARE(w.CharacterFileName(), hero);
#endif
    }

    // A FIFO in place of the settings file is left alone: the window opens with the defaults, and
    // what it would keep does not wait for a reader either.
    void aFifoInPlaceOfTheSettingsIsLeftAlone() {
#ifdef Q_OS_WIN
        QSKIP("FIFOs are a POSIX matter");
#else
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Quillmarrow";
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + "/Quillmarrow.conf";
        // mkfifo fails when the name already exists, so any settings file is removed first.
        QFile::remove(file);
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        {
            // The inner block destroys the Session, and the window with it, before the FIFO is
            // checked, so that anything written while closing is covered as well.
            Session s;
            MainWindow& w = s.Open({s.WriteCharacter("hero.CHA", HeroImage())});
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            Trigger(w, "CharacterView");
            QVERIFY(w.CharacterViewWindow()->isVisible());
            QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Great Helm"));
        }
        QVERIFY(!QFileInfo(file).isFile()); // still the FIFO, never written through
        // Removed so that the tests that run after this one do not meet the FIFO.
        QFile::remove(file);
#endif
    }

    // A name the system's narrow encoding cannot hold opens and saves back. On POSIX that is a name
    // that is not UTF-8 (a Latin-1 byte), whose bytes are the path; on Windows, a name outside the
    // ANSI code page.
    void aFileNameOutsideTheNarrowEncodingOpensAndSaves() {
        Session s;
#ifdef Q_OS_WIN
        const QString argument = s.WriteCharacter(QStringLiteral("\u00C6r\u00F8 \u9B54.CHA"), HeroImage());
        const auto readBack = [&] { return ReadAll(argument); };
#else
        // The byte E9 opens a three-byte sequence in UTF-8, and the "." after it cannot continue
        // one, so the name is not valid UTF-8. That "." also ends the hex escape, which would
        // otherwise take in any hex digit that followed.
        const QByteArray name = QFile::encodeName(s.dir.path()) + "/caf\xe9.CHA";
        // The folder's own removal decodes names as UTF-8 and would not find this one.
        const auto removeName = qScopeGuard([&] { std::remove(name.constData()); });
        {
            const QByteArray bytes = ImageBytes(HeroImage());
            // The file is written and read back with C stdio, which takes the path as plain bytes.
            // The check thus does not depend on the name conversion that is being tested.
            FILE* out = std::fopen(name.constData(), "wb");
            QVERIFY(out);
            std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), out);
            std::fclose(out);
        }
        const QString argument = FileNameFromNative(name.constData());
        // Checks the conversion on its own first: bytes to QString to path must give back the same
        // bytes, or the window would look for a different file.
        QCOMPARE(QByteArray::fromStdString(ToPath(argument).string()), name);
        const auto readBack = [&] {
            QByteArray bytes(qsizetype(kImageSize), '\0');
            FILE* in = std::fopen(name.constData(), "rb");
            if (!in) return QByteArray();
            // Shrinks the buffer to the bytes really read, so the size check below notices a file
            // that was saved too short.
            bytes.resize(qsizetype(std::fread(bytes.data(), 1, kImageSize, in)));
            std::fclose(in);
            return bytes;
        };
#endif
        MainWindow& w = s.Open({argument});
        QVERIFY(s.prompts.messages.empty());
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Great Helm"));
        s.Panel().FinalItemName()->setText(QStringLiteral("Saved Back"));
        w.show();
        Trigger(w, "SaveandeXit1");
        QVERIFY(!w.isVisible());
        const QByteArray bytes = readBack();
        QCOMPARE(bytes.size(), qsizetype(kImageSize));
        QCOMPARE(Record(bytes, BodySlotOffset(BodySlot::Helm)).mid(125, 10), QByteArray("Saved Back"));
    }

    void cancellingTheDialogsChangesNothing() {
        Session s;
        const QString path = s.WriteCharacter("hero.CHA", HeroImage());
        const QByteArray original = ReadAll(path);
        MainWindow& w = s.Open({path});
        const QByteArray image = ImageBytes(w.Image());
        s.Panel().FinalItemName()->setText(QStringLiteral("Pending"));
        // The typed name must stay in the panel and out of the image: a cancelled save may not
        // store the edit halfway.
        Trigger(w, "Guardar"); // cancelled: nothing committed, nothing written
        // The pending edit brings up the unsaved changes question first. With no answer queued it
        // is cancelled, so the load stops there.
        Trigger(w, "Cargar");  // cancelled: the image, the name and the panel stay
        QVERIFY(ImageBytes(w.Image()) == image);
        QVERIFY(ReadAll(path) == original);
        QCOMPARE(w.CharacterFileName(), path);
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Pending"));
    }

    void aLoadShowsTheSameSlotOfTheNewImage() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("one.CHA", HeroImage())});
        // Leaves the helm, the slot shown on opening; otherwise a load that went back to the first
        // slot would pass unnoticed.
        Trigger(w, "Espada");
        CharacterImage other = HeroImage();
        NameRecord(other, BodySlotOffset(BodySlot::Weapon), "Other Sword");
        s.prompts.fileAnswers.push_back(s.WriteCharacter("two.CHA", other));
        Trigger(w, "Cargar");
        QCOMPARE(w.CurrentItem(), BodySlotOffset(BodySlot::Weapon));
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Other Sword"));
        QCOMPARE(ShownTitle(w), kLoadedPrefix + s.Path("two.CHA"));
    }

    // Every kind of change marks the character modified, shown in the caption as the platform shows
    // it; another file then loads only after the "Unsaved Changes" question. Cancel keeps the edits.
    void changesAreOfferedForSavingBeforeAnotherFileLoads_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("a name typed in the panel") << "typed";
        QTest::newRow("a weapon pasted over the helm by keys") << "pasted";
        QTest::newRow("the helm replicated on the inventory") << "replicated";
        QTest::newRow("the belt filled with elixirs") << "belt";
        QTest::newRow("a gold pile made in the dialog") << "gold";
    }
    void changesAreOfferedForSavingBeforeAnotherFileLoads() {
        QFETCH(QString, change);
        Session s;
        const QString path = s.WriteCharacter("hero.CHA", HeroImage());
        const QString other = s.WriteCharacter("other.CHA", CharacterImage{});
        MainWindow& w = s.Open({path});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(!w.IsModified());
        QVERIFY(!w.windowHandle()->title().endsWith("*"));
        QWidget* keys = w.windowHandle() ? static_cast<QWidget*>(s.Panel().FinalItemName()) : nullptr;
        keys->setFocus();
        if (change == "typed") {
            QTest::keyClicks(s.Panel().FinalItemName(), "Crown");
        } else if (change == "pasted") {
            // Ctrl+C is pressed while the helm is shown, so "Great Helm" is the name the panel
            // must show after the paste.
            QTest::keyClick(keys, Qt::Key_C, Qt::ControlModifier);
            QTest::keyClick(keys, Qt::Key_W, Qt::ControlModifier);
            QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Great Helm"));
        } else if (change == "replicated") {
            Trigger(w, "ReplicateInventory1");
        } else if (change == "belt") {
            Trigger(w, "StrengthElixirs1");
        } else {
            // Plays the user in the gold dialog: the script runs on the open dialog, sets the
            // amount and returns the result the dialog would have given.
            s.prompts.dialogScripts.push_back([](QDialog& d) {
                d.findChild<QSpinBox*>()->setValue(1234);
                return int(QDialog::Accepted);
            });
            Trigger(w, "MakeGold");
        }
        QCoreApplication::processEvents();
        QVERIFY(w.IsModified());
        QVERIFY2(w.windowHandle()->title().endsWith(path + "*"), qPrintable(w.windowHandle()->title()));
        // Taken after the change, because some changes go straight into the image. Cancel must
        // preserve those as well as the text in the panel.
        const QByteArray changed = ImageBytes(w.Image());
        const QString shownName = s.Panel().FinalItemName()->text();

        // Cancel: nothing is asked for, loaded or lost.
        QTest::keyClick(keys, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(s.prompts.messages.size(), std::size_t{1});
        QCOMPARE(s.prompts.messages[0].kind, QStringLiteral("question"));
        QCOMPARE(s.prompts.messages[0].caption, QStringLiteral("Unsaved Changes"));
        QCOMPARE(
            s.prompts.questionButtons[0], QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel
        );
        // The question comes before the Load dialog, so cancelling it means that no file name is
        // asked for.
        QVERIFY(s.prompts.fileDialogs.empty());
        QCOMPARE(w.CharacterFileName(), path);
        QCOMPARE(s.Panel().FinalItemName()->text(), shownName);
        QVERIFY(ImageBytes(w.Image()) == changed);
        QVERIFY(w.IsModified());

        // Discard: the other file loads, and is unmodified.
        s.prompts.questionAnswers.push_back(QMessageBox::Discard);
        // Both answers are queued before the key press, since the question and the file dialog
        // follow each other within it.
        s.prompts.fileAnswers.push_back(other);
        QTest::keyClick(keys, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(w.CharacterFileName(), other);
        QCoreApplication::processEvents();
        QVERIFY(!w.IsModified());
        QCOMPARE(w.windowHandle()->title(), kLoadedPrefix + other);
        QVERIFY(ReadAll(path) == ImageBytes(HeroImage())); // nothing was saved
    }

    // Save in the question saves as File, Save does, then loads; a cancelled save stops the load.
    void saveInTheQuestionSavesFirst() {
        Session s;
        const QString path = s.WriteCharacter("hero.CHA", HeroImage());
        const QString other = s.WriteCharacter("other.CHA", CharacterImage{});
        MainWindow& w = s.Open({path});
        w.show();
        s.Panel().FinalItemName()->setText(QStringLiteral("Crown"));
        s.prompts.questionAnswers = {QMessageBox::Save, QMessageBox::Save};
        s.prompts.fileAnswers = {QString()}; // the Save dialog is cancelled
        Trigger(w, "Cargar");
        // One dialog, and it is the Save dialog: the Load dialog was not reached.
        QCOMPARE(s.prompts.fileDialogs.size(), std::size_t{1});
        QVERIFY(s.prompts.fileDialogs[0].forSave);
        QCOMPARE(w.CharacterFileName(), path);
        QVERIFY(w.IsModified());

        const QString saved = s.Path("saved.CHA");
        // Used in order: the first name answers the Save dialog, the second the Load dialog.
        // Together with the cancelled one this makes the three dialogs counted below.
        s.prompts.fileAnswers = {saved, other};
        Trigger(w, "Cargar");
        QCOMPARE(s.prompts.fileDialogs.size(), std::size_t{3});
        // The span points into the temporary array returned by ReadAll, which lives until the end
        // of this full expression. Keeping the span in a variable would leave it pointing at freed
        // memory.
        QCOMPARE(
            PanelNameText(NameBytes(
                std::span<const std::uint8_t, kItemSize>(
                    reinterpret_cast<const std::uint8_t*>(ReadAll(saved).constData()) +
                        BodySlotOffset(BodySlot::Helm),
                    kItemSize
                ),
                Field::FinalItemName
            )),
            std::string("Crown")
        );
        QCOMPARE(w.CharacterFileName(), other);
        QVERIFY(!w.IsModified());
    }

    // Showing a slot is no change, even where the panel brings a stored value into its bounds; a
    // save clears the mark.
    void onlyTheUsersChangesMarkTheCharacter() {
        Session s;
        CharacterImage image = HeroImage();
        // A stored value outside the panel's bounds: showing the helm adjusts what is displayed,
        // and that alone must not count as an edit.
        image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::PlusStrength, 300);
        const QString path = s.WriteCharacter("hero.CHA", image);
        MainWindow& w = s.Open({path});
        w.show();
        // Walks through several slots so that the panel is filled and left repeatedly without any
        // input from the user.
        for (const char* slot : {"Espada", "Casco", "Cinturon3", "Amuleto"}) Trigger(w, slot);
        QCoreApplication::processEvents();
        QVERIFY(!w.IsModified());
        s.Box("MinDamage")->setText(QStringLiteral("7"));
        QCoreApplication::processEvents();
        QVERIFY(w.isWindowModified());
        s.prompts.fileAnswers.push_back(path);
        Trigger(w, "Guardar");
        QCoreApplication::processEvents();
        QVERIFY(!w.isWindowModified());
        QVERIFY(!w.IsModified());
        // Typing the value back by hand is no change either.
        s.Box("MinDamage")->setText(QStringLiteral("8"));
        // The saved value is 7, so going to 8 and back leaves no difference. The mark depends on
        // what the value is, not on whether the box was touched.
        s.Box("MinDamage")->setText(QStringLiteral("7"));
        QVERIFY(!w.IsModified());
    }

    void exitAsksAndOnlyYesCloses_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("File, Exit") << "menu";
        QTest::newRow("the window system's close request") << "close";
    }
    void exitAsksAndOnlyYesCloses() {
        QFETCH(QString, how);
        Session s;
        const QString path = s.WriteCharacter("hero.CHA", HeroImage());
        const QByteArray original = ReadAll(path);
        MainWindow& w = s.Open({path});
        w.show();
        s.Panel().FinalItemName()->setText(QStringLiteral("Edited"));
        // Both branches of the conditional must have the same type, so the bool that close()
        // returns is cast to void to match Trigger.
        const auto exit = [&] { how == "menu" ? Trigger(w, "Salir") : (void)w.close(); };
        s.prompts.confirmAnswers = {false};
        exit();
        QVERIFY(w.isVisible());
        QCOMPARE(s.prompts.messages.back().caption, QStringLiteral("Confirm"));
        QCOMPARE(
            s.prompts.LastText(), QStringLiteral("\u00bf Do you want to CANCEL all the changes made?\r"
                                                 "(Remember: ALT-X exits saving the changes)")
        );
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Edited"));
        // The second attempt starts from the same edited state, which shows that answering No left
        // the window fully usable.
        s.prompts.confirmAnswers = {true};
        exit();
        QVERIFY(!w.isVisible());
        QVERIFY(ReadAll(path) == original); // Yes writes nothing
    }

    // A text box with the focus sees key presses first, so these shortcuts must get past it.
    // Nothing has been edited, so Alt+L opens the Load dialog directly, without the unsaved
    // changes question.
    void fileShortcutsActFromInsideATextBox() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("hero.CHA", HeroImage())});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QLineEdit* name = s.Panel().FinalItemName();
        name->setFocus();
        QTest::keyClick(name, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(s.prompts.fileDialogs.size(), std::size_t{1});
        QVERIFY(!s.prompts.fileDialogs[0].forSave);
        QTest::keyClick(s.Box("MinDamage"), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(s.prompts.fileDialogs.size(), std::size_t{2});
        QVERIFY(s.prompts.fileDialogs[1].forSave);
    }
};

// Supplies main(), which creates the application object and runs the slots above. The .moc file is
// included because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
