// The coded-ear builder and the Vorn-Items menu through the real window and dialogs.
#include "gui_fixture.h"
#include "ui/coded_item_dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace qm;
using namespace qm::test;

namespace {

// Returns the label of the first checked radio button in the group, or an empty string when none
// is checked. The group must exist under this object name, since the pointer from findChild is
// used directly.
QString CheckedIn(QDialog& d, const char* group) {
    for (QRadioButton* r : d.findChild<QWidget*>(QString::fromLatin1(group))->findChildren<QRadioButton*>())
        if (r->isChecked()) return r->text();
    return {};
}

// Selects by exact label, including doubled spaces and the bracketed part. A label that matches
// nothing leaves the choice the dialog opened with, so a typing slip here shows up only in the
// values stored afterwards.
void Check(QDialog& d, const char* group, const QString& text) {
    for (QRadioButton* r : d.findChild<QWidget*>(QString::fromLatin1(group))->findChildren<QRadioButton*>())
        if (r->text() == text) r->setChecked(true);
}

// click() runs the button's slots before it returns, so result() already holds the dialog's
// outcome. The dialog scripts return this number as their answer.
int PressButton(QDialog& d, const char* button) {
    d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    return d.result();
}

// An amulet on the current slot with the given panel inputs.
CharacterImage AmuletWith(std::int64_t prefix, std::int64_t sufix, std::int64_t gold, int graphic) {
    CharacterImage image;
    ItemView amulet = image.Item(BodySlotOffset(BodySlot::Helm));
    StoreItemName(amulet.Name(Field::FinalItemName), "Amulet");
    StoreItemName(amulet.Name(Field::OriginalItemName), "Amulet");
    amulet.Set(Field::Prefix, prefix);
    amulet.Set(Field::Sufix, sufix);
    amulet.Set(Field::OriginalItemGold, gold);
    amulet.Set(Field::Graphic, graphic);
    // All 32 bits start set, so a test can see which abilities a builder switches off. The values
    // below likewise differ from what a builder would write, or must survive it.
    amulet.Set(Field::ExtraAbilities, 0xFFFFFFFF);
    amulet.Set(Field::ItemUseClass, 0xFF);
    // High byte 5, low byte 0: the builder is expected to replace only the low byte, so 0x0500
    // becomes 0x0517, with 0x17 being the 23 shown in the panel.
    amulet.Set(Field::ClassCode, 0x0500);
    amulet.Set(Field::MaxDamage, 77);
    amulet.Set(Field::Format, 1);
    amulet.Set(Field::Identified, 1);
    return image;
}

// Reads the Helm record in the image, not the panel's edit box. Comparing the two is how the tests
// tell a change that is only shown from one that has been stored.
std::string StoredOriginalName(MainWindow& w) {
    return PanelNameText(NameBytes(w.Image().Record(BodySlotOffset(BodySlot::Helm)), Field::OriginalItemName)
    );
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first, to get its rows. Apart from the cleared-level test, which asks the dialogs directly, each
// run opens its own Session on a freshly written character, so no state passes between tests or
// rows.
class CodedItemsTest : public QObject {
    Q_OBJECT
private slots:
    void theBuilderChangesOnlyItsFieldsAndLeavesTheStoreToLater() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", AmuletWith(11, 1, 60, 47))});
        // Taken after the file is opened, so a later difference can come only from the menu entry
        // and not from loading.
        const QByteArray before = ImageBytes(w.Image());
        Trigger(w, "MakeQuillmarrowItem1");
        ItemPanel& p = s.Panel();
        QCOMPARE(p.OriginalItemName()->text(), QStringLiteral("Ear of lA05_____by_Vorn"));
        QCOMPARE(p.FinalItemName()->text(), QStringLiteral("Amulet"));
        // Entries 1 to 31 stay checked and 32 to 40 are cleared, although the item began with all
        // its ability bits set.
        for (int entry = 1; entry <= 40; ++entry) QCOMPARE(p.AbilityChecked(entry), entry < 32);
        QCOMPARE(
            p.findChild<BoundedNumberEdit*>(QStringLiteral("Transfer1"))->text(), QStringLiteral("5")
        ); // the high byte is kept
        QCOMPARE(p.findChild<BoundedNumberEdit*>(QStringLiteral("Transfer2"))->text(), QStringLiteral("23"));
        QCOMPARE(p.TransferCode()->currentText(), QStringLiteral(" 23 Ear of player (EAR/STABLE)"));
        QCOMPARE(p.findChild<BoundedNumberEdit*>(QStringLiteral("MaxDamage"))->text(), QStringLiteral("77"));
        QCOMPARE(p.FormatChoice(), 1);
        // The list index is one above the stored picture number: picture 47 is shown at index 48.
        QCOMPARE(p.Graphic()->currentIndex(), 48);
        QVERIFY(ImageBytes(w.Image()) == before); // nothing stored yet
        // Choosing another slot is what writes the panel into the image. The checks below
        // therefore still read the Helm record, which is no longer the current one.
        Trigger(w, "Espada");
        QCOMPARE(StoredOriginalName(w), std::string("Ear of lA05_____by_Vorn"));
        QCOMPARE(ReadField(w.Image().Record(BodySlotOffset(BodySlot::Helm)), Field::ClassCode), 0x0517);
    }

    void anUnknownPictureCodesAsTheLargeGoldPile() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", AmuletWith(11, 1, 60, 200))});
        Trigger(w, "MakeQuillmarrowItem1");
        // "Ear of " takes positions 0 to 6, so position 7 is the first character of the code. It
        // is l for picture 47 in the test above and 6 for picture 200, which the picture list does
        // not know.
        QCOMPARE(s.Panel().OriginalItemName()->text().mid(7, 1), QStringLiteral("6"));
        QCOMPARE(s.Panel().Graphic()->currentText(), QStringLiteral("UNKNOWN"));
    }

