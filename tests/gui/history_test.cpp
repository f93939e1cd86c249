// The history: every change to the character is one step, taken back and done again byte-exact,
// from the Edit menu's keys.
#include "gui_fixture.h"

#include "editor/file_names.h"
#include "exchange/item_files.h"
#include "model/slot_names.h"

#include <cstdio>

#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QUrl>

using namespace qm;
using namespace qm::test;

namespace {

CharacterImage Hero() {
    CharacterImage image;
    image.WriteHeader();
    NameRecord(image, BodySlotOffset(BodySlot::Helm), "Great Helm");
    image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::ArmorClass, 15);
    image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::ClassCode, 51);
    NameRecord(image, BodySlotOffset(BodySlot::Weapon), "Long Sword");
    image.Item(BodySlotOffset(BodySlot::Weapon)).Set(Field::MaxDamage, 12);
    image.Item(BodySlotOffset(BodySlot::Weapon)).Set(Field::ClassCode, 120);
    image.Item(BodySlotOffset(BodySlot::Weapon)).Set(Field::Placement, 1);
    NameRecord(image, InventoryOffset(3), "Potion");
    NameRecord(image, BeltOffset(2), "Belt Potion");
    // Inputs the coded-item builder takes.
    image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::Prefix, 11);
    image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::Sufix, 1);
    image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::OriginalItemGold, 60);
    image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::Graphic, 47);
    image.SetInventoryCount(3);
    image.SetGridCell(7, 3);
    return image;
}

void Keys(MainWindow& w, QKeyCombination key) {
    QWidget* focus = w.Panel().FinalItemName(); // keys reach the window through a text box, as typed
    focus->setFocus();
    QTest::keyClick(focus, key.key(), key.keyboardModifiers());
}

// An item file of a helm named "Loaded Crown" into the current slot, through Load Item or a drop.
void LoadCrownItem(Session& s, MainWindow& w, bool drop) {
    CharacterImage source;
    NameRecord(source, BodySlotOffset(BodySlot::Helm), "Loaded Crown");
    const QString item = s.Path("crown.ITM");
    QVERIFY(!WriteItemFile(ToPath(item), item.toStdString(), source.Record(BodySlotOffset(BodySlot::Helm))));
    if (drop) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(item)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &enter);
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &dropped);
        QCoreApplication::processEvents();
    } else {
        s.prompts.fileAnswers.push_back(item);
        Trigger(w, "LoadItem1");
    }
}

// Every slot as the panel stores it, so that a test sees only the changes of its commands: a slot
// first shown and left gains the editor's name marker, which is no step of the history.
void StoreEverySlotOnce(MainWindow& w) {
    for (const SlotRef& slot : AllSlots()) w.SelectSlot(slot.kind, slot.number);
    w.SelectSlot(SlotKind::Body, 1);
}

