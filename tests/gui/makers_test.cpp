// The Permanents menu through the real window and dialogs: combo, ear, gold, belt fillers, upgrade.
#include "gui_fixture.h"
#include "ui/maker_dialogs.h"

#include "makers/belt_fillers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <set>

using namespace qm;
using namespace qm::test;

namespace {

// Finds a widget by object name and by type, so a widget of that name but another class counts as
// missing too. qFatal ends the whole run with the name, and the scripts below can therefore use
// the result without a null check.
template <typename T> T* Child(QDialog& d, const char* name) {
    T* w = d.findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("no %s", name);
    return w;
}

// Chooses the entry of the dialog's list box that starts with the text, as a click on it does.
void ChooseListed(QDialog& d, const char* box, const char* startsWith) {
    auto* list = Child<QComboBox>(d, box);
    // The first match wins and letter case is ignored, so a text that begins several entries picks
    // the topmost. findText gives -1 when nothing matches; without the stop below,
    // setCurrentIndex(-1) would quietly clear the choice.
    const int at = list->findText(QString::fromUtf8(startsWith), Qt::MatchStartsWith);
    if (at < 0) qFatal("%s lists no %s", box, startsWith);
    list->setCurrentIndex(at);
}

// Reports the caption of the first checked radio button in the dialog, or an empty string when
// none is checked. Tests compare captions, so they depend on the wording and not on the buttons'
// order.
QString CheckedRadio(QDialog& d) {
    for (QRadioButton* r : d.findChildren<QRadioButton*>())
        if (r->isChecked()) return r->text();
    return {};
}

// Checks the button whose whole caption equals the text. A caption that isn't there changes
// nothing and stops nothing, unlike Child; the mistake then shows only in the values a test reads
// afterwards.
void CheckRadio(QDialog& d, const QString& text) {
    for (QRadioButton* r : d.findChildren<QRadioButton*>())
        if (r->text() == text) r->setChecked(true);
}

// Presses BitBtn1, the accept button of the combo, ear and gold dialogs. click() runs the
// connected slots before it returns, so result() already holds the outcome, which the script hands
// back as its own return value. The new-item dialog has a button named MakeIt instead, and its
// scripts press that one directly.
int ClickMakeIt(QDialog& d) {
    Child<QPushButton>(d, "BitBtn1")->click();
    return d.result();
}

// Builds a character whose helm record has the name "Great Helm" and one chosen field. The name
// brings no class code with it: unless a test sets Field::ClassCode, the record has class code 0
// although it is called a helm.
CharacterImage ItemOnHelm(Field f, std::int64_t v) {
    CharacterImage image;
    NameRecord(image, BodySlotOffset(BodySlot::Helm), "Great Helm");
    image.Item(BodySlotOffset(BodySlot::Helm)).Set(f, v);
    return image;
}

// Reads the helm from the window's character image, not from the panel's boxes. The two can differ
// while an edit waits to be stored, and several tests rely on seeing that difference.
std::int64_t Helm(MainWindow& w, Field f) {
    return ReadField(w.Image().Record(BodySlotOffset(BodySlot::Helm)), f);
}

} // namespace

// QTest runs each private slot as a test and feeds it the rows of the slot with the same name plus
// _data. Most tests follow one order: queue a dialog script, Trigger the menu entry that opens the
// dialog, then check. Scripts only copy what they see into locals, because QCOMPARE and QVERIFY
// leave with a bare return, which a lambda returning int can't do.
class MakersTest : public QObject {
    Q_OBJECT
private slots:
    void comboOpensOnTheItemsKindAndStoresAtOnce() {
        Session s;
        // Class code 28 is what should make the dialog open with "Armour" checked; the name "Great
        // Helm" alone would not tell it.
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", ItemOnHelm(Field::ClassCode, 28))});
        QString opened, title, sixth;
        // -1 is no row a filled list would open on, so the check for row 0 can't pass by accident
        // if the script never ran.
        int openedRow = -1;
        s.prompts.dialogScripts.push_back([&](QDialog& d) {
            opened = CheckedRadio(d);
            openedRow = Child<QListWidget>(d, "ListBox1")->currentRow();
            title = d.windowTitle();
            sixth = Child<QListWidget>(d, "ListBox1")->item(5)->text();
            // Rows count from 0, so row 4 is the fifth entry. The row chosen here is the number
            // expected in ItemGeneratorSeed below, and the next test goes the other way: a stored
            // 5 opens the list on row 5.
            Child<QListWidget>(d, "ListBox1")->setCurrentRow(4); // RING OF TRUTH
            CheckRadio(d, QStringLiteral("Diamond Ring"));
            return ClickMakeIt(d);
        });
        Trigger(w, "MakeComboItem");
        QCOMPARE(title, QStringLiteral("Make Combo Item"));
        QCOMPARE(sixth, QStringLiteral("'HARLEQUIN CREST"));
        QCOMPARE(opened, QStringLiteral("Armour"));
        QCOMPARE(openedRow, 0); // "Custom" in the panel opens on the first entry
        QCOMPARE(Helm(w, Field::ItemGeneratorSeed), 4);
        QCOMPARE(Helm(w, Field::ControlCode), 1);
        // The class code comes from the radio button: "Diamond Ring" gives 8, the same 8 that
        // leads the panel's TransferCode text further down. The helm's own 28 is overwritten.
        QCOMPARE(Helm(w, Field::ClassCode), 8);
        QCOMPARE(Helm(w, Field::Format), 2);
        QCOMPARE(Helm(w, Field::Identified), 1);
        for (Field f :
             {Field::CurrentDurability, Field::MaxDurability, Field::CurrentCharges, Field::MaxCharges})
            QCOMPARE(Helm(w, f), 255);
        // The record alone is not enough: the panel has to be reloaded from it, so its lists are
        // compared as well.
        QCOMPARE(s.Panel().UniqueItem()->currentText(), QStringLiteral("RING OF TRUTH"));
        QCOMPARE(s.Panel().TransferCode()->currentText(), QStringLiteral("  8 EMPYREAN BAND (RING/STABLE)"));
    }

