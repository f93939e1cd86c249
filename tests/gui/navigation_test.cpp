// Choosing the slot the panel shows: the Items, Belt and Inventory menus, Page Up / Page Down,
// and the menu shortcuts with the focus inside text boxes and lists.
#include "gui_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QWidgetAction>

#include <algorithm>

using namespace qm;
using namespace qm::test;

namespace {

// The tests ask again after a store or a load instead of keeping an earlier list, since the
// entries follow the records.
QList<QAction*> InventoryEntries(MainWindow& w) {
    return w.InventoryEntries();
}

// Names the given records, counted from 1, "Item n" and sets the inventory count separately. The
// two need not agree: Named({1, 2, 5}, 2) leaves record 5 named but beyond the count, which is
// what the menu calls an old ghost.
CharacterImage Named(std::initializer_list<int> records, int count) {
    CharacterImage image;
    for (int i : records) NameRecord(image, InventoryOffset(i), qPrintable(QStringLiteral("Item %1").arg(i)));
    image.SetInventoryCount(count);
    return image;
}

} // namespace

// Most tests here write a character, open it, move to a slot by menu, key or mouse, and compare
// CurrentItem with the record's offset. Moving stores the slot being left before the next one is
// shown, so several tests take their copy of the image after the first move. Those that send keys
// wait for the active window, because focus and shortcuts depend on it.
class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void theInventoryMenuListsNamedRecordsAndMarksOldGhosts() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", Named({1, 2, 5}, 2))});
        const auto entries = InventoryEntries(w);
        // Records 3 and 4 have no name and get no entry, so positions in the menu and record
        // numbers drift apart.
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0]->text(), QStringLiteral("Item 1"));
        QCOMPARE(entries[1]->text(), QStringLiteral("Item 2"));
        QCOMPARE(entries[2]->text(), QStringLiteral("Item 5     (old ghost)"));
        // The entry's data holds the record number. The third entry stands for record 5, and
        // choosing it must lead there and not to record 3.
        QCOMPARE(entries[2]->data().toInt(), 5);
        entries[2]->trigger();
        QCOMPARE(w.CurrentItem(), InventoryOffset(5));
        QCOMPARE(s.Panel().InvPosition()->currentText(), QStringLiteral("OLD GHOST item"));
    }

    void aCountOfZeroMakesEveryNamedRecordAGhostAndFortyNone() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", Named({3, 40}, 0))});
        for (QAction* a : InventoryEntries(w)) QVERIFY(a->text().endsWith("(old ghost)"));
        // The same two records with a count of 40: the count alone decides who is a ghost, not the
        // name or the gaps between records.
        CharacterImage all = Named({3, 40}, 40);
        // The answer is queued first, because the load command asks for a file while Trigger is
        // running.
        s.prompts.fileAnswers.push_back(s.WriteCharacter("b.CHA", all));
        Trigger(w, "Cargar");
        for (QAction* a : InventoryEntries(w)) QVERIFY(!a->text().contains("ghost"));
    }

    void twentyFiveRecordsFillTwoColumns() {
        Session s;
        CharacterImage image;
        for (int i = 1; i <= 25; ++i)
            NameRecord(image, InventoryOffset(i), qPrintable(QStringLiteral("Potion %1").arg(i)));
        image.SetInventoryCount(40);
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", image)});
        QCOMPARE(InventoryEntries(w).size(), 25);
        // With more than twenty names the menu holds a single action, a widget that draws both
        // columns, while InventoryEntries still gives all 25.
        QCOMPARE(w.InventoryMenu()->actions().size(), 1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.InventoryMenu()->popup(w.mapToGlobal(QPoint(0, 0)));
        auto* columns = qobject_cast<QWidgetAction*>(w.InventoryMenu()->actions()[0])->defaultWidget();
        QTRY_VERIFY(columns->isVisible());
        // Twenty rows, two columns: the second row of the right half is entry 22.
        const QSize size = columns->sizeHint();
        const int row = size.height() / 20;
        // Makes sure the height divides evenly into 20 rows; otherwise the row computed above
        // would be off and the click could land beside the intended entry.
        QCOMPARE(size.height(), row * 20);
        // Three quarters of the width is the middle of the right column, and one and a half rows
        // down is the middle of its second row. The left column holds 1 to 20, so this is entry 20
        // + 2 = 22.
        QTest::mouseClick(columns, Qt::LeftButton, {}, QPoint(size.width() * 3 / 4, row + row / 2));
        QCOMPARE(w.CurrentItem(), InventoryOffset(22));
        QVERIFY(!w.InventoryMenu()->isVisible());

        // Twenty named records stay ordinary entries in one column.
        Trigger(w, "Casco");
        for (int i = 21; i <= 25; ++i)
            StoreItemName(image.Item(InventoryOffset(i)).Name(Field::FinalItemName), "");
        QVERIFY(w.OpenCharacterFile(s.WriteCharacter("b.CHA", image)));
        QCOMPARE(InventoryEntries(w).size(), 20);
        // The menu's own actions are the entries themselves, in the same order, with no column
        // widget between them.
        QCOMPARE(w.InventoryMenu()->actions(), InventoryEntries(w));
    }

    // Alt+N opens the menu with its first entry highlighted, as a menu opened from the keyboard is;
    // Up and Down walk the entries in order across the columns, wrapping only at the ends; Left and
    // Right move across; Return chooses.
    void theKeyboardAloneChoosesFromTwoColumns_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("chosen");
        // Starting on entry 1, 22 steps down end on 23. The first column ends at 20, so the walk
        // has to cross into the second.
        QList<int> downs22;
        for (int i = 0; i < 22; ++i) downs22 << Qt::Key_Down;
        QTest::newRow("Return at once chooses the first") << QList<int>{} << 1;
        QTest::newRow("22 times Down chooses the 23rd, past the foot of the first column") << downs22 << 23;
        QTest::newRow("Up from the first wraps to the last") << QList<int>{Qt::Key_Up} << 25;
        QTest::newRow("Down from the last wraps to the first") << QList<int>{Qt::Key_Up, Qt::Key_Down} << 1;
        QTest::newRow("Up from the head of the second column goes to the foot of the first")
            << QList<int>{Qt::Key_Right, Qt::Key_Up} << 20;
        // Right keeps the row: Down goes to 2 and Right to 22, which is 2 + 20.
        QTest::newRow("Right and Left move across") << QList<int>{Qt::Key_Down, Qt::Key_Right} << 22;
        QTest::newRow("Left moves back") << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Left} << 2;
    }
    void theKeyboardAloneChoosesFromTwoColumns() {
        QFETCH(QList<int>, keys);
        QFETCH(int, chosen);
        Session s;
        // No names yet, and a count of 40, so none of the 25 potions named below is a ghost.
        CharacterImage image = Named({}, 40);
        for (int i = 1; i <= 25; ++i)
            NameRecord(image, InventoryOffset(i), qPrintable(QStringLiteral("Potion %1").arg(i)));
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", image)});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Alt+N has to work while a text box holds the focus, the place where a user is likely to
        // be.
        s.Panel().FinalItemName()->setFocus();
        // Keys go to the window and not to a chosen widget, so Qt itself decides who gets them:
        // first the shortcut, then the open menu.
        QTest::keyClick(w.windowHandle(), Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(w.InventoryMenu()->isVisible());
        for (int key : keys) QTest::keyClick(w.windowHandle(), Qt::Key(key));
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        QCOMPARE(w.CurrentItem(), InventoryOffset(chosen));
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Potion %1").arg(chosen));
        QVERIFY(!w.InventoryMenu()->isVisible());
    }

    // Tab moves through the panel as it is laid out: row by row, left to right, the check list last.
    void tabFollowsTheScreen() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", Named({1}, 40))});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        s.Panel().FinalItemName()->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int i = 0; i < 80; ++i) {
            // The focus moves with each Tab, so the widget is asked for anew, both for its name
            // and as the target of the next key.
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // True when the names in run stand one right after another, counted from the first visit
        // to run's first name. A control in between, even one without a name, breaks the run. If
        // the record of visits ends too soon, mid gives a shorter list and the comparison fails.
        const auto follows = [&](const QStringList& run) {
            const qsizetype at = visited.indexOf(run.front());
            return at >= 0 && visited.mid(at, run.size()) == run;
        };
        QVERIFY2(
            follows(
                {"FinalItemName", "FinalItemGold", "OriginalItemName", "OriginalItemGold", "UniqueItemCode1"}
            ),
            qPrintable(visited.join(' '))
        );
        QVERIFY(follows({"CurrentDurability", "MaxDurability", "Button2", "IncToHit", "MinDamage"}));
        QVERIFY(follows({"PlusStrength", "ReqStrength", "PlusFireResistance", "PlusMagic"}));
        QVERIFY(follows({"LightRadius", "ExtraAbilities"}));
    }

    void namesStartingWithNulAreLeftOutAndFullNamesKept() {
        Session s;
        CharacterImage image;
        ItemView empty = image.Item(InventoryOffset(1));
        empty.Name(Field::FinalItemName)[1] = 'X'; // a NUL first, text behind it
        auto full = image.Item(InventoryOffset(2)).Name(Field::FinalItemName);
        // Fills the name to its last byte, so no NUL ends it. The reader has to stop at the
        // field's length, and the entry's text is expected to have 64 characters.
        for (std::size_t i = 0; i < kNameSize; ++i) full[i] = static_cast<std::uint8_t>('a' + i % 26);
        image.SetInventoryCount(40);
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", image)});
        const auto entries = InventoryEntries(w);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0]->text().size(), 64);
        // The one entry belongs to record 2. Record 1 starts with a NUL and is left out despite
        // the X behind it.
        QCOMPARE(entries[0]->data().toInt(), 2);
    }

    void pageKeysStepAndWrap_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        // Offsets travel as qulonglong, so the column's type does not depend on what size_t is on
        // the platform.
        QTest::addColumn<qulonglong>("expected");
        QTest::newRow("Page Down on belt 8 shows belt 1")
            << "Cinturon8" << int(Qt::Key_PageDown) << qulonglong(BeltOffset(1));
        QTest::newRow("Page Up on belt 1 shows belt 8")
            << "Cinturon1" << int(Qt::Key_PageUp) << qulonglong(BeltOffset(8));
        // Paging goes through all forty records and not just the named ones: the image has a
        // single named record, and Page Up from 1 still goes to 40.
        QTest::newRow("Page Up on inventory 1 shows the empty 40")
            << "inventory 1" << int(Qt::Key_PageUp) << qulonglong(InventoryOffset(40));
        QTest::newRow("Page Down on belt 3 shows belt 4")
            << "Cinturon3" << int(Qt::Key_PageDown) << qulonglong(BeltOffset(4));
    }
    void pageKeysStepAndWrap() {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(qulonglong, expected);
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", Named({1}, 1))});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // "inventory 1" is no command's object name. It stands for the first entry of the menu,
        // which is record 1, as nothing else is named.
        if (start == "inventory 1")
            InventoryEntries(w)[0]->trigger();
        else
            Trigger(w, start.toLatin1().constData());
        QTest::keyClick(
            s.Panel().FinalItemName(), Qt::Key(key), Qt::ControlModifier
        ); // modifiers are not looked at
        QCOMPARE(qulonglong(w.CurrentItem()), expected);
    }

    // A focused combo box would use Page Down to move its own selection. The window has to take
    // the key first, or turning the page would alter the item's spell.
    void pageKeysNeverReachAFocusedList() {
        Session s;
        CharacterImage image;
        // All three belt slots get the same spell, so the index stays at 5 on every page unless
        // the list has moved by itself.
        for (int n = 1; n <= 3; ++n) image.Item(BeltOffset(n)).Set(Field::Spell, 5);
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", image)});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Trigger(w, "Cinturon1");
        QComboBox* spell = s.Panel().Spell();
        spell->setFocus();
        QTest::keyClick(spell, Qt::Key_PageDown);
        QTest::keyClick(spell, Qt::Key_PageDown);
        QCOMPARE(w.CurrentItem(), BeltOffset(3));
        QCOMPARE(spell->currentIndex(), 5);
        // Going back to belt 1 stores belt 3, so a spell changed by a stray key would now be in
        // the image and fail the last check.
        Trigger(w, "Cinturon1");
        for (int n = 1; n <= 3; ++n) QCOMPARE(image.Item(BeltOffset(n)).Get(Field::Spell), 5);
        for (int n = 1; n <= 3; ++n) QCOMPARE(ReadField(w.Image().Record(BeltOffset(n)), Field::Spell), 5);
    }

    void pageKeysOnABodySlotOnlyBeep() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", CharacterImage{})});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Trigger(w, "Escudo");
        // Copied after the move to the shield, which stores the helm. From here on the image must
        // not change.
        const QByteArray before = ImageBytes(w.Image());
        s.Panel().FinalItemName()->setText(QStringLiteral("not stored"));
        QTest::keyClick(s.Panel().FinalItemName(), Qt::Key_PageDown);
        QTest::keyClick(s.Panel().FinalItemName(), Qt::Key_PageUp);
        // One beep for each key. The unchanged image shows that the panel was not stored, and the
        // text still in the name box shows that it was not reloaded either.
        QCOMPARE(s.prompts.beeps, 2);
        QCOMPARE(w.CurrentItem(), BodySlotOffset(BodySlot::Shield));
        QCOMPARE(w.SlotNumber(), 1);
        QVERIFY(ImageBytes(w.Image()) == before);
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("not stored"));
    }

    void choosingTheCurrentSlotOnlyStoresIt() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", CharacterImage{})});
        Trigger(w, "Cinturon2");
        s.Panel().FinalItemName()->setText(QStringLiteral("Stored"));
        s.Panel().OriginalItemName()->setText(QStringLiteral("Typed"));
        // Choosing the slot that is already shown is a way to store it without leaving: the final
        // name reaches the record.
        Trigger(w, "Cinturon2");
        QCOMPARE(
            ItemNameText(NameBytes(w.Image().Record(BeltOffset(2)), Field::FinalItemName)),
            std::string("Stored")
        );
        QCOMPARE(s.Panel().OriginalItemName()->text(), QStringLiteral("Typed")); // not reloaded
    }

    void aRenamedInventoryItemShowsAfterTheNextStore() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", Named({4}, 40))});
        InventoryEntries(w)[0]->trigger();
        s.Panel().FinalItemName()->setText(QStringLiteral("Renamed"));
        // The menu takes its texts from the records, not from the panel, so the old name stays
        // until another slot is chosen and the panel is stored.
        QCOMPARE(InventoryEntries(w)[0]->text(), QStringLiteral("Item 4"));
        Trigger(w, "Casco");
        QCOMPARE(InventoryEntries(w)[0]->text(), QStringLiteral("Renamed"));
    }

    void slotCommandsShowTheirRecords() {
        Session s;
        CharacterImage image;
        // Each command's object name is also written into its record as the item's name. The name
        // box then proves that the panel shows that record, and CurrentItem proves that the window
        // points at it.
        const std::pair<const char*, std::size_t> slotTable[] = {
            {"Espada", BodySlotOffset(BodySlot::Weapon)},
            {"Escudo", BodySlotOffset(BodySlot::Shield)},
            {"Casco", BodySlotOffset(BodySlot::Helm)},
            {"Armadura", BodySlotOffset(BodySlot::Armor)},
            {"Amuleto", BodySlotOffset(BodySlot::Amulet)},
            {"AnilloIzquierdo", BodySlotOffset(BodySlot::LeftRing)},
            {"AnilloDerecho", BodySlotOffset(BodySlot::RightRing)},
            {"Cinturon5", BeltOffset(5)},
        };
        for (const auto& [name, offset] : slotTable) NameRecord(image, offset, name);
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", image)});
        for (const auto& [name, offset] : slotTable) {
            Trigger(w, name);
            QCOMPARE(w.CurrentItem(), offset);
            QCOMPARE(s.Panel().FinalItemName()->text(), QString::fromLatin1(name));
        }
    }

    void menuShortcutsWinOverTheFocusedControl_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<qulonglong>("expected");
        const char* places[] = {"name box", "number box", "list", "check list"};
        const std::tuple<const char*, int, std::size_t> keys[] = {
            {"Ctrl+A amulet", Qt::Key_A, BodySlotOffset(BodySlot::Amulet)},
            {"Ctrl+H helm", Qt::Key_H, BodySlotOffset(BodySlot::Helm)},
            {"Ctrl+W weapon", Qt::Key_W, BodySlotOffset(BodySlot::Weapon)},
            {"Ctrl+B belt 1", Qt::Key_B, BeltOffset(1)},
            {"Ctrl+M armor", Qt::Key_M, BodySlotOffset(BodySlot::Armor)},
        };
        // Crosses four places with five shortcuts, which makes twenty rows. Ctrl+A is the telling
        // one in the text boxes, where it would otherwise select the text.
        for (const char* place : places)
            for (const auto& [title, key, offset] : keys)
                QTest::newRow(qPrintable(QStringLiteral("%1 in %2").arg(title, place)))
                    << place << key << qulonglong(offset);
    }
    void menuShortcutsWinOverTheFocusedControl() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(qulonglong, expected);
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", CharacterImage{})});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The shield is not the target of any shortcut in the table, so each row has to move the
        // window to pass.
        Trigger(w, "Escudo");
        // The casts give the branches a common type, as the conditional operator can't choose one
        // among unrelated control classes. A place not named in the earlier branches falls through
        // to the check list.
        QWidget* target = focus == "name box"     ? s.Panel().FinalItemName()
                          : focus == "number box" ? static_cast<QWidget*>(s.Box("MinDamage"))
                          : focus == "list"       ? static_cast<QWidget*>(s.Panel().Graphic())
                                                  : static_cast<QWidget*>(s.Panel().ExtraAbilities());
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(qulonglong(w.CurrentItem()), expected);
    }

    void loadingTheDemoAndSavingRewritesOnlyTheCurrentItemAndTheHeader() {
        Session s;
        // QUILLMARROW_EXAMPLES has to be a string literal from the build, since it is joined to
        // the file name by the preprocessor's rules.
        const QString demo = QStringLiteral(QUILLMARROW_EXAMPLES "/hero.CHA");
        const QByteArray original = ReadAll(demo);
        QCOMPARE(original.size(), qsizetype(kImageSize));
        // The test saves over the file it opened, so it works on a copy and leaves the example as
        // it is.
        const QString copy = s.Path("hero.CHA");
        WriteAll(copy, original);
        MainWindow& w = s.Open({copy});
        w.show();
        Trigger(w, "SaveandeXit1");
        const QByteArray saved = ReadAll(copy);
        const auto helm = static_cast<qsizetype>(BodySlotOffset(BodySlot::Helm));
        // The helm is current after loading, so saving stores that record. All bytes before it and
        // all bytes after it must be the same as in the original.
        QVERIFY(saved.left(helm) == original.left(helm));
        QVERIFY(saved.mid(helm + qsizetype(kItemSize)) == original.mid(helm + qsizetype(kItemSize)));
        // The text has 23 characters and starts 41 bytes in, and 41 + 23 = 64, so it fills the end
        // of a 64-byte name. The second name starts at 125, which is 61 + 64.
        QVERIFY(saved.mid(helm + 61 + 41, 23) == "Edited with Quillmarrow");
        QVERIFY(saved.mid(helm + 125 + 41, 23) == "Edited with Quillmarrow");
    }
};

// Defines a main() of its own, as the other test class does, so the two have to be built as
// separate programs.
QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