QString UndoCaption(MainWindow& w) {
    return FindAction(w, "Undo")->text();
}

} // namespace

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    // Each command is one step: Ctrl+Z takes it back to the byte, Ctrl+Y does it again.
    void everyCommandIsUndoneAndRedoneByteExact_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("step");
        QTest::newRow("paste over") << "paste"
                                    << "Paste Over Weapon";
        QTest::newRow("load item") << "load item"
                                   << "Load Item into Belt 2";
        QTest::newRow("a dropped item file") << "drop"
                                             << "Load Item into Belt 2";
        QTest::newRow("replicate on inventory") << "ReplicateInventory1"
                                                << "Replicate on Inventory";
        QTest::newRow("replicate+inc on belt") << "ReplicateIncOnBelt"
                                               << "Replicate+Inc on Belt";
        QTest::newRow("belt filler") << "FullManaPotions1"
                                     << "Fill Belt with Full Mana Potions";
        QTest::newRow("make gold") << "MakeGold"
                                   << "Make Gold on Helm";
        QTest::newRow("make ear") << "MakeEar"
                                  << "Make Ear on Helm";
        QTest::newRow("maximize, stored at the next slot") << "MaximizeItem1"
                                                           << "Maximize Item on Weapon";
        QTest::newRow("the coded-item builder") << "MakeQuillmarrowItem1"
                                                << "Make Quillmarrow Item on Helm";
        QTest::newRow("level up amulet") << "AmuletofLevelUp1"
                                         << "Make Level Up Amulet on Helm";
    }
    void everyCommandIsUndoneAndRedoneByteExact() {
        QFETCH(QString, command);
        QFETCH(QString, step);
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("hero.CHA", Hero())});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        StoreEverySlotOnce(w);
        if (command == "MaximizeItem1") Trigger(w, "Espada");
        const QByteArray before = ImageBytes(w.Image());

        if (command == "paste") {
            Keys(w, Qt::ControlModifier | Qt::Key_C);
            Keys(w, Qt::ControlModifier | Qt::Key_W);
            Keys(w, Qt::ControlModifier | Qt::Key_V);
        } else if (command == "load item" || command == "drop") {
            Trigger(w, "Cinturon2");
            LoadCrownItem(s, w, command == "drop");
            QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Loaded Crown"));
        } else if (command == "MakeGold" || command == "MakeEar" || command == "AmuletofLevelUp1") {
            s.prompts.dialogScripts.push_back([](QDialog& d) {
                if (auto* box = d.findChild<QSpinBox*>()) box->setValue(7);
                d.accept();
                return int(QDialog::Accepted);
            });
            Trigger(w, command.toLatin1().constData());
        } else {
            Trigger(w, command.toLatin1().constData());
        }
        // A command that fills the panel only is stored with the next slot chosen.
        if (command == "MaximizeItem1" || command == "MakeQuillmarrowItem1")
            Keys(w, Qt::ControlModifier | Qt::Key_B);
        const QByteArray after = ImageBytes(w.Image());
        QVERIFY(after != before);
        QCOMPARE(UndoCaption(w), "&Undo " + step);

        Keys(w, Qt::ControlModifier | Qt::Key_Z);
        QVERIFY(ImageBytes(w.Image()) == before);
        QVERIFY(!w.IsModified());
        QCOMPARE(FindAction(w, "Redo")->text(), "&Redo " + step);
        Keys(w, Qt::ControlModifier | Qt::Key_Y);
        QVERIFY(ImageBytes(w.Image()) == after);
        Keys(w, Qt::ControlModifier | Qt::Key_Z);
        QVERIFY(ImageBytes(w.Image()) == before);
        Keys(w, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z);
        QVERIFY(ImageBytes(w.Image()) == after);
    }

    // Undo shows the slot it changed; the panel's edits of one slot are one step, and edits that
    // were never stored are stored as their own step first.
    void panelEditsAreOneStepPerSlotAndUndoShowsTheSlot() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("hero.CHA", Hero())});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        StoreEverySlotOnce(w);
        const QByteArray before = ImageBytes(w.Image());
        QTest::keyClicks(s.Panel().FinalItemName(), " of Ages");
        Keys(w, Qt::ControlModifier | Qt::Key_W);
        Keys(w, Qt::ControlModifier | Qt::Key_H);
        s.Box("ArmorClass")->setText(QStringLiteral("40"));
        Keys(w, Qt::ControlModifier | Qt::Key_W); // stored: merged with the first edit of the helm
        QCOMPARE(int(w.Document().StepCount()), 1);
        QCOMPARE(UndoCaption(w), QStringLiteral("&Undo Edit Helm"));
        Keys(w, Qt::ControlModifier | Qt::Key_Z);
        QVERIFY(ImageBytes(w.Image()) == before);
        QCOMPARE(w.CurrentItem(), BodySlotOffset(BodySlot::Helm)); // shows the slot it changed
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Great Helm"));

        // An edit not yet stored: Ctrl+Z stores it as a step, then takes it back; Ctrl+Y brings it.
        s.Box("ArmorClass")->setText(QStringLiteral("77"));
        Keys(w, Qt::ControlModifier | Qt::Key_Z);
        QCOMPARE(s.Box("ArmorClass")->text(), QStringLiteral("15"));
        Keys(w, Qt::ControlModifier | Qt::Key_Y);
        QCOMPARE(s.Box("ArmorClass")->text(), QStringLiteral("77"));
        QCOMPARE(ReadField(w.Image().Record(BodySlotOffset(BodySlot::Helm)), Field::ArmorClass), 77);

        // Typed edits of another slot, right after the helm's, are a step of their own.
        s.Box("ArmorClass")->setText(QStringLiteral("60"));
        Keys(w, Qt::ControlModifier | Qt::Key_W); // the helm's edit is stored
        s.Box("MaxDamage")->setText(QStringLiteral("99"));
        Keys(w, Qt::ControlModifier | Qt::Key_H); // and the weapon's
        QCOMPARE(UndoCaption(w), QStringLiteral("&Undo Edit Weapon"));
        Keys(w, Qt::ControlModifier | Qt::Key_Z);
        QVERIFY(ReadField(w.Image().Record(BodySlotOffset(BodySlot::Weapon)), Field::MaxDamage) != 99);
        QCOMPARE(ReadField(w.Image().Record(BodySlotOffset(BodySlot::Helm)), Field::ArmorClass), 60);
        QCOMPARE(UndoCaption(w), QStringLiteral("&Undo Edit Helm"));
    }

    // A name typed into the panel, then a paste, an item file or a dropped item file over the same
    // slot: the typed edit is a step of its own, which Undo brings back after the paste is undone.
    void typedEditsSurviveWhatReplacesTheSlot_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("paste") << "paste";
        QTest::newRow("load item") << "load item";
        QTest::newRow("drop") << "drop";
    }
    void typedEditsSurviveWhatReplacesTheSlot() {
        QFETCH(QString, command);
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("hero.CHA", Hero())});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        StoreEverySlotOnce(w);
        Keys(w, Qt::ControlModifier | Qt::Key_W);
        Keys(w, Qt::ControlModifier | Qt::Key_C); // the weapon on the clipboard
        Keys(w, Qt::ControlModifier | Qt::Key_H);
        s.Panel().FinalItemName()->selectAll();
        QTest::keyClicks(s.Panel().FinalItemName(), "Crown of Ages");
        if (command == "paste")
            Keys(w, Qt::ControlModifier | Qt::Key_V);
        else
            LoadCrownItem(s, w, command == "drop");
        QVERIFY(s.Panel().FinalItemName()->text() != QStringLiteral("Crown of Ages"));
        QCOMPARE(int(w.Document().StepCount()), 2);
        Keys(w, Qt::ControlModifier | Qt::Key_Z);
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Crown of Ages"));
        QCOMPARE(UndoCaption(w), QStringLiteral("&Undo Edit Helm"));
        Keys(w, Qt::ControlModifier | Qt::Key_Z);
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Great Helm"));
    }

    // A stored value outside what the panel offers, only shown and saved, is written back as it was:
    // no step, no modified mark. An edit of another field keeps it too.
    void valuesOutsideThePanelsBoundsAreNotChangedByLooking() {
        Session s;
        CharacterImage image = Hero();
        ItemView helm = image.Item(BodySlotOffset(BodySlot::Helm));
        helm.Set(Field::PlusStrength, 300); // the panel offers -255..255
        helm.Set(Field::Usable, 0);         // the panel stores 1
        const QString path = s.WriteCharacter("hero.CHA", image);
        MainWindow& w = s.Open({path});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        StoreEverySlotOnce(w);
        Keys(w, Qt::ControlModifier | Qt::Key_H);
        QVERIFY(!w.IsModified());
        QCOMPARE(int(w.Document().StepCount()), 0);
        Keys(w, Qt::AltModifier | Qt::Key_S);
        const auto saved = [&](Field f) {
            CharacterImage read;
            const QByteArray bytes = ReadAll(path);
            std::copy(bytes.begin(), bytes.begin() + qsizetype(kImageSize), read.AllBytes().begin());
            return read.Item(BodySlotOffset(BodySlot::Helm)).Get(f);
        };
        QCOMPARE(saved(Field::PlusStrength), 300);
        QCOMPARE(saved(Field::Usable), 0);

        s.Box("ArmorClass")->setText(QStringLiteral("40"));
        Keys(w, Qt::ControlModifier | Qt::Key_W);
        QCOMPARE(int(w.Document().StepCount()), 1);
        QCOMPARE(ReadField(w.Image().Record(BodySlotOffset(BodySlot::Helm)), Field::ArmorClass), 40);
        QCOMPARE(ReadField(w.Image().Record(BodySlotOffset(BodySlot::Helm)), Field::PlusStrength), 300);
        QCOMPARE(ReadField(w.Image().Record(BodySlotOffset(BodySlot::Helm)), Field::Usable), 0);
    }

    // Commands that fill the panel only are named in the Edit menu at once, before the store.
    void panelCommandsAreNamedBeforeTheyAreStored_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("step");
        QTest::newRow("the menu's maximize") << "MaximizeItem1"
                                             << "Maximize Item on Weapon";
        QTest::newRow("the panel's button") << "ToTheTop"
                                            << "Maximize Weapon on Weapon";
        QTest::newRow("the coded-item builder") << "MakeQuillmarrowItem1"
                                                << "Make Quillmarrow Item on Helm";
        QTest::newRow("a catalogue entry") << "FireBall1"
                                           << "Fire Ball on Helm";
    }
    void panelCommandsAreNamedBeforeTheyAreStored() {
        QFETCH(QString, command);
        QFETCH(QString, step);
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("hero.CHA", Hero())});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        StoreEverySlotOnce(w);
        Trigger(w, step.endsWith("Weapon") ? "Espada" : "Casco");
        const QByteArray before = ImageBytes(w.Image());
        if (command == "ToTheTop")
            s.Panel().findChild<QPushButton*>(QStringLiteral("ToTheTop"))->click();
        else
            Trigger(w, command.toLatin1().constData());
        QCoreApplication::processEvents();
        QVERIFY(ImageBytes(w.Image()) == before); // the panel only
        QCOMPARE(UndoCaption(w), "&Undo " + step);
        Keys(w, Qt::ControlModifier | Qt::Key_Z);
        QVERIFY(ImageBytes(w.Image()) == before);
        QCOMPARE(FindAction(w, "Redo")->text(), "&Redo " + step);
    }

    // The modified state follows the history: back at the saved point the character is unmodified.
    // A save keeps the history; another file clears it.
    void theModifiedStateFollowsTheHistory() {
        Session s;
        const QString path = s.WriteCharacter("hero.CHA", Hero());
        MainWindow& w = s.Open({path});
        w.show();
        StoreEverySlotOnce(w);
        Trigger(w, "CopyItem");
        Trigger(w, "PasteItem"); // the helm over itself: no change, no step
        QCOMPARE(int(w.Document().StepCount()), 0);
        Trigger(w, "Espada");
        Trigger(w, "PasteItem"); // the clipboard's helm over the weapon
        QVERIFY(w.IsModified());
        s.prompts.fileAnswers.push_back(path);
        Trigger(w, "Guardar");
        QVERIFY(!w.IsModified());
        Trigger(w, "ReplicateBelt1");
        QVERIFY(w.IsModified());
        Trigger(w, "Undo");
        QVERIFY(!w.IsModified()); // the state last saved
        Trigger(w, "Undo");
        QVERIFY(w.IsModified()); // before the save: unsaved again
        Trigger(w, "Redo");
        QVERIFY(!w.IsModified());
        s.prompts.questionAnswers.push_back(QMessageBox::Discard);
        s.prompts.fileAnswers.push_back(s.WriteCharacter("other.CHA", Hero()));
        Trigger(w, "Redo");
        Trigger(w, "Cargar");
        QCOMPARE(int(w.Document().StepCount()), 0);
        QVERIFY(!w.IsModified());
    }

    // The example of a user: copy the helm, paste it over the weapon, take it back, save and exit.
    void aPasteTakenBackIsNotSaved() {
        Session s;
        const QString path = s.WriteCharacter("hero.CHA", Hero());
        MainWindow& w = s.Open({path});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QByteArray weapon =
            ReadAll(path).mid(qsizetype(BodySlotOffset(BodySlot::Weapon)), qsizetype(kItemSize));
        for (auto key : {Qt::Key_C, Qt::Key_W, Qt::Key_V, Qt::Key_Z}) Keys(w, Qt::ControlModifier | key);
        Keys(w, Qt::AltModifier | Qt::Key_X);
        const QByteArray saved = ReadAll(path);
        QVERIFY(!saved.isEmpty());
        // The weapon as the panel stores it: its name gains the editor's marker, nothing else of it changes.
        QCOMPARE(saved.mid(qsizetype(BodySlotOffset(BodySlot::Weapon)), 61), weapon.left(61));
        QCOMPARE(saved.mid(qsizetype(BodySlotOffset(BodySlot::Weapon)) + 125, 10), QByteArray("Long Sword"));
    }

    // The first save over a file in a run keeps it as NAME.bak; later saves leave that alone.
    void theFirstSaveOfARunKeepsABackup() {
        Session s;
        const QString path = s.WriteCharacter("Temp_DAD.cha", Hero());
        const QByteArray original = ReadAll(path);
        MainWindow& w = s.Open({path});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(FindAction(w, "KeepBackups")->isChecked()); // on until the user turns it off
        s.Box("ArmorClass")->setText(QStringLiteral("20"));
        s.prompts.fileAnswers = {path, path};
        Keys(w, Qt::AltModifier | Qt::Key_S);
        QCOMPARE(ReadAll(path + ".bak"), original);
        const QByteArray first = ReadAll(path);
        QVERIFY(first != original);
        s.Box("ArmorClass")->setText(QStringLiteral("30"));
        Keys(w, Qt::AltModifier | Qt::Key_S);
        QCOMPARE(ReadAll(path + ".bak"), original); // still the file as it was before this run
        QVERIFY(ReadAll(path) != first);

        // File, Restore Backup... brings it back as one step; saving keeps it.
        Trigger(w, "RestoreBackup"); // nothing unsaved: no question
        QCOMPARE(ReadField(w.Image().Record(BodySlotOffset(BodySlot::Helm)), Field::ArmorClass), 15);
        QVERIFY(w.IsModified());
        QCOMPARE(UndoCaption(w), QStringLiteral("&Undo Restore Backup"));
        QCOMPARE(w.CharacterFileName(), path);

        // Turned off in the View menu, a new run keeps none.
        QFile::remove(path + ".bak");
        FindAction(w, "KeepBackups")->trigger();
        Session again;
        MainWindow& w2 = again.Open({path});
        w2.show();
        again.Box("ArmorClass")->setText(QStringLiteral("40"));
        again.prompts.fileAnswers = {path};
        Trigger(w2, "Guardar");
        QVERIFY(!QFile::exists(path + ".bak"));
        FindAction(w2, "KeepBackups")->trigger(); // back on for the other tests
    }

    // Another program's change to the file: reloaded when nothing is unsaved, else asked about;
    // a save never overwrites it without asking.
    void aFileChangedOnDiskIsReloadedOrAskedAbout() {
        Session s;
        const QString path = s.WriteCharacter("hero.CHA", Hero());
        MainWindow& w = s.Open({path});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        CharacterImage other = Hero();
        other.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::ArmorClass, 99);
        WriteAll(path, ImageBytes(other)); // the trainer writes the file
        QTRY_COMPARE(s.Box("ArmorClass")->text(), QStringLiteral("99"));
        QVERIFY(s.prompts.messages.empty());
        QVERIFY(w.statusBar()->currentMessage().contains("changed by another program"));

        // With an unsaved edit: the question; Cancel keeps the edit, and a save asks again.
        s.Box("MinDamage")->setText(QStringLiteral("3"));
        other.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::ArmorClass, 98);
        WriteAll(path, ImageBytes(other));
        QTRY_COMPARE(s.prompts.messages.size(), std::size_t{1});
        QCOMPARE(s.prompts.messages[0].caption, QStringLiteral("File Changed on Disk"));
        QCOMPARE(s.prompts.questionLabels[0].value(QMessageBox::Reset), QStringLiteral("Reload"));
        QCOMPARE(s.prompts.questionLabels[0].value(QMessageBox::Save), QStringLiteral("Overwrite"));
        QCOMPARE(s.Box("MinDamage")->text(), QStringLiteral("3"));
        s.prompts.fileAnswers = {path};
        Trigger(w, "Guardar"); // asked again; the answer is Cancel: nothing written
        QCOMPARE(s.prompts.messages.back().caption, QStringLiteral("File Changed on Disk"));
        QCOMPARE(ReadAll(path), ImageBytes(other));

        // Overwrite: the user's version is written.
        s.prompts.questionAnswers = {QMessageBox::Save};
        s.prompts.fileAnswers = {path};
        Trigger(w, "Guardar");
        QCOMPARE(ReadField(w.Image().Record(BodySlotOffset(BodySlot::Helm)), Field::MinDamage), 3);
        QCOMPARE(ReadAll(path), ImageBytes(w.Image()));

        // Reload: the other program's version, the edit gone.
        s.Box("MinDamage")->setText(QStringLiteral("4"));
        other.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::ArmorClass, 97);
        s.prompts.questionAnswers = {QMessageBox::Reset};
        WriteAll(path, ImageBytes(other));
        QTRY_COMPARE(s.Box("ArmorClass")->text(), QStringLiteral("97"));
        QCOMPARE(s.Box("MinDamage")->text(), QStringLiteral("0"));

        // Removed: reported; made again by the other program, it is loaded again and followed on.
        QFile::remove(path);
        QTRY_VERIFY(w.statusBar()->currentMessage().contains("removed"));
        other.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::ArmorClass, 96);
        WriteAll(path, ImageBytes(other));
        QTRY_COMPARE(s.Box("ArmorClass")->text(), QStringLiteral("96"));
        other.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::ArmorClass, 95);
        WriteAll(path, ImageBytes(other));
        QTRY_COMPARE(s.Box("ArmorClass")->text(), QStringLiteral("95"));
        // Removed again: the next save writes it again.
        QFile::remove(path);
        QTRY_VERIFY(w.statusBar()->currentMessage().contains("removed"));
        s.prompts.fileAnswers = {path};
        Trigger(w, "Guardar");
        QVERIFY(QFile::exists(path));
    }