    void comboWithoutAUniqueItemRefusesAndChangesNothing() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", ItemOnHelm(Field::ItemGeneratorSeed, 5))});
        // A copy of the whole image, not of the helm alone, so that a stray write to another slot
        // would show too.
        const QByteArray before = ImageBytes(w.Image());
        int openedRow = -1;
        s.prompts.dialogScripts.push_back([&](QDialog& d) {
            openedRow = Child<QListWidget>(d, "ListBox1")->currentRow();
            // clearSelection leaves the current row at 5 and only drops the highlight. The refusal
            // must therefore depend on the selection; a check of currentRow would still find an
            // item and go on.
            Child<QListWidget>(d, "ListBox1")->clearSelection();
            return ClickMakeIt(d);
        });
        Trigger(w, "MakeComboItem");
        QCOMPARE(openedRow, 5); // HARLEQUINS CREST in the panel
        QCOMPARE(s.prompts.LastText(), QStringLiteral("HEY! And what is the Original Unique Item, eh?"));
        QVERIFY(ImageBytes(w.Image()) == before);
        // The panel is checked beside the image, since a change could sit in a box without having
        // been stored.
        QCOMPARE(s.Box("Special2")->text(), QStringLiteral("0"));
    }

    // The dialog opens where the user stands: the kind of the slot's item, the slot named; it makes
    // only what the slot holds; Return in a list never makes the item; a level typed too low stays
    // and is answered.
    void newItemOpensAtTheSlotAndMakesOnlyWhatItHolds() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", ItemOnHelm(Field::ClassCode, 53))});
        // SelectSlot counts slots from 1 while the BodySlot values are used from 0, hence the + 1.
        // Only the helm was given an item, so the dialog has to take its kind from the weapon slot
        // and not from the helm.
        w.SelectSlot(SlotKind::Body, static_cast<int>(BodySlot::Weapon) + 1);
        const QByteArray before = ImageBytes(w.Image());
        QString kind, replaces, refusal, tooLow;
        // Both flags start at the value that would fail the test, so a script that never ran can't
        // pass for a good result.
        bool makeEnabled = true, returnMade = true;
        int keptLevel = 0;
        s.prompts.dialogScripts.push_back([&](QDialog& d) {
            kind = Child<QComboBox>(d, "Kind")->currentText();
            replaces = Child<QLabel>(d, "ReplacedSlot")->text();
            d.show(); // the dialog's default button answers Return only once shown
            Child<QComboBox>(d, "Kind")->setFocus();
            QTest::keyClick(Child<QComboBox>(d, "Kind"), Qt::Key_Return);
            // The result is Accepted only if Return got through the list to the default button and
            // made the item, which is what must not happen.
            returnMade = d.result() == QDialog::Accepted;
            Child<QComboBox>(d, "Kind")->hidePopup();
            Child<QComboBox>(d, "Kind")->setCurrentText(QStringLiteral("Helms"));
            ChooseListed(d, "BaseItem", "Great Helm");
            // Read right after the choice: the preview gives the reason and the button is
            // disabled, so an item the slot can't hold is refused before anything is pressed.
            refusal = Child<QLabel>(d, "Preview")->text();
            makeEnabled = Child<QPushButton>(d, "MakeIt")->isEnabled();
            // A King's long sword needs level 28; 12 typed in stays and is answered.
            Child<QComboBox>(d, "Kind")->setCurrentText(QStringLiteral("Swords"));
            ChooseListed(d, "BaseItem", "Long Sword");
            Child<QComboBox>(d, "Quality")->setCurrentText(QStringLiteral("Magic"));
            ChooseListed(d, "Prefix", "King's");
            auto* level = Child<QSpinBox>(d, "ItemLevel");
            level->setFocus();
            // Selecting the old number first makes the typed 12 replace it instead of being added
            // to its digits. Tab then ends the edit, the moment at which a spin box would correct
            // a number outside its range; 12 must survive that.
            level->selectAll();
            QTest::keyClicks(level, QStringLiteral("12"));
            QTest::keyClick(level, Qt::Key_Tab);
            keptLevel = level->value();
            tooLow = Child<QLabel>(d, "Preview")->text();
            Child<QPushButton>(d, "Cancel")->click();
            return d.result();
        });
        Trigger(w, "NewItemFromTables");
        QCOMPARE(kind, QStringLiteral("Swords"));
        QCOMPARE(replaces, QStringLiteral("The item made replaces what Weapon holds."));
        QVERIFY(!returnMade);
        QCOMPARE(
            refusal, QStringLiteral("Weapon does not hold a Great Helm; it goes in: Helm, the inventory")
        );
        QVERIFY(!makeEnabled);
        QCOMPARE(keptLevel, 12);
        // Only the number is looked for, so the sentence around the needed level 28 may be
        // reworded without breaking the test.
        QVERIFY2(tooLow.contains(QStringLiteral("28")), qPrintable(tooLow));
        QVERIFY(ImageBytes(w.Image()) == before);

        // On the helm, the dialog opens at the helm the slot holds.
        w.SelectSlot(SlotKind::Body, static_cast<int>(BodySlot::Helm) + 1);
        // The second opening only reads the lists and reports Rejected itself without pressing a
        // button. kind is reused from the first script and must change from "Swords" to "Helms".
        QString base;
        s.prompts.dialogScripts.push_back([&](QDialog& d) {
            kind = Child<QComboBox>(d, "Kind")->currentText();
            base = Child<QComboBox>(d, "BaseItem")->currentText();
            return int(QDialog::Rejected);
        });
        Trigger(w, "NewItemFromTables");
        QCOMPARE(kind, QStringLiteral("Helms"));
        QVERIFY2(base.startsWith(QStringLiteral("Great Helm")), qPrintable(base));
    }

    void cancelInAnyDialogChangesNothing_data() {
        // The column holds the object name of the menu entry, which Trigger looks up; one test
        // body then serves the three dialogs that share the BitBtn2 cancel button.
        QTest::addColumn<QString>("entry");
        QTest::newRow("combo") << "MakeComboItem";
        QTest::newRow("ear") << "MakeEar";
        QTest::newRow("gold") << "MakeGold";
    }
    void cancelInAnyDialogChangesNothing() {
        QFETCH(QString, entry);
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", ItemOnHelm(Field::OriginalItemGold, 700))});
        // Text typed into the panel before the dialog opens. Cancelling must neither write it into
        // the image nor reload the panel over it, so both sides are checked at the end.
        s.Panel().FinalItemName()->setText(QStringLiteral("pending"));
        const QByteArray before = ImageBytes(w.Image());
        s.prompts.dialogScripts.push_back([](QDialog& d) {
            Child<QPushButton>(d, "BitBtn2")->click();
            return d.result();
        });
        Trigger(w, entry.toLatin1().constData());
        QVERIFY(ImageBytes(w.Image()) == before);
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("pending"));
        QCOMPARE(s.Box("OriginalItemGold")->text(), QStringLiteral("700"));
    }

    void anEarForHero() {
        Session s;
        // Picture 21 is both what the dialog should open on and what it should store again, since
        // the script leaves the radio buttons alone.
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", ItemOnHelm(Field::Graphic, 21))});
        QString openedGraphic;
        int maxLength = 0;
        s.prompts.dialogScripts.push_back([&](QDialog& d) {
            openedGraphic = CheckedRadio(d);
            maxLength = Child<QLineEdit>(d, "Edit1")->maxLength();
            Child<QLineEdit>(d, "Edit1")->setText(QStringLiteral("Hero"));
            Child<QSpinBox>(d, "SpinEdit1")->setValue(42);
            return ClickMakeIt(d);
        });
        Trigger(w, "MakeEar");
        QCOMPARE(maxLength, 16);
        QCOMPARE(openedGraphic, QStringLiteral("Player Ear With GOLD EarRing")); // picture 21
        QCOMPARE(Helm(w, Field::ControlCode), 18533);
        QCOMPARE(Helm(w, Field::ItemGeneratorSeed), 1919885344);
        // "Ear of Hero" is 11 characters, and six blanks follow it in the stored name. The next
        // test shows what those blanks do when the ear is opened again.
        QCOMPARE(
            PanelNameText(NameBytes(w.Image().Record(BodySlotOffset(BodySlot::Helm)), Field::OriginalItemName)
            ),
            std::string("Ear of Hero      ")
        );
        // The ear's text goes into the original name only; the final name keeps what the slot had
        // before.
        QCOMPARE(
            ItemNameText(NameBytes(w.Image().Record(BodySlotOffset(BodySlot::Helm)), Field::FinalItemName)),
            std::string("Great Helm")
        );
        // An ear keeps its level in the gold field, so the 42 typed in the dialog is expected
        // here.
        QCOMPARE(Helm(w, Field::OriginalItemGold), 42);
        QCOMPARE(Helm(w, Field::ClassCode), 23);
        QCOMPARE(Helm(w, Field::Graphic), 21);
    }

    void anEarReopensOnItsOwnerAndTheBlanksGrow() {
        Session s;
        // The gold field doubles as the ear's level. The 70 stored here has to open as level 6, so
        // the dialog does not show the field as it stands.
        CharacterImage image = ItemOnHelm(Field::OriginalItemGold, 70);
        StoreItemName(
            image.Item(BodySlotOffset(BodySlot::Helm)).Name(Field::OriginalItemName), "Ear of Hero"
        );
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", image)});
        QStringList openedNames;
        QList<int> openedLevels;
        // Four scripts are queued for four openings, one for each Trigger below. They add to
        // shared lists, so index 0 is the first opening. Every script accepts the dialog
        // untouched, and what changes from run to run is the dialog's own doing.
        for (int run = 0; run < 4; ++run)
            s.prompts.dialogScripts.push_back([&](QDialog& d) {
                openedNames << Child<QLineEdit>(d, "Edit1")->text();
                openedLevels << Child<QSpinBox>(d, "SpinEdit1")->value();
                return ClickMakeIt(d);
            });
        QStringList stored;
        for (int run = 0; run < 4; ++run) {
            Trigger(w, "MakeEar");
            stored << QString::fromStdString(PanelNameText(
                NameBytes(w.Image().Record(BodySlotOffset(BodySlot::Helm)), Field::OriginalItemName)
            ));
        }
        // Each store adds six blanks to what the name field gave. "Hero" is stored with 6, opens
        // with 6 and is stored with 12, then opens with 12 and is stored with 18. By now the field
        // holds 4 + 12 = 16 characters, its maximum length, so the fourth opening cuts 18 blanks
        // back to 12 and again 18 are stored.
        QCOMPARE(openedNames[0], QStringLiteral("Hero"));
        QCOMPARE(openedLevels[0], 6);
        QCOMPARE(openedNames[1], QStringLiteral("Hero      "));
        QCOMPARE(stored[0], QStringLiteral("Ear of Hero") + QString(6, ' '));
        QCOMPARE(stored[1], QStringLiteral("Ear of Hero") + QString(12, ' '));
        QCOMPARE(stored[2], QStringLiteral("Ear of Hero") + QString(18, ' '));
        QCOMPARE(stored[3], QStringLiteral("Ear of Hero") + QString(18, ' '));
    }

    void goldOpensClampedAndPicksThePile_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("picture");
        // The amounts lie on both sides of each limit: 1000 still gives picture 4, 1001 and 2499
        // give 5, and 2500 gives 6. The stored values test the opening range separately: 0 is
        // raised to 1, 10000 is lowered to 5000, and 300 opens unchanged.
        QTest::newRow("0 opens on 1, 1000 is small") << 0 << 1 << 1000 << 4;
        QTest::newRow("10000 opens on 5000, 1001 is medium") << 10000 << 5000 << 1001 << 5;
        QTest::newRow("2499 is medium") << 300 << 300 << 2499 << 5;
        QTest::newRow("2500 is large") << 300 << 300 << 2500 << 6;
    }
    void goldOpensClampedAndPicksThePile() {
        QFETCH(int, stored);
        QFETCH(int, opened);
        QFETCH(int, amount);
        QFETCH(int, picture);
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", ItemOnHelm(Field::OriginalItemGold, stored))});
        // Ticked beforehand so that the 0 expected in Identified below shows the maker clearing
        // it, and not merely a field that was 0 all along.
        s.Panel().Identified()->setChecked(true);
        int openedWith = -1;
        s.prompts.dialogScripts.push_back([&](QDialog& d) {
            openedWith = Child<QSpinBox>(d, "SpinEdit1")->value();
            Child<QSpinBox>(d, "SpinEdit1")->setValue(amount);
            return ClickMakeIt(d);
        });
        Trigger(w, "MakeGold");
        QCOMPARE(openedWith, opened);
        // Gold keeps the amount in the original gold field alone. The final gold, class code,
        // control code, identified flag and format must all be 0, whatever the slot held before.
        QCOMPARE(Helm(w, Field::OriginalItemGold), amount);
        QCOMPARE(Helm(w, Field::FinalItemGold), 0);
        QCOMPARE(Helm(w, Field::Graphic), picture);
        QCOMPARE(Helm(w, Field::ClassCode), 0);
        QCOMPARE(Helm(w, Field::ControlCode), 0);
        QCOMPARE(Helm(w, Field::Identified), 0);
        QCOMPARE(Helm(w, Field::Format), 0);
        QCOMPARE(
            ItemNameText(NameBytes(w.Image().Record(BodySlotOffset(BodySlot::Helm)), Field::FinalItemName)),
            std::string("Great Helm")
        ); // names stay
    }

    // "New Item from the Game's Tables...": the last entry of the Permanents menu, after a separator;
    // From a Seed: a seed typed makes the item the game makes of it where it comes from; Find a
    // Seed searches for one that makes the choices above, and the item it makes checks as made by
    // the game from its seed.
    void newItemFromASeed() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", ItemOnHelm(Field::ArmorClass, 3))});
        QString typed, found, status;
        s.prompts.dialogScripts.push_back([&](QDialog& d) {
            Child<QComboBox>(d, "Kind")->setCurrentText(QStringLiteral("Helms"));
            ChooseListed(d, "BaseItem", "Cap");
            Child<QComboBox>(d, "Quality")->setCurrentText(QStringLiteral("Normal"));
            Child<QSpinBox>(d, "ItemLevel")->setValue(1);
            // The box comes after the choices because a seed is judged against them: the item it
            // makes has to match the kind, base, quality and level picked above.
            QTest::mouseClick(Child<QCheckBox>(d, "FromASeed"), Qt::LeftButton);
            // isHidden() tells whether the widget itself was hidden, and that holds even while the
            // dialog is not on screen, when isVisible() would be false for everything. Leaving
            // early keeps typed empty, so the first check after the dialog fails.
            if (Child<QWidget>(d, "SeedBox")->isHidden() || !Child<QWidget>(d, "Rolls")->isHidden())
                return int(QDialog::Rejected);
            // Keys are sent one by one, as a user types, so the preview must follow the typing
            // without a button being pressed.
            QTest::keyClicks(Child<QLineEdit>(d, "Seed"), QStringLiteral("1"));
            typed = Child<QLabel>(d, "Preview")->text();
            Child<QPushButton>(d, "MakeIt")->click();
            return d.result();
        });
        Trigger(w, "NewItemFromTables");
        // Seed 1 at level 1 from a monster: a Cap of armour 2 (1..3), durability 9 of 15.
        QVERIFY2(typed.startsWith(QStringLiteral("Cap")), qPrintable(typed));
        QVERIFY(typed.contains(QStringLiteral("Made by the game from its seed, with the choices above.")));
        QCOMPARE(Helm(w, Field::ArmorClass), 2);
        QCOMPARE(Helm(w, Field::CurrentDurability), 9);
        QCOMPARE(Helm(w, Field::ControlCode), 0x0101);
        QCOMPARE(Helm(w, Field::ItemGeneratorSeed), 1);
        auto* findings = w.findChild<QLabel*>(QStringLiteral("CheckFindings"));
        // The label under the picture may be filled only after Trigger has returned, so the check
        // polls while events run instead of looking once.
        QTRY_COMPARE(findings->text(), QStringLiteral("Made by the game from its seed."));

        // Wirt's King's Long Sword of haste at 30, found, into the weapon hand.
        w.SelectSlot(SlotKind::Body, static_cast<int>(BodySlot::Weapon) + 1);
        s.prompts.dialogScripts.push_back([&](QDialog& d) {
            // The order matters: the kind decides which base items are listed, and the affixes
            // belong to a Magic item. ChooseListed ends the run if its entry is not there yet. The
            // level is set last, because choosing a prefix can raise it.
            Child<QComboBox>(d, "Kind")->setCurrentText(QStringLiteral("Swords"));
            ChooseListed(d, "BaseItem", "Long Sword");
            Child<QComboBox>(d, "Quality")->setCurrentText(QStringLiteral("Magic"));
            ChooseListed(d, "Prefix", "King's");
            ChooseListed(d, "Suffix", "of haste");
            Child<QSpinBox>(d, "ItemLevel")->setValue(30);
            QTest::mouseClick(Child<QCheckBox>(d, "FromASeed"), Qt::LeftButton);
            Child<QComboBox>(d, "SeedSource")->setCurrentText(QStringLiteral("Wirt"));
            Child<QPushButton>(d, "FindSeed")->click();
            // Read straight after the click with no wait, so the search has to finish inside
            // click(). A search that ran on in the background would leave no result here.
            status = Child<QLabel>(d, "SearchStatus")->text();
            found = Child<QLabel>(d, "Preview")->text();
            Child<QPushButton>(d, "MakeIt")->click();
            return d.result();
        });
        Trigger(w, "NewItemFromTables");
        // On failure both texts are printed, since the status tells whether a seed was found and
        // the preview tells what it makes.
        QVERIFY2(status.startsWith(QStringLiteral("Seed ")), qPrintable(status + QStringLiteral(" / ") + found));
        QVERIFY2(found.startsWith(QStringLiteral("King's Long Sword of haste")), qPrintable(found));
        const auto weapon = w.Image().Record(BodySlotOffset(BodySlot::Weapon));
        // The low bits carry the item level 30, and 0x1000 goes with the choice of Wirt; the
        // monster's item above has no such bit.
        QCOMPARE(ReadField(weapon, Field::ControlCode), 0x1000 | 30);
        QCOMPARE(ItemNameText(NameBytes(weapon, Field::FinalItemName)), std::string("King's Long Sword of haste"));
        // The undo text names the action and the slot, which shows that the item went into the
        // weapon hand as a step of its own.
        QCOMPARE(FindAction(w, "Undo")->text(), QStringLiteral("&Undo New Item on Weapon"));
    }

    // the dialog offers what the game allows, previews the item and the check, and "Make It !"
    // replaces the current slot's record as one step of the history.
    void newItemFromTheGamesTables() {
        Session s;
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", ItemOnHelm(Field::ArmorClass, 3))});
        QMenu* permanents = w.findChild<QMenu*>(QStringLiteral("Permanents1"));
        QVERIFY(permanents);
        const auto entries = permanents->actions();
        QCOMPARE(entries.back()->objectName(), QStringLiteral("NewItemFromTables"));
        QCOMPARE(entries.back()->text(), QStringLiteral("&New Item from the Game's Tables..."));
        // The entry before the last is the separator; back() and size() - 2 hold the test to the
        // end of the menu however many entries come earlier.
        QVERIFY(entries[entries.size() - 2]->isSeparator());

        QString preview;
        int lowestSwordLevel = 0;
        s.prompts.dialogScripts.push_back([&](QDialog& d) {
            // A King's long sword needs item level 28.
            Child<QComboBox>(d, "Kind")->setCurrentText(QStringLiteral("Swords"));
            ChooseListed(d, "BaseItem", "Long Sword");
            Child<QComboBox>(d, "Quality")->setCurrentText(QStringLiteral("Magic"));
            ChooseListed(d, "Prefix", "King's");
            // Nothing was typed into the level: choosing "King's" alone has to raise it to 28. The
            // value is then left as it is, and the Great Helm's preview must show the same 28.
            lowestSwordLevel = Child<QSpinBox>(d, "ItemLevel")->value();

            Child<QComboBox>(d, "Kind")->setCurrentText(QStringLiteral("Helms"));
            ChooseListed(d, "BaseItem", "Great Helm");
            Child<QComboBox>(d, "Quality")->setCurrentText(QStringLiteral("Normal"));
            Child<QPushButton>(d, "AllMinimum")->click();
            // Roll1 is the armour of a Great Helm, which the game allows from 10 to 15. The lowest
            // is checked here and the highest in the record below, where ArmorClass must be 15. If
            // the lowest is wrong the script leaves early, preview stays empty, and the preview
            // check fails.
            if (Child<QSpinBox>(d, "Roll1")->value() != 10) return int(QDialog::Rejected);
            Child<QPushButton>(d, "AllMaximum")->click();
            preview = Child<QLabel>(d, "Preview")->text();
            Child<QPushButton>(d, "MakeIt")->click();
            return d.result();
        });
        Trigger(w, "NewItemFromTables");
        QCOMPARE(lowestSwordLevel, 28);
        // The level the sword needed stays: it is one a Great Helm may have.
        QVERIFY2(
            preview.startsWith(QStringLiteral("Great Helm \u2014 normal great helm, item level 28")),
            qPrintable(preview)
        );
        QVERIFY(preview.contains(QStringLiteral("The check finds nothing")));
        QCOMPARE(Helm(w, Field::ClassCode), 53);
        QCOMPARE(Helm(w, Field::Graphic), 98);
        QCOMPARE(Helm(w, Field::ArmorClass), 15);
        QCOMPARE(Helm(w, Field::MaxDurability), 60);
        QCOMPARE(Helm(w, Field::ReqStrength), 50);
        QCOMPARE(s.Box("ArmorClass")->text(), QStringLiteral("15")); // the panel shows the new item
        QVERIFY(w.isWindowModified());
        // Under the picture, the check: nothing for the made helm, a warning once its armour is 200,
        // with the armour's field marked.
        auto* findings = w.findChild<QLabel*>(QStringLiteral("CheckFindings"));
        QVERIFY(findings);
        // Polled because the check may run after the dialog has closed.
        QTRY_VERIFY(findings->text().isEmpty());
        // Findings have a line of their own: no control moves when they come.
        const auto placeOf = [&](QWidget* control) { return control->mapTo(&w, QPoint(0, 0)); };
        QCoreApplication::processEvents(); // the layout settles after the dialog
        const QPoint durability = placeOf(s.Box("CurrentDurability")), armour = placeOf(s.Box("ArmorClass"));
        s.Box("ArmorClass")->setFocus();
        // Without the selection the typed 200 would be added to the 15 already there. Return then
        // commits the field.
        s.Box("ArmorClass")->selectAll();
        QTest::keyClicks(s.Box("ArmorClass"), QStringLiteral("200"));
        QTest::keyClick(s.Box("ArmorClass"), Qt::Key_Return);
        QTRY_VERIFY2(
            findings->text().contains(QStringLiteral("Armor Class 200: the game allows 10..15")),
            qPrintable(findings->text())
        );
        QVERIFY(findings->text().startsWith(QStringLiteral("warning: ")));
        QCOMPARE(placeOf(s.Box("CurrentDurability")), durability);
        QCOMPARE(placeOf(s.Box("ArmorClass")), armour);
        // Many findings: one line saying how many, the worst first; every one in the tooltip.
        s.Panel().Placement()->setCurrentIndex(1);
        // A strength of 3 and placement 1 are two more faults beside the armour of 200, enough to
        // bring up the line that counts the findings.
        s.Box("ReqStrength")->setText(QStringLiteral("3"));
        QTRY_VERIFY(findings->text().contains(QStringLiteral(" findings \u2014 ")));
        QVERIFY(findings->toolTip().contains(QStringLiteral("Armor Class 200")));
        QVERIFY(findings->toolTip().contains(QStringLiteral("Placement 1")));
        QCOMPARE(placeOf(s.Box("CurrentDurability")), durability);
        // Both extra faults are mended again, 50 being the made helm's strength and 4 the
        // placement the game allows. Only the armour stays wrong, so its tooltip can be compared
        // word for word.
        s.Box("ReqStrength")->setText(QStringLiteral("50"));
        s.Panel().Placement()->setCurrentIndex(4);
        QCOMPARE(
            s.Box("ArmorClass")->toolTip(),
            QStringLiteral("Armor Class 200: the game allows 10..15 (base item Great Helm (class code 53))")
        );
        QVERIFY(s.Box("MinDamage")->toolTip().isEmpty()); // only the field at fault
        // A list at fault is marked as well, and a mark goes once its fault is mended.
        s.Panel().Placement()->setCurrentIndex(1);
        QTRY_VERIFY(
            s.Panel().Placement()->toolTip().startsWith(QStringLiteral("Placement 1: the game allows 4"))
        );
        s.Panel().Placement()->setCurrentIndex(4);
        QTRY_VERIFY(s.Panel().Placement()->toolTip().isEmpty());
        Trigger(w, "Undo");
        Trigger(w, "Undo");
        Trigger(w, "Undo");
        // Armour 3 and class code 0 are what the file was opened with. The three undos must
        // therefore go back past the edits in the panel and past the made item itself.
        QCOMPARE(Helm(w, Field::ArmorClass), 3);
        QCOMPARE(Helm(w, Field::ClassCode), 0);
    }

    // A cleared number counts as the field's minimum, not as the value the dialog opened on, whether
    // the user clicks "Make It !" or presses Return in the field.
    void aClearedNumberCountsAsTheMinimum_data() {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("Make It ! clicked") << false;
        QTest::newRow("Return pressed in the field") << true;
    }
    void aClearedNumberCountsAsTheMinimum() {
        QFETCH(bool, byReturn);
        // No window is needed: the dialogs are asked for directly with a null parent, and their
        // return values are checked instead of a record.
        ScriptedPrompts prompts;
        // One script serves both dialogs, since each has its number in SpinEdit1 and its accept
        // button in BitBtn1.
        const auto clearAndAccept = [byReturn](QDialog& d) {
            d.show();
            auto* box = Child<QSpinBox>(d, "SpinEdit1");
            box->setFocus();
            // Ctrl+A and Backspace leave the field empty with the edit still open. The box still
            // remembers its last valid number at this point, and the dialogs must not return that
            // one.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Backspace);
            if (byReturn)
                QTest::keyClick(box, Qt::Key_Return);
            else
                QTest::mouseClick(Child<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
            return d.result();
        };
        prompts.dialogScripts.push_back(clearAndAccept);
        // The gold dialog opens on 400 and must give 1, its minimum. The ear dialog below opens on
        // level 40 and must give 0, so the two minimums differ.
        QCOMPARE(GoldDialog::Ask(prompts, nullptr, 400), std::optional<int>(1));
        prompts.dialogScripts.push_back(clearAndAccept);
        const auto ear = EarDialog::Ask(prompts, nullptr, QStringLiteral("Hero"), 1, 40);
        // Tested before ear->level is read, because a cancelled dialog gives an empty result.
        QVERIFY(ear);
        QCOMPARE(ear->level, 0);
    }

    void beltFillersFillTheBeltAndShowItWhenABeltSlotIsCurrent_data() {
        QTest::addColumn<int>("row");
        // The same menuName labels the test row and, in the test, finds the menu entry. data() is
        // passed on as a plain C string both times, so the name must end in a zero byte.
        for (int r = 0; r < 8; ++r) QTest::newRow(kBeltFillers[r].menuName.data()) << r;
    }
    void beltFillersFillTheBeltAndShowItWhenABeltSlotIsCurrent() {
        QFETCH(int, row);
        const BeltFillerRow& filler = kBeltFillers[row];
        Session s;
        CharacterImage image;
        NameRecord(image, BodySlotOffset(BodySlot::Helm), "Great Helm");
        MainWindow& w = s.Open({s.WriteCharacter("a.CHA", image)});
        // Typed while the helm is current and not stored yet. Filling the belt must store this
        // edit first and must leave the helm in the panel, as the current slot is not a belt slot.
        s.Panel().OriginalItemName()->setText(QStringLiteral("typed on the helm"));
        Trigger(w, filler.menuName.data());
        QCOMPARE(
            s.Panel().OriginalItemName()->text(), QStringLiteral("typed on the helm")
        ); // helm stored, still shown
        QCOMPARE(
            PanelNameText(NameBytes(w.Image().Record(BodySlotOffset(BodySlot::Helm)), Field::OriginalItemName)
            ),
            std::string("typed on the helm")
        );
        std::set<std::int64_t> seeds;
        const ItemBytes expected = BeltFillerRecord(filler);
        for (int n = 1; n <= kBeltSlots; ++n) {
            const auto r = w.Image().Record(BeltOffset(n));
            // The first four bytes are skipped because they hold the seed, which differs from slot
            // to slot. Everything after them must equal the filler's record byte for byte.
            QVERIFY(std::equal(r.begin() + 4, r.end(), expected.begin() + 4));
            const std::int64_t seed = ReadField(r, Field::ItemGeneratorSeed);
            QVERIFY(seed >= 0 && seed <= 2147483646);
            seeds.insert(seed);
        }
        // A set drops duplicates, so a size of 8 means that each belt slot got a seed of its own.
        QCOMPARE(seeds.size(), std::size_t{8});

        // Now a belt slot is current before the fill. This time the panel shows one of the records
        // being replaced, so it has to be reloaded; the checks below compare it with slot 5.
        Trigger(w, "Cinturon5");
        Trigger(w, filler.menuName.data());
        QCOMPARE(
            s.Panel().FinalItemName()->text(),
            QString::fromLatin1(filler.itemName.data(), filler.itemName.size())
        );
        // This box shows the lowest byte of the seed: a seed of 0x12345678 would appear as 0x78,
        // which is 120. The seed is read from the image after the second fill, so an old value
        // left in the box would most likely differ.
        QCOMPARE(
            s.Box("UniqueItemCode4")->Value(),
            ReadField(w.Image().Record(BeltOffset(5)), Field::ItemGeneratorSeed) & 0xFF
        );
    }

    void upgradeChangesThePanelOnly_data() {
        QTest::addColumn<int>("classCode");
        // special1 becomes the upper byte of the control code. In these rows 0 and 1 lead to the
        // hopeful message and 2 to the doubtful one. An item that can't be upgraded gets the
        // refusal instead.
        QTest::addColumn<int>("special1");
        QTest::addColumn<int>("upgraded");
        QTest::addColumn<QString>("message");
        const QString probably =
            "Probably works :). Until you re-enter a game,\ryou don't know if the upgrade works. Good Luck!";
        const QString perhaps = "Perhaps don't works :(. Until you re-enter a game,\ryou don't know if the "
                                "upgrade works. Good Luck!";
        QTest::newRow("short sword") << 1 << 0 << 122 << probably;
        QTest::newRow("long sword") << 120 << 1 << 122 << probably;
        QTest::newRow("bastard sword") << 122 << 2 << 124 << perhaps;
        QTest::newRow("club") << 135 << 0 << 133 << probably;
        QTest::newRow("flail") << 136 << 0 << 133 << probably;
        // Class code 70 has nothing higher to go to and stays 70, yet it is answered like an
        // upgrade. The ring and the gold also keep their codes but are refused.
        QTest::newRow("full plate stays") << 70 << 2 << 70 << perhaps;
        QTest::newRow("ring") << 151 << 0 << 151 << "Only weapons and armor can be upgraded.";
        QTest::newRow("gold") << 0 << 0 << 0 << "Only weapons and armor can be upgraded.";
    }
    void upgradeChangesThePanelOnly() {
        QFETCH(int, classCode);
        QFETCH(int, special1);
        QFETCH(int, upgraded);
        QFETCH(QString, message);
        // The panel's button and the menu entry must do the same. Each pass opens a new Session,
        // so the second starts from the file's class code and not from the upgraded one.
        for (const char* via : {"button", "menu"}) {
            Session s;
            CharacterImage image = ItemOnHelm(Field::ClassCode, classCode);
            // Shifted into the second byte: special1 2 gives 2 * 256 = 512, with the low byte left
            // at 0.
            image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::ControlCode, special1 << 8);
            MainWindow& w = s.Open({s.WriteCharacter("a.CHA", image)});
            if (QString(via) == "button")
                s.Panel().findChild<QPushButton*>(QStringLiteral("ToTheTop"))->click();
            else
                Trigger(w, "MaximizeItem1");
            QCOMPARE(s.prompts.LastText(), message);
            QCOMPARE(s.Box("Transfer2")->Value(), upgraded);
            QCOMPARE(Helm(w, Field::ClassCode), classCode); // the record waits for the next store
            // Going to another slot stores the panel into the record being left, and only then
            // does the helm in the image carry the upgraded code.
            Trigger(w, "Espada");
            QCOMPARE(Helm(w, Field::ClassCode), upgraded);
        }
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included because a
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(MakersTest)
#include "makers_test.moc"
