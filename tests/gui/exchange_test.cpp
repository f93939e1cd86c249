// Item files, the item clipboard and replication, driven through the main window's menus.
#include "gui_fixture.h"

#include <QLineEdit>
#include <QMenu>

using namespace qm;
using namespace qm::test;

namespace {

// Copies the record's kItemSize bytes, so a result taken before a menu action still holds the old
// state afterwards, and == compares whole records, including bytes no field covers.
QByteArray RecordAt(CharacterImage& image, std::size_t offset) {
    const auto r = image.Record(offset);
    return QByteArray(reinterpret_cast<const char*>(r.data()), static_cast<qsizetype>(kItemSize));
}

// Reads the window's stored image, not the panel: text typed but not yet stored does not show
// here, which lets a test tell the two apart.
QByteArray RecordAt(MainWindow& w, std::size_t offset) {
    const auto r = w.Image().Record(offset);
    return QByteArray(reinterpret_cast<const char*>(r.data()), static_cast<qsizetype>(kItemSize));
}

// Two records that differ in name, damage and a raw byte, so a test can see which slot a record
// came from after it has moved.
CharacterImage TwoItems() {
    CharacterImage image;
    NameRecord(image, BodySlotOffset(BodySlot::Helm), "Great Helm");
    NameRecord(image, BodySlotOffset(BodySlot::Weapon), "Long Sword");
    image.Item(BodySlotOffset(BodySlot::Weapon)).Set(Field::MaxDamage, 12);
    image.AllBytes()[BodySlotOffset(BodySlot::Weapon) + 340] = 0x77; // a byte no rule names travels too
    return image;
}

} // namespace

class ExchangeTest : public QObject {
    Q_OBJECT
private slots:
    void itemFileDialogsStartOnTheRememberedNames() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", TwoItems())});
        // No answer is queued, so the dialog comes back cancelled, but the way it was opened is
        // still recorded.
        Trigger(w, "LoadItem1");
        QCOMPARE(s.prompts.fileDialogs.back().initialName, QStringLiteral("Unnamed.ITM"));
        QCOMPARE(s.prompts.fileDialogs.back().defaultSuffix, QStringLiteral("ITM"));
        QCOMPARE(
            s.prompts.fileDialogs.back().filter,
            QStringLiteral("Item Files (*.ITM);;Dump Item Files (*.DIE);;Oskelin Item Dump Files (*.MIF);;"
                           "Dump Item Data (*.DID)")
        );
        s.Panel().FinalItemName()->setText(QStringLiteral("Elixir of Strength"));
        Trigger(w, "SaveItem1"); // cancelled, but the panel is stored all the same
        QCOMPARE(s.prompts.fileDialogs.back().initialName, QStringLiteral("Elixir of Strength.ITM"));
        QVERIFY(s.prompts.fileDialogs.back().forSave);
        QCOMPARE(
            ItemNameText(NameBytes(w.Image().Record(w.CurrentItem()), Field::FinalItemName)),
            std::string("Elixir of Strength")
        );