    void aCheckOfZeroIsRefusedAndChangesNothing_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("level");
        // G 48 is picture 47 counted from one, as in the panel's list. The builder takes its
        // values from the panel and runs without a dialog in the tests above, so the level 0 in
        // this row is only a filler.
        QTest::newRow("the builder with G 48, P 12, S 20, L 60") << "MakeQuillmarrowItem1" << 0;
        QTest::newRow("Level Up 20") << "AmuletofLevelUp1" << 20;
        QTest::newRow("Spell Boost 20") << "AdriasAmuletofLearningSpells1" << 20;
    }
    void aCheckOfZeroIsRefusedAndChangesNothing() {
        QFETCH(QString, entry);
        QFETCH(int, level);
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", AmuletWith(12, 20, 60, 47))});
        const QByteArray before = ImageBytes(w.Image());
        // The script has to be queued before the entry is triggered, because the dialog is opened
        // and answered inside Trigger.
        s.prompts.dialogScripts.push_back([level](QDialog& d) {
            d.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->setValue(level);
            return PressButton(d, "BitBtn1");
        });
        Trigger(w, entry.toLatin1().constData());
        QVERIFY(s.prompts.LastText().contains(QStringLiteral("check value 0")));
        // Image and panel are checked separately: a refusal that came after the panel was filled
        // in would leave the image equal and still be wrong.
        QVERIFY(ImageBytes(w.Image()) == before);
        QCOMPARE(s.Panel().OriginalItemName()->text(), QStringLiteral("Amulet"));
        QCOMPARE(s.Box("Prefix")->text(), QStringLiteral("12"));
        // A successful build clears entry 40, as the first test shows, so finding it checked means
        // the abilities were not touched either.
        QVERIFY(s.Panel().AbilityChecked(40));
    }

    void directEntriesSetTheirCodesInThePanelOnly() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", AmuletWith(0, 0, 0, 0))});
        const QByteArray before = ImageBytes(w.Image());
        QAction* fireBall = FindAction(w, "FireBall1");
        // The number attached to the action is the spell's code. The same 4 must turn up in the
        // Sufix box once the entry is triggered.
        QCOMPARE(fireBall->data().toInt(), 4);
        fireBall->trigger();
        QCOMPARE(s.Panel().OriginalItemName()->text(), QStringLiteral("Ear of QE3b_____by_Vorn"));
        QCOMPARE(s.Box("Sufix")->text(), QStringLiteral("4"));
        QCOMPARE(s.Box("Prefix")->text(), QStringLiteral("15"));
        QCOMPARE(s.Box("OriginalItemGold")->text(), QStringLiteral("60"));
        QCOMPARE(s.Panel().Graphic()->currentIndex(), 27);
        // Name, codes and picture have all changed in the panel by now, yet the image must still
        // match byte for byte.
        QVERIFY(ImageBytes(w.Image()) == before);
        // The second entry runs on top of the unstored result of the first. Only its own name may
        // reach the record when the slot is chosen below.
        Trigger(w, "GRISWOLDSRINGOFTOTALITEMREPAIR1");
        QCOMPARE(s.Panel().OriginalItemName()->text(), QStringLiteral("Ear of nJ0O_____by_Vorn"));
        Trigger(w, "Casco"); // choosing the slot stores it
        QCOMPARE(StoredOriginalName(w), std::string("Ear of nJ0O_____by_Vorn"));
    }

    void theStandardDialogOpensOnTheItemsChoices_data() {
        QTest::addColumn<int>("prefix");
        QTest::addColumn<int>("sufix");
        QTest::addColumn<int>("gold");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<QString>("format");
        // Prefix 0 and sufix 26 match no choice, so each group falls back to its first entry. The
        // next row uses sufix 25, which still has an entry of its own.
        QTest::newRow("prefix 0 and sufix 26 open on the first entries")
            << 0 << 26 << 61 << "URANIUM (+75% Resist All)"
            << "BATTLE  (+100 DAMAGE)"
            << "Ring";
        QTest::newRow("level 60 opens on Amulet") << 10 << 25 << 60 << "ALCHEMYST (+500 To Magic)"
                                                  << "VISIONERY (+25 TO SPELL LEVEL)"
                                                  << "Amulet";
        // Levels 59 and 61 both open on Ring, which ties Amulet to exactly 60 rather than to a
        // range.
        QTest::newRow("any other level opens on Ring") << 3 << 5 << 59 << "ELF (+200% To Hit)"
                                                       << "UNIVERSE (+100 TO ALL)"
                                                       << "Ring";
    }
    void theStandardDialogOpensOnTheItemsChoices() {
        QFETCH(int, prefix);
        QFETCH(int, sufix);
        QFETCH(int, gold);
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        QFETCH(QString, format);
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", AmuletWith(prefix, sufix, gold, 12))});
        const QByteArray before = ImageBytes(w.Image());
        // The script only records what it sees, and the comparisons follow after Trigger. A
        // failing QCOMPARE returns from the function it stands in, so inside the lambda it would
        // not end the test.
        QString opened[3], caption;
        s.prompts.dialogScripts.push_back([&](QDialog& d) {
            caption = d.windowTitle();
            opened[0] = CheckedIn(d, "Primary");
            opened[1] = CheckedIn(d, "Secondary");
            opened[2] = CheckedIn(d, "Format");
            return PressButton(d, "CancelIt");
        });
        Trigger(w, "StandardRingorAmulet1");
        QCOMPARE(caption, QStringLiteral("Vorn-Items \"Standard\""));
        QCOMPARE(opened[0], primary);
        QCOMPARE(opened[1], secondary);
        QCOMPARE(opened[2], format);
        QVERIFY(ImageBytes(w.Image()) == before); // Cancel changes nothing
        QCOMPARE(s.Panel().OriginalItemName()->text(), QStringLiteral("Amulet"));
    }

    void theStandardDialogMakesRingsAndAmuletsAndStoresAtOnce_data() {
        QTest::addColumn<int>("graphic");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("level");
        // Both rows make the same two choices and differ in picture and format. Ring stores level
        // 61 and Amulet level 60, and the coded name changes with them.
        QTest::newRow("ring on picture 12") << 12 << "Ring"
                                            << "Ear of C04h_____by_Vorn" << 61;
        QTest::newRow("amulet on picture 45") << 45 << "Amulet"
                                              << "Ear of j04n_____by_Vorn" << 60;
    }
    void theStandardDialogMakesRingsAndAmuletsAndStoresAtOnce() {
        QFETCH(int, graphic);
        QFETCH(QString, format);
        QFETCH(QString, name);
        QFETCH(int, level);
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", AmuletWith(0, 0, 0, graphic))});
        // Capturing by reference is sound here because the script runs during Trigger, while the
        // row's variables are still alive.
        s.prompts.dialogScripts.push_back([&](QDialog& d) {
            Check(d, "Primary", QStringLiteral("URANIUM (+75% Resist All)"));
            Check(d, "Secondary", QStringLiteral("UNIVERSE (+100 TO ALL)"));
            Check(d, "Format", format);
            return PressButton(d, "MakeIt");
        });
        Trigger(w, "StandardRingorAmulet1");
        // No slot is chosen before this read, unlike in the builder test: the dialog itself must
        // have written the record.
        QCOMPARE(QString::fromStdString(StoredOriginalName(w)), name);
        const auto stored = w.Image().Record(BodySlotOffset(BodySlot::Helm));
        QCOMPARE(ReadField(stored, Field::OriginalItemGold), level);
        // The item started with prefix 0 and sufix 0, so 1 and 5 come from the URANIUM and
        // UNIVERSE choices.
        QCOMPARE(ReadField(stored, Field::Prefix), 1);
        QCOMPARE(ReadField(stored, Field::Sufix), 5);
        QCOMPARE(ReadField(stored, Field::Graphic), graphic); // the picture is kept
    }

    void levelDialogsOpenWithinTheirBoundsAndStoreAtOnce_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("sufix");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("name");
        QTest::newRow("Level Up on 0 opens at 50")
            << "AmuletofLevelUp1" << 0 << 50 << 50 << "Ear of lBnn_____by_Vorn";
        QTest::newRow("Level Up on 91 opens at 50")
            << "AmuletofLevelUp1" << 91 << 50 << 50 << "Ear of lBnn_____by_Vorn";
        // The opening level and the chosen level are separate columns. This row opens at 90 but
        // chooses 50 and expects the same name as the rows above, so the code must follow the
        // level accepted, not the one offered.
        QTest::newRow("Level Up on 90 opens at 90")
            << "AmuletofLevelUp1" << 90 << 90 << 50 << "Ear of lBnn_____by_Vorn";
        QTest::newRow("Spell Boost on 128 opens at 15")
            << "AdriasAmuletofLearningSpells1" << 128 << 15 << 15 << "Ear of lDEg_____by_Vorn";
        // 127 is still taken over from the item, while 128 in the row above falls back to 15. For
        // Level Up the same edge lies between 90 and 91.
        QTest::newRow("Spell Boost on 127 opens at 127")
            << "AdriasAmuletofLearningSpells1" << 127 << 127 << 15 << "Ear of lDEg_____by_Vorn";
    }
    void levelDialogsOpenWithinTheirBoundsAndStoreAtOnce() {
        QFETCH(QString, entry);
        QFETCH(int, sufix);
        QFETCH(int, opened);
        QFETCH(int, chosen);
        QFETCH(QString, name);
        Session s;
        // Sufix is one byte in the record: values above 255 are typed into the panel.
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", AmuletWith(0, 0, 0, 3))});
        // The record still holds sufix 0 at this point, so a dialog that opens at 90 or 127 must
        // have read the panel.
        s.Box("Sufix")->SetValue(sufix);
        // No row expects -1, so the comparison below also fails if the dialog never opened.
        int openedWith = -1;
        s.prompts.dialogScripts.push_back([&](QDialog& d) {
            auto* spin = d.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"));
            openedWith = spin->value();
            spin->setValue(chosen);
            return PressButton(d, "BitBtn1");
        });
        Trigger(w, entry.toLatin1().constData());
        QCOMPARE(openedWith, opened);
        QCOMPARE(QString::fromStdString(StoredOriginalName(w)), name);
        // The item started with picture 3. These dialogs replace it with 47, whereas the standard
        // dialog keeps the picture it finds.
        QCOMPARE(ReadField(w.Image().Record(BodySlotOffset(BodySlot::Helm)), Field::Graphic), 47);
    }

    // A cleared level counts as the dialog's minimum, not as the level it opened on, whether the
    // user clicks "Make It !" or presses Return in the field.
    void aClearedLevelCountsAsTheMinimum_data() {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("Make It ! clicked") << false;
        QTest::newRow("Return pressed in the field") << true;
    }
    void aClearedLevelCountsAsTheMinimum() {
        QFETCH(bool, byReturn);
        ScriptedPrompts prompts;
        const auto clearAndAccept = [byReturn](QDialog& d) {
            // The dialog must be visible before it can give the field focus and take simulated
            // keys and clicks.
            d.show();
            auto* box = d.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"));
            box->setFocus();
            // The field is emptied through keystrokes because setValue always leaves a number in
            // it, and an empty text is the case under test.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Backspace);
            if (byReturn)
                QTest::keyClick(box, Qt::Key_Return);
            else
                QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
            return d.result();
        };
        prompts.dialogScripts.push_back(clearAndAccept);
        // Opening at 50 and getting 1 shows that the old level was not restored. The optional must
        // also hold a value, so a dialog that ended without a level would fail too. Spell Boost
        // repeats this from 100, with its own queued script.
        QCOMPARE(LevelUpDialog::Ask(prompts, nullptr, 50), std::optional<int>(1));
        prompts.dialogScripts.push_back(clearAndAccept);
        QCOMPARE(SpellBoostDialog::Ask(prompts, nullptr, 100), std::optional<int>(1));
    }

    void theVornItemsMenuHoldsTheCatalogueInOrder() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", CharacterImage{})});
        QMenu* menu = w.findChild<QMenu*>(QStringLiteral("PseudoItems1"));
        QStringList top;
        // Separators are written as "-" so that their positions are compared along with the
        // entries. The ampersands in the expected texts mark the shortcut letters and are part of
        // what text() returns.
        for (QAction* a : menu->actions()) top << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(
            top, (QStringList{
                     "&Standard Ring or Amulet", "-", "Amulet of Char Booster (&Level Up)",
                     "Amulet of &Transformation", "Amulet of &Maxed Base Stats",
                     "Adria's Amulet of Learning Spells", "Pepin's Amulet Of...", "Adria's Amulet Of...",
                     "Horadrim's Amulet Of...", "-", "Amulet of Spell on Weapon",
                     "Griswold's Amulet of Total Item Repair", "Adria's Amulet of Total Staff Recharge",
                     "Adria's Amulet of Staff Super-Charge"})
        );
        QMenu* spells = w.findChild<QMenu*>(QStringLiteral("AmuletofSpellonWeapon1"));
        QStringList tags;
        // Joining label and number checks both in one list, so a swapped code fails even when the
        // labels are in order. Fire Ball's 4 is the value the direct-entry test finds in Sufix.
        for (QAction* a : spells->actions()) tags << a->text() + "=" + QString::number(a->data().toInt());
        QCOMPARE(
            tags,
            (QStringList{"&Nova=1", "&Apocalypse=2", "&Teleport=3", "&Fire Ball=4", "&Chain Lightning=5"})
        );
    }
};

// Supplies main() with an application object and runs the class. The .moc include after it is
// needed because a Q_OBJECT class defined in a .cpp file has its generated code compiled in the
// same file.
QTEST_MAIN(CodedItemsTest)
#include "coded_items_test.moc"