#ifndef _WIN32
    // A name that is not UTF-8 is watched for changes through its folder, and has its backup.
    void aNameThatIsNotUtf8IsWatchedAndBackedUp() {
        Session s;
        const QByteArray native = QFile::encodeName(s.dir.path()) + "/h\xe9ro.CHA";
        const QString path = FileNameFromNative(native.constData());
        CharacterImage image = Hero();
        const QByteArray bytes = ImageBytes(image);
        std::FILE* out = std::fopen(native.constData(), "wb");
        QVERIFY(out);
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), out);
        std::fclose(out);
        MainWindow& w = s.Open({path});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::ArmorClass, 93);
        const QByteArray changed = ImageBytes(image);
        out = std::fopen(native.constData(), "wb");
        std::fwrite(changed.constData(), 1, std::size_t(changed.size()), out);
        std::fclose(out);
        QTRY_COMPARE(s.Box("ArmorClass")->text(), QStringLiteral("93"));
        s.Box("ArmorClass")->setText(QStringLiteral("94"));
        s.prompts.fileAnswers.push_back(path); // Save proposes the file's own name
        Keys(w, Qt::AltModifier | Qt::Key_S);
        std::FILE* backup = std::fopen((native + ".bak").constData(), "rb");
        QVERIFY(backup);
        std::fclose(backup);
        // Names Qt's own file functions cannot remove go before the test's folder does.
        std::remove((native + ".bak").constData());
        std::remove(native.constData());
    }
#endif
};

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