        // The .DID ending shows that the next load is offered the path as it was chosen, not a
        // name rebuilt with the default suffix.
        const QString saved = s.Path("kept.DID");
        s.prompts.fileAnswers.push_back(saved);
        Trigger(w, "SaveItem1");
        Trigger(w, "LoadItem1");
        QCOMPARE(s.prompts.fileDialogs.back().initialName, saved);
        // A name that would lead into another folder is offered as a plain file name.
        s.Panel().FinalItemName()->setText(QStringLiteral("../../Evil/Blade"));
        // The name comes from the panel again, not from the path remembered above. Each slash
        // becomes an underscore and the dots stay: "../../Evil/Blade" gives ".._.._Evil_Blade",
        // then ".ITM".
        Trigger(w, "SaveItem1");
        QCOMPARE(s.prompts.fileDialogs.back().initialName, QStringLiteral(".._.._Evil_Blade.ITM"));
    }

    void savingAndLoadingMovesTheWholeRecord() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", TwoItems())});
        Trigger(w, "Espada");
        const QString file = s.Path("sword.itm");
        s.prompts.fileAnswers.push_back(file);
        Trigger(w, "SaveItem1");
        const QByteArray bytes = ReadAll(file);
        // 32 bytes stand before the 368-byte record. The first 28 are the text checked next; the
        // record starts at byte 32.
        QCOMPARE(bytes.size(), 400);
        QVERIFY(bytes.left(28) == "ITM01.I'll get that al'Thor!");
        QVERIFY(bytes.mid(32) == RecordAt(w, BodySlotOffset(BodySlot::Weapon)));

        Trigger(w, "Casco");
        // Typed into the helm's panel just before the load. The loaded record must replace this
        // text instead of being overwritten by it when the panel is next stored.
        s.Panel().FinalItemName()->setText(QStringLiteral("edits are replaced"));
        s.prompts.fileAnswers.push_back(file);
        Trigger(w, "LoadItem1");
        QVERIFY(RecordAt(w, BodySlotOffset(BodySlot::Helm)) == bytes.mid(32));
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Long Sword"));
    }

    // An item file opened with the editor (from a file manager's "Open with") goes into the slot
    // the editor starts at, as a change to save or undo.
    void anItemFileGivenToTheEditorOpensInItsFirstSlot() {
        Session s;
        MainWindow& a = s.Open({s.WriteCharacter("a.CHA", TwoItems())});
        // A copy of the bytes, so it does not depend on the first window once Open is called
        // again.
        const QByteArray sword = RecordAt(a, BodySlotOffset(BodySlot::Weapon));
        const QString file = s.Path("sword.DIE");
        // The .DIE file is the bare record, with none of the 32 leading bytes an .ITM file has.
        WriteAll(file, sword);
        MainWindow& w = s.Open({file});
        QCOMPARE(w.CurrentItem(), BodySlotOffset(BodySlot::Helm));
        QVERIFY(RecordAt(w, BodySlotOffset(BodySlot::Helm)) == sword);
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Long Sword"));
        QVERIFY(w.IsModified());
        // One undo must be enough to take the sword out again, so the opened item counts as an
        // ordinary step.
        w.UndoLastStep();
        QVERIFY(RecordAt(w, BodySlotOffset(BodySlot::Helm)) != sword);
    }

    void aFailedLoadItemShowsTheErrorAndChangesNothing() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", TwoItems())});
        const QByteArray helm = RecordAt(w, BodySlotOffset(BodySlot::Helm));
        s.Panel().FinalItemName()->setText(QStringLiteral("pending"));
        const QString bare = s.Path("bare.ITM");
        // As long as a record but without the 32 bytes that come before it in an .ITM file: 32 +
        // 368 = 400 bytes are wanted and 368 are there, so the read runs off the end.
        WriteAll(bare, QByteArray(368, 'x'));
        s.prompts.fileAnswers.push_back(bare);
        Trigger(w, "LoadItem1");
        QCOMPARE(s.prompts.messages.back().kind, QStringLiteral("error"));
        QCOMPARE(s.prompts.LastText(), QStringLiteral("Read beyond end of file."));
        // The helm was read before the text was typed, so equality here also shows that the failed
        // load did not store the pending name. The next check shows that it did not discard it
        // either.
        QVERIFY(RecordAt(w, BodySlotOffset(BodySlot::Helm)) == helm);
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("pending"));

        s.prompts.fileAnswers.push_back(s.Path("missing.ITM"));
        Trigger(w, "LoadItem1");
        QCOMPARE(s.prompts.LastText(), QStringLiteral("File not found."));
    }

    void aFailedSaveItemIsReportedAndKeepsTheOldFile() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", TwoItems())});
        const QString locked = s.Path("locked.ITM");
        // A full-sized file of one repeated letter: a truncated or partly written save would show
        // in the comparison below.
        WriteAll(locked, QByteArray(400, 'o'));
        QFile::setPermissions(locked, QFileDevice::ReadOwner);
        s.prompts.fileAnswers.push_back(locked);
        Trigger(w, "SaveItem1");
        QCOMPARE(s.prompts.LastText(), QStringLiteral("File access denied."));
        QVERIFY(ReadAll(locked) == QByteArray(400, 'o'));
        s.prompts.fileAnswers.push_back(s.Path("no/such/folder/x.ITM"));
        Trigger(w, "SaveItem1");
        QCOMPARE(s.prompts.messages.back().kind, QStringLiteral("error"));
    }

    // Nothing copied, nothing to paste: Ctrl+V on a fresh start leaves the item as it is.
    void pasteIsOffUntilSomethingIsCopied() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", TwoItems())});
        w.show();
        // Qt runs a window's shortcuts only while that window is active, so keys sent earlier
        // could miss their actions.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Trigger(w, "Espada");
        const QByteArray sword = RecordAt(w, BodySlotOffset(BodySlot::Weapon));
        QVERIFY(!FindAction(w, "PasteItem")->isEnabled());
        QTest::keyClick(s.Panel().FinalItemName(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(RecordAt(w, BodySlotOffset(BodySlot::Weapon)) == sword);
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Long Sword"));
        // The refused paste must not leave even an empty step behind for undo.
        QCOMPARE(w.Document().StepCount(), std::size_t{0});
        QTest::keyClick(s.Panel().FinalItemName(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(FindAction(w, "PasteItem")->isEnabled());
    }

    void copyOnOneFileAndPasteIntoAnotherWithUnstoredEdits() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", TwoItems())});
        Trigger(w, "Espada");
        s.Box("MaxDamage")->SetValue(99); // typed, not stored yet
        // Copying stores the panel first, so both the record and the clipboard hold 99 and not the
        // 12 from TwoItems.
        Trigger(w, "CopyItem");
        const QByteArray copied = RecordAt(w, BodySlotOffset(BodySlot::Weapon));
        // ItemView wants bytes it may write to, hence the cast; only Get is called, so the
        // clipboard stays as it was.
        QCOMPARE(ItemView(const_cast<ItemBytes&>(*w.Clipboard())).Get(Field::MaxDamage), 99);

        // Loading another character must leave the item clipboard alone. The new file is blank, so
        // whatever appears in belt slot 4 came from the paste.
        s.prompts.fileAnswers.push_back(s.WriteCharacter("b.CHA", CharacterImage{}));
        Trigger(w, "Cargar");
        Trigger(w, "Cinturon4");
        Trigger(w, "PasteItem");
        QVERIFY(RecordAt(w, BeltOffset(4)) == copied);
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Long Sword"));
        QCOMPARE(s.Box("MaxDamage")->text(), QStringLiteral("99"));
    }

    void copyAndPasteShortcutsWorkFromATextBox() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", TwoItems())});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Trigger(w, "Espada");
        QLineEdit* name = s.Panel().FinalItemName();
        name->setFocus();
        QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
        Trigger(w, "Casco");
        // The paste is sent from a different box than the copy, so the shortcut cannot depend on
        // the name box having the focus.
        s.Box("Prefix")->setFocus();
        QTest::keyClick(s.Box("Prefix"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Long Sword"));
        QVERIFY(RecordAt(w, BodySlotOffset(BodySlot::Helm)) == RecordAt(w, BodySlotOffset(BodySlot::Weapon)));
    }

    void replicateOnBeltFromBeltThree() {
        Session s;
        CharacterImage image;
        NameRecord(image, BeltOffset(3), "Potion of Full Mana");
        image.Item(BeltOffset(3)).Set(Field::ItemGeneratorSeed, 4242);
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", image)});
        Trigger(w, "Cinturon3");
        // The source as the panel stores it: its name gains the editor's marker, nothing else changes,
        // not even the Usable byte of 0 that the panel shows as 1 (the user did not change it).
        CharacterImage stored = image;
        StoreItemName(stored.Item(BeltOffset(3)).Name(Field::OriginalItemName), "Potion of Full Mana");
        StoreItemName(stored.Item(BeltOffset(3)).Name(Field::FinalItemName), "Potion of Full Mana");
        const QByteArray expected = RecordAt(stored, BeltOffset(3));
        Trigger(w, "ReplicateBelt1");
        // The source slot 3 is checked too, since replicating stores the panel into it and it
        // gains the same marker.
        for (int n = 1; n <= kBeltSlots; ++n)
            QVERIFY2(RecordAt(w, BeltOffset(n)) == expected, qPrintable(QString::number(n)));
        QCOMPARE(ReadField(w.Image().Record(BeltOffset(8)), Field::ItemGeneratorSeed), 4242);
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Potion of Full Mana"));
    }

    void replicateWithIncrementOnInventory_data() {
        QTest::addColumn<int>("start");
        QTest::newRow("from 10, 10 to 49") << 10;
        QTest::newRow("from 80, values past the field's bounds reach the records") << 80;
    }
    void replicateWithIncrementOnInventory() {
        QFETCH(int, start);
        Session s;
        CharacterImage image;
        NameRecord(image, BodySlotOffset(BodySlot::Amulet), "Amulet");
        image.Item(BodySlotOffset(BodySlot::Amulet)).Set(Field::UniqueItemWindow, start);
        // Starts at 3 so that the final 40 shows the count is set anew, not added to.
        image.SetInventoryCount(3);
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", image)});
        Trigger(w, "Amuleto");
        Trigger(w, "ReplicateIncOnInventory");
        // The first slot takes the source's own value and each later one adds 1: from 10, slot 1
        // holds 10 and slot 40 holds 49; from 80, slot 40 holds 119.
        for (int k = 1; k <= kInventorySlots; ++k)
            QCOMPARE(ReadField(w.Image().Record(InventoryOffset(k)), Field::UniqueItemWindow), start + k - 1);
        QCOMPARE(w.Image().InventoryCount(), 40);
        // Every item takes one cell, and cell k refers to inventory entry k.
        for (int k = 1; k <= kGridCells; ++k) QCOMPARE(int(w.Image().GridCell(k)), k);
    }

    void replicateOnInventoryLeavesFortyLiveEntries() {
        Session s;
        CharacterImage image;
        NameRecord(image, BodySlotOffset(BodySlot::Helm), "Great Helm");
        // An old record lying in slot 7, with no inventory count set for it. Replication must
        // overwrite it, or its name would turn up among the forty entries.
        NameRecord(image, InventoryOffset(7), "Ghost");
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", image)});
        Trigger(w, "ReplicateInventory1");
        const QList<QAction*>& entries = w.InventoryEntries();
        QCOMPARE(entries.size(), 40);
        for (QAction* a : entries) QCOMPARE(a->text(), QStringLiteral("Great Helm"));
        QVERIFY(!FindAction(w, "N3")->isVisible());
    }
};

// Supplies main with an application object and runs the private slots, once per row where a _data
// slot exists. The moc file is included after the class because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(ExchangeTest)
#include "exchange_test.moc"
