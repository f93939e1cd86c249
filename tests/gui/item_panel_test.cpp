// The item editor panel on its own: the write-back property over random records, the conversions
// as a user types them, the code lists and the panel's buttons.
#include "gui_fixture.h"

#include "items/game_items.h"
#include "items/item_check.h"
#include "model/panel_fields.h"
#include "model/slot_names.h"
#include "support/made_items.h"
#include "words/message_words.h"
#include "model/value_tables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

using namespace qm;
using namespace qm::test;

namespace {

// What the write-back may make of a record that went through the panel untouched.
ItemBytes ExpectedAfterRoundTrip(const ItemBytes& original) {
    // Predicts byte for byte what showing and storing does to an untouched record. The result
    // starts as a copy of the original, so whatever the steps below leave alone must come back
    // unchanged.
    ItemBytes out = original;
    ItemView item(out);
    // Gathers the stored bits per record field, because several boxes can feed one field: the seed
    // is spread over UniqueItemCode1 to UniqueItemCode4 and the class code over Transfer1 and
    // Transfer2.
    std::array<std::uint32_t, kFieldCount> bits{};
    for (const BoundedFieldDesc& d : kBoundedFields) {
        // Shown as stored (as far as 32 bits hold it), outside the bounds or not.
        const std::int64_t value = ShownValue(d.conversion, ReadField(original, d.field));
        // Equal bounds stand for a box that takes any number. With real bounds a value outside
        // them is still shown as stored, so it is limited only to what 32 bits hold, not to min
        // and max.
        const std::int32_t shown =
            d.min == d.max ? ClampToBounds(value, d.min, d.max)
                           : static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
        // Each box adds its own part of the field. A plain assignment would keep just the last
        // box's bits and lose, say, three of the four parts of the seed.
        bits[static_cast<std::size_t>(d.field)] |= StoredBits(d.conversion, shown);
    }
    // Writing waits for a second pass so that every part has been collected. A field with several
    // boxes is then set more than once, each time to the same complete value.
    for (const BoundedFieldDesc& d : kBoundedFields)
        item.Set(d.field, static_cast<std::int32_t>(bits[static_cast<std::size_t>(d.field)]));
    // The flag comes back as 0 or 1, so a stored 200 turns into 1.
    item.Set(Field::Identified, ReadField(original, Field::Identified) != 0);
    // Formats 0, 1 and 2 survive; anything higher comes back as 2, the last choice the panel
    // offers.
    item.Set(Field::Format, std::min<std::int64_t>(ReadField(original, Field::Format), 2));
    for (Field f : {Field::FinalItemName, Field::OriginalItemName}) {
        // The text is taken from the original as the panel would show it, then stored through the
        // same helper, so bytes that the shown text doesn't carry aren't expected back. The cast
        // only lets ItemView wrap a const record; nothing is written through it.
        const std::string shown = PanelNameText(ItemView(const_cast<ItemBytes&>(original)).Name(f));
        StoreItemName(item.Name(f), shown);
    }
    // This has to follow the writes above, since it decides on the values as they will be stored.
    // With placement 1, spell 18 and a magical code of 0, the code becomes 23.
    if (NeedsStaffCode(item.Get(Field::Placement), item.Get(Field::Spell), item.Get(Field::MagicalItem)))
        item.Set(Field::MagicalItem, kStaffMagicalCode);
    // The write-back marks every item usable, whatever the record held and whatever the check box
    // says.
    item.Set(Field::Usable, 1);
    return out;
}

// An item panel without a main window, plus one zeroed record that is separate from it. Show fills
// the panel from the record and Store writes the panel back, so edits in the boxes don't reach the
// record until Store runs. The prompts are declared before the panel because the panel is built
// with a reference to them and must be destroyed first.
struct PanelOnly {
    ScriptedPrompts prompts;
    ItemPanel panel{prompts};
    ItemBytes record{};

    // Looks a box up by its object name and gives null when the panel has no number box of that
    // name.
    BoundedNumberEdit* Box(const char* name) {
        return panel.findChild<BoundedNumberEdit*>(QString::fromLatin1(name));
    }
    void Show(int invEntry = 0) { panel.ItemToPanel(record, invEntry); }
    void Store() { panel.PanelToItem(record); }
    // Get and Set work on the record's bytes directly and leave the panel alone: call Show after
    // Set to see the value, and Store before Get to read an edit.
    std::int64_t Get(Field f) { return ReadField(record, f); }
    void Set(Field f, std::int64_t v) { WriteField(record, f, v); }
};

// Tabs into the box, which selects its text, and types over it.
void TypeInto(QLineEdit* box, const QString& text) {
    // Focus is given with the Tab reason because that is what makes the box select its text; the
    // keys then replace the old value instead of adding to it. The window must already be active.
    // A failed check here returns from this helper only, and the calling test goes on.
    box->setFocus(Qt::TabFocusReason);
    QVERIFY(box->hasFocus());
    QCOMPARE(box->selectedText(), box->text());
    QTest::keyClicks(box, text);
}

constexpr int kGreatHelmCode = 53, kRingCode = 151;

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for the slot it is named after. The panel tests each build a fresh PanelOnly, so no state
// passes from one to the next.
class ItemPanelTest : public QObject {
    Q_OBJECT
private slots:
    // Findings name a field by the label the panel shows beside it.
    void fieldsAreNamedByThePanelsLabels() {
        // Two boxes that share one label are told apart by "(maximum)" on the upper one. A field
        // that has no label falls back to its own name. The expected texts use the panel's own
        // spelling.
        const std::pair<const char*, const char*> cases[] = {
            {"ArmorClass", "Armor Class"},
            {"MaxDurability", "Durability (maximum)"},
            {"CurrentDurability", "Durability"},
            {"ControlCode", "Control Code"},
            {"ClassCode", "Class Code"},
            {"FinalItemName", "Final Item Name"},
            {"ReqStrength", "Req. Strength"},
            {"MinLightningDamage", "Ligtng"},
            {"MaxLightningDamage", "Ligtng (maximum)"},
            {"MaxCharges", "Charges (maximum)"},
            {"ExtraAbilities", "ExtraAbilities"}, // shown without a label
        };
        for (const auto& [field, label] : cases)
            QCOMPARE(Worded(PanelLabelOfField(field)), QString::fromLatin1(label));
    }

    // A finding names every field by the panel's labels, the one it is about and any it is
    // measured against; a misplaced item says what is wrong.
    void findingsSpeakThePanelsWords() {
        ItemBytes helm = MadeBase(kGreatHelmCode);
        // One more than the maximum is the smallest excess that breaks the rule.
        WriteField(helm, Field::CurrentDurability, 61);
        WriteField(helm, Field::MaxDurability, 60);
        QStringList lines;
        // The check may report other things about this helm, so only findings on the current
        // durability are kept. Comparing with a list of one line also proves that it is reported
        // once.
        for (const Finding& f : CheckItem(helm))
            if (f.field == "CurrentDurability") lines << Worded(FindingMessage(f, PanelLabelOfField(f.field), false));
        QCOMPARE(lines, QStringList{QStringLiteral("Durability 61: the game allows at most Durability (maximum) 60")});

        CharacterImage image;
        const SlotRef helmSlot = *FindSlot("helm");
        ItemBytes ring = MadeBase(kRingCode);
        // The ring's bytes are copied straight into the helm slot, which puts it where a ring
        // doesn't belong.
        std::copy(ring.begin(), ring.end(), image.Record(helmSlot.offset).begin());
        const std::vector<Finding> placement = CheckPlacement(image, helmSlot, image.Record(helmSlot.offset));
        // The count is checked before placement[0] is read; a failed QCOMPARE leaves the test, so
        // an empty list is never indexed.
        QCOMPARE(placement.size(), std::size_t{1});
        QCOMPARE(
            Worded(FindingMessage(placement[0], PanelLabelOfField(placement[0].field))),
            QStringLiteral("Class Code 151: Helm does not hold a Ring; it goes in: Left Ring, Right Ring, the inventory")
        );
    }

    void aRoundTripChangesOnlyWhatTheWriteBackMayChange() {
        PanelOnly p;
        // The fixed seed gives the same 400 records on each run, so the record number in a failure
        // message is enough to find the case again.
        std::mt19937 gen(2024);
        for (int n = 0; n < 400; ++n) {
            // Fully random bytes put many fields outside their bounds and lists, which is where a
            // round trip is most likely to change something.
            for (auto& b : p.record) b = static_cast<std::uint8_t>(gen());
            if (n % 2) {
                // Names of text bytes only, so that whole names (all of 32..255) make the trip.
                for (std::size_t i = 61; i < 189; ++i)
                    p.record[i] = static_cast<std::uint8_t>(32 + gen() % 224);
                // The zero falls somewhere in the first 64 of these bytes and ends that text at a
                // random length. The other 64 get no zero at all, so text that fills its space is
                // tried too.
                p.record[61 + gen() % 64] = 0;
            }
            // Left to chance, this byte would be 0, 1 or 2 in only about 3 of 256 records, too few
            // to exercise the staff rule.
            if (n % 3 == 0)
                p.record[189] = static_cast<std::uint8_t>(gen() % 3); // weapons, for the staff rule
            // The copy is needed because Store overwrites p.record, and the expectation must come
            // from the bytes as they were before. One panel serves all the records, so anything
            // left over from the previous one would show up as a difference.
            const ItemBytes original = p.record;
            p.Show();
            p.Store();
            const ItemBytes expected = ExpectedAfterRoundTrip(original);
            // Only bytes that belong to a listed field are compared, one at a time, so that a
            // failure can name the field and the exact byte.
            for (const FieldDesc& f : kItemFields)
                for (std::size_t i = f.offset; i < f.offset + f.size; ++i)
                    if (p.record[i] != expected[i])
                        QFAIL(qPrintable(QStringLiteral("record %1: %2 byte %3 is %4, expected %5")
                                             .arg(n)
                                             .arg(QString::fromLatin1(f.name.data(), f.name.size()))
                                             .arg(i)
                                             .arg(p.record[i])
                                             .arg(expected[i])));
        }
    }

    void everyNameByteFrom32To255Survives() {
        PanelOnly p;
        // Steps through the range in runs of at most 63 characters: 32..94, 95..157, 158..220 and
        // the shorter 221..255.
        for (int start = 32; start < 256; start += 63) {
            std::string name;
            for (int b = start; b < std::min(256, start + 63); ++b) name.push_back(static_cast<char>(b));
            StoreItemName(ItemView(p.record).Name(Field::FinalItemName), name);
            p.Show();
            p.Store();
            QCOMPARE(PanelNameText(ItemView(p.record).Name(Field::FinalItemName)), name);
        }
    }

    // Each row gives the value put in the record, the text the box must show for it, what the user
    // types, and the value the record must hold afterwards. An empty typed text means the box
    // isn't touched. The field travels as an int and is cast back in the test.
    void conversionsAsTheUserTypesThem_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("field");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("storedBack");
        const auto row = [](const char* title, const char* box, Field f, qint64 stored, const char* shown,
                            const char* typed, qint64 back) {
            QTest::newRow(title) << box << int(f) << stored << shown << typed << back;
        };
        // The box shows ten times the stored value, and storing divides by ten and drops the
        // remainder towards zero: 35 and 39 both give 3, and -15 gives -1 rather than -2.
        row("light radius 3 shows 30, 35 stores 3", "LightRadius", Field::LightRadius, 3, "30", "35", 3);
        row("light radius 39 stores 3", "LightRadius", Field::LightRadius, 3, "30", "39", 3);
        row("light radius -15 stores -1", "LightRadius", Field::LightRadius, 0, "0", "-15", -1);
        // Mana and life are stored in 64ths. 100 / 64 shows as 1, and typing 1 stores exactly 64,
        // so the odd 36 is lost. Negative values also cut towards zero: -100 shows as -1.
        row("mana 100 shows 1, stores 64", "AddToMana", Field::AddToMana, 100, "1", "1", 64);
        row("mana -100 shows -1, stores -64", "AddToMana", Field::AddToMana, -100, "-1", "-1", -64);
        row("life takes any number", "AddToHP", Field::AddToHP, 0, "0", "123456", 123456 * 64);
        // Only the low byte is kept: 300 - 256 = 44.
        row("prefix 300 is stored as 44", "Prefix", Field::Prefix, 1, "1", "300", 44);
        // A stored value outside the box's bounds shows as it is, marked, and stays as it is
        // until the user changes it.
        row("unique window 150 shows as stored", "Desconocido1", Field::UniqueItemWindow, 150, "150", "89", 89);
        row("durability 70000 shows and stays as stored", "MaxDurability", Field::MaxDurability, 70000, "70000",
            "", 70000);
        // The text may read 300 while the box has the focus; it becomes 255 when the focus moves
        // on.
        row("requirement 300 clamps on leaving", "ReqStrength", Field::ReqStrength, 20, "20", "300", 255);
    }
    void conversionsAsTheUserTypesThem() {
        QFETCH(QString, box);
        QFETCH(int, field);
        QFETCH(qint64, stored);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(qint64, storedBack);
        PanelOnly p;
        p.panel.show();
        // Focus and key presses only work as a user's would once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&p.panel));
        p.Set(Field(field), stored);
        p.Show();
        BoundedNumberEdit* edit = p.Box(box.toLatin1().constData());
        QCOMPARE(edit->text(), shown);
        std::int32_t value = 0;
        // The number is read from the expected text, not from the box, so the check of the bold
        // mark doesn't rely on the box's own reading.
        QVERIFY(ParseInt32(shown, value));
        const bool bounded = edit->MinValue() != edit->MaxValue(); // equal bounds take any number
        QCOMPARE(edit->font().bold(), bounded && (value < edit->MinValue() || value > edit->MaxValue()));
        if (!typed.isEmpty()) TypeInto(edit, typed);
        // Leaving the box is what clamps its text. Without this step the requirement row would be
        // stored while the box still reads 300.
        p.panel.FinalItemName()->setFocus(Qt::TabFocusReason); // leave the field
        p.Store();
        QCOMPARE(p.Get(Field(field)), storedBack);
        p.Show();
        if (!typed.isEmpty()) QVERIFY(!edit->font().bold()); // within the bounds now: no mark
        // After the second Show the box gives the byte that was really stored, not the 300 that
        // was typed.
        if (box == "Prefix") QCOMPARE(edit->text(), QStringLiteral("44"));
    }

    void theStaffRuleUsableFlagAndUnknownGraphic() {
        PanelOnly p;
        // A placement of 1 with a spell and no magical code meets the staff rule, so Store must
        // fill in 23.
        p.Set(Field::Placement, 1);
        p.Set(Field::Spell, 18); // Nova
        // No list entry stands for graphic 200, so the list falls back to its first entry. Storing
        // while that entry is selected must keep the 200.
        p.Set(Field::Graphic, 200);
        p.Show();
        p.panel.Usable()->setChecked(false);
        QCOMPARE(p.panel.Graphic()->currentIndex(), 0);
        QCOMPARE(p.panel.Graphic()->currentText(), QStringLiteral("UNKNOWN"));
        p.Store();
        QCOMPARE(p.Get(Field::MagicalItem), 23);
        QCOMPARE(p.Get(Field::Usable), 1);
        QCOMPARE(p.Get(Field::Graphic), 200);

        // The first half left 23 in the record. Without this reset the ring would hold a staff
        // code already, and the check below could not tell whether the rule had fired.
        p.Set(Field::MagicalItem, 0);
        p.Set(Field::Placement, 5); // a ring keeps its code
        p.Show();
        p.Store();
        QCOMPARE(p.Get(Field::MagicalItem), 0);
    }

    void valuesOutsideTheirListsShowNoSelectionAndSurvive() {
        PanelOnly p;
        // Each of these values lies outside its list. Where the list can show no selection,
        // storing leaves the record's value alone; the format always has a choice selected, so 5
        // shows as 2 and is stored as 2.
        p.Set(Field::Placement, 9);
        p.Set(Field::ShowStats, 77);
        p.Set(Field::Spell, 37);
        p.Set(Field::Format, 5);
        p.Show();
        QCOMPARE(p.panel.Placement()->currentIndex(), -1);
        QCOMPARE(p.panel.Spell()->currentIndex(), -1);
        QCOMPARE(p.panel.FormatChoice(), 2);
        p.Store();
        QCOMPARE(p.Get(Field::Placement), 9);
        QCOMPARE(p.Get(Field::ShowStats), 77);
        QCOMPARE(p.Get(Field::Spell), 37);
        QCOMPARE(p.Get(Field::Format), 2);
    }

    void pickingASpellMakesAStaff() {
        PanelOnly p;
        p.Show();
        p.panel.show();
        QVERIFY(QTest::qWaitForWindowActive(&p.panel));
        QComboBox* spell = p.panel.Spell();
        spell->setFocus();
        // A real key press takes the same path as a user's pick, which is what fills in the staff
        // code.
        QTest::keyClick(spell, Qt::Key_Down);
        QCOMPARE(spell->currentIndex(), 1);
        QCOMPARE(p.Box("MagicalItem")->text(), QStringLiteral("23"));
        // A code entered by hand after the first pick must survive the next change of spell.
        p.Box("MagicalItem")->SetValue(7);
        QTest::keyClick(spell, Qt::Key_Down);
        QCOMPARE(p.Box("MagicalItem")->text(), QStringLiteral("7"));
    }

    void abilitiesMapBitByBit() {
        PanelOnly p;
        // Entries count from 1 while bits count from 0. Bits 0, 8 and 31 of 0x80000101 are entries
        // 1, 9 and 32; the 8 bits of ItemUseClass follow as entries 33 to 40, so 0x81 ticks 33 and
        // 40.
        p.Set(Field::ExtraAbilities, 0x80000101);
        p.Set(Field::ItemUseClass, 0x81);
        p.Show();
        QVERIFY(p.panel.AbilityChecked(1));
        QVERIFY(p.panel.AbilityChecked(9));
        QVERIFY(p.panel.AbilityChecked(32));
        QVERIFY(!p.panel.AbilityChecked(2));
        QVERIFY(p.panel.AbilityChecked(33));
        QVERIFY(p.panel.AbilityChecked(40));
        // Clearing entry 32 removes bit 31 and leaves 0x101. Ticking entry 34 sets bit 1 of the
        // second field, turning 0x81 into 0x83.
        p.panel.SetAbilityChecked(32, false);
        p.panel.SetAbilityChecked(34, true);
        p.Store();
        QCOMPARE(p.Get(Field::ExtraAbilities), 0x101);
        QCOMPARE(p.Get(Field::ItemUseClass), 0x83);
        QCOMPARE(p.panel.ExtraAbilities()->count(), 40);
    }

    void theBoundedField_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownAfterLeaving");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("beeps");
        QTest::newRow("300 in 0..255 shows 255") << 0 << 255 << "300"
                                                 << "255" << 255 << 0;
        QTest::newRow("-5 in 0..255 shows 0") << 0 << 255 << "-5"
                                              << "0" << 0 << 0;
        QTest::newRow("unbounded keeps 123456") << 0 << 0 << "123456"
                                                << "123456" << 123456 << 0;
        // The minimum of -255 shows that empty text reads as the lower bound and not simply as 0.
        QTest::newRow("cleared text stays empty and reads the minimum") << -255 << 255 << ""
                                                                        << "" << -255 << 0;
        QTest::newRow("a letter is refused with a beep") << 0 << 255 << "1x2"
                                                         << "12" << 12 << 1;
        // The point is accepted as a key, but the text is no whole number. The minimum of 3
        // differs from both 0 and 1, so a reading cut down to 1 would be noticed.
        QTest::newRow("1.5 stays on screen and reads the minimum") << 3 << 255 << "1.5"
                                                                   << "1.5" << 3 << 0;
        // keyClicks sends "\r" as a key like the others; it is refused, which counts one beep, and
        // the 7 stays.
        QTest::newRow("Enter beeps") << 0 << 255 << "7\r"
                                     << "7" << 7 << 1;
        QTest::newRow("a number beyond 32 bits reads the minimum") << 0 << 0 << "99999999999"
                                                                   << "99999999999" << 0 << 0;
    }
    void theBoundedField() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, typed);
        QFETCH(QString, shownAfterLeaving);
        QFETCH(int, value);
        QFETCH(int, beeps);
        // Set before the widgets exist, because a changed default locale doesn't reach objects
        // that already have theirs. It keeps the machine's own number format out of the test.
        QLocale::setDefault(QLocale::c());
        QWidget host;
        auto* edit = new BoundedNumberEdit(&host);
        auto* other = new QLineEdit(&host);
        edit->SetBounds(min, max);
        int beeped = 0;
        connect(edit, &BoundedNumberEdit::KeyRefused, [&] { ++beeped; });
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        other->setFocus();
        // Tab from the other box wraps round to the one under test, which then receives its focus
        // from the keyboard.
        QTest::keyClick(other, Qt::Key_Tab);
        QVERIFY(edit->hasFocus());
        QVERIFY(edit->hasSelectedText()); // entering from the keyboard selects all
        // Everything is selected, so one Backspace empties the box. The row that types nothing
        // depends on this.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        // The focus has to leave before the text is compared, because a number outside the bounds
        // is only corrected then.
        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->text(), shownAfterLeaving);
        QCOMPARE(edit->Value(), value);
        QCOMPARE(beeped, beeps);
    }

    void assigningClampsAndFiresTheChange() {
        BoundedNumberEdit edit;
        edit.SetBounds(0, 255);
        QCOMPARE(edit.text(), QStringLiteral("0"));
        // The spy starts after SetBounds, so the text set up until then isn't counted. A count of
        // 1 shows that 1000 goes in as 255 directly, with no change to 1000 in between.
        QSignalSpy changed(&edit, &QLineEdit::textChanged);
        edit.SetValue(1000);
        QCOMPARE(edit.text(), QStringLiteral("255"));
        QCOMPARE(changed.count(), 1);
        // setText goes round the clamping that SetValue does, and Value then reports the text's
        // number as it stands.
        edit.setText(QStringLiteral("300"));
        QCOMPARE(edit.Value(), 300); // reading never clamps
    }

    // Selecting all belongs to entering from the keyboard. A click has to leave the text
    // unselected, so that the user can place the cursor inside it.
    void aClickDoesNotSelectTheText() {
        QWidget host;
        auto* edit = new BoundedNumberEdit(&host);
        new QLineEdit(&host);
        edit->setText(QStringLiteral("1234"));
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(!edit->hasSelectedText());
    }

    void theCodeListsFollowTheBoxes_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("classCode");
        QTest::addColumn<QString>("unique");
        QTest::addColumn<QString>("transfer");
        // The unique list is chosen by the whole seed and the transfer list by the low byte of the
        // class code. Seed 89 still has a name and 90 has none; code 156 is listed and 157 isn't.
        QTest::newRow("seed 5") << 5u << 0 << "HARLEQUINS CREST"
                                << "  0 Gold";
        QTest::newRow("seed 89") << 89u << 23 << "RING OF ENGAGEMENT"
                                 << " 23 Ear of player (EAR/STABLE)";
        QTest::newRow("seed 90") << 90u << 156 << "Custom"
                                 << "156 CRASH FROM HERE !!!!";
        // The low byte of 256 is 0, yet the entry is Custom: the upper bytes of the seed count.
        QTest::newRow("seed 256") << 256u << 157 << "Custom"
                                  << "UNKNOWN";
        // The seed ends in 5 like the first row but has a high byte, so it is Custom. The class
        // code 0x0107 drops its high byte and is looked up as 7.
        QTest::newRow("class high byte ignored") << 0x01000005u << 0x0107 << "Custom"
                                                 << "  7 The Undead Crown";
    }
    void theCodeListsFollowTheBoxes() {
        QFETCH(quint32, seed);
        QFETCH(int, classCode);
        QFETCH(QString, unique);
        QFETCH(QString, transfer);
        PanelOnly p;
        p.Set(Field::ItemGeneratorSeed, seed);
        p.Set(Field::ClassCode, classCode);
        p.Show();
        QCOMPARE(p.panel.UniqueItem()->currentText(), unique);
        QCOMPARE(p.panel.TransferCode()->currentText(), transfer);
    }

    void pickingAListEntryWritesTheBoxes() {
        PanelOnly p;
        // All four bytes of the seed and both of the class code start out nonzero, so the checks
        // below can see that a pick also clears the upper boxes.
        p.Set(Field::ItemGeneratorSeed, 0x01020304);
        p.Set(Field::ClassCode, 0x0107);
        p.Show();
        QSignalSpy repaint(&p.panel, &ItemPanel::RepaintPicture);
        // Position 0 is no real item, so a code sits one place further down than its number:
        // position 13 writes 12. The selection is set first, then the handler is called, since the
        // handler works from the current entry.
        p.panel.UniqueItem()->setCurrentIndex(13); // CELESTIAL BOW
        p.panel.UniqueItemChange();
        QCOMPARE(
            p.Box("UniqueItemCode1")->text() + p.Box("UniqueItemCode2")->text() +
                p.Box("UniqueItemCode3")->text() + "," + p.Box("UniqueItemCode4")->text(),
            QStringLiteral("000,12")
        );
        QCOMPARE(repaint.count(), 1);
        p.panel.TransferCode()->setCurrentIndex(51); // 50 Helm
        p.panel.TransferCodeChange();
        QCOMPARE(p.Box("Transfer1")->text(), QStringLiteral("0"));
        QCOMPARE(p.Box("Transfer2")->text(), QStringLiteral("50"));
        // Choosing a picture while a unique item shows leaves the seed alone and repaints.
        p.panel.Graphic()->setCurrentIndex(5);
        // The unique list still stands at position 13, so the seed box must keep its 12.
        p.panel.UniqueItemChange();
        QCOMPARE(p.Box("UniqueItemCode4")->text(), QStringLiteral("12"));
        QCOMPARE(repaint.count(), 2);
        // Position 0 never writes a code.
        p.panel.UniqueItem()->setCurrentIndex(0);
        p.panel.UniqueItemChange();
        p.panel.TransferCode()->setCurrentIndex(0);
        p.panel.TransferCodeChange();
        p.Store();
        // Had position 0 written anything, the 12 and the 50 from the earlier picks would be gone.
        QCOMPARE(p.Get(Field::ItemGeneratorSeed), 12);
        QCOMPARE(p.Get(Field::ClassCode), 50);
    }

    void comboMakesAUniqueCombinationItem_data() {
        QTest::addColumn<QList<int>>("seedBoxes");
        QTest::addColumn<int>("classLow");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("unique");
        // Code 120 has no name in the unique list while class 5 is known, so one message appears.
        // The three upper boxes are filled to show that the button clears them.
        QTest::newRow("unknown unique code")
            << QList<int>{18, 52, 86, 120} << 5
            << QStringList{"Unique Item Code UNKNOWN.\rUse at your own risk."} << "Custom";
        // The leading 1 would make the seed unknown by itself; once it is cleared, 3 is left and
        // is found in the list.
        QTest::newRow("optic amulet") << QList<int>{1, 0, 0, 3} << 10 << QStringList{} << "OPTIC AMULET";
        // Neither 95 nor 200 is listed, and the two messages must come in this order.
        QTest::newRow("unknown class code too"
        ) << QList<int>{0, 0, 0, 95}
          << 200
          << QStringList{"Unique Item Code UNKNOWN.\rUse at your own risk.", "Transfer Code UNKNOWN.\rUse at your own risk."}
          << "Custom";
    }
    void comboMakesAUniqueCombinationItem() {
        QFETCH(QList<int>, seedBoxes);
        QFETCH(int, classLow);
        QFETCH(QStringList, messages);
        QFETCH(QString, unique);
        PanelOnly p;
        p.Set(Field::ClassCode, classLow);
        p.Show();
        const char* boxes[] = {"UniqueItemCode1", "UniqueItemCode2", "UniqueItemCode3", "UniqueItemCode4"};
        // The boxes are filled after Show, so the record's seed is still 0 when the button is
        // pressed.
        for (int i = 0; i < 4; ++i) p.Box(boxes[i])->SetValue(seedBoxes[i]);
        p.panel.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        QStringList shown;
        for (const auto& m : p.prompts.messages) shown << m.text;
        QCOMPARE(shown, messages);
        QCOMPARE(p.panel.UniqueItem()->currentText(), unique);
        QCOMPARE(p.Get(Field::ItemGeneratorSeed), 0); // the record waits for the write-back
        p.Store();
        // Only the last box remains in the seed: {18, 52, 86, 120} is stored as 120. The
        // combination also sets the control code to 1 and the format to 2.
        QCOMPARE(p.Get(Field::ItemGeneratorSeed), seedBoxes[3]);
        QCOMPARE(p.Get(Field::ControlCode), 1);
        QCOMPARE(p.Get(Field::Format), 2);
    }

    void indestructibleSetsTwoHundredFiftyFiveAndFocusesMaxDurability() {
        PanelOnly p;
        p.Show();
        // A focus widget exists only in an active window, so the panel must be on screen before
        // the button is pressed.
        p.panel.show();
        QVERIFY(QTest::qWaitForWindowActive(&p.panel));
        p.panel.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
        for (const char* name : {"CurrentDurability", "MaxDurability", "CurrentCharges", "MaxCharges"})
            QCOMPARE(p.Box(name)->text(), QStringLiteral("255"));
        QCOMPARE(QApplication::focusWidget(), p.Box("MaxDurability"));
        QCOMPARE(p.Box("MaxDurability")->selectedText(), QStringLiteral("255")); // ready to be typed over
    }

    // Each list is as large as a stock list sized by its contents length: the Graphic list holds
    // 34 characters, the Spell list 16.
    void listsTakeTheSizeOfTheirContentsLength_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("chars");
        QTest::newRow("Graphic") << "Graphic" << 34;
        QTest::newRow("Spell") << "Spell" << 16;
    }
    void listsTakeTheSizeOfTheirContentsLength() {
        QFETCH(QString, name);
        QFETCH(int, chars);
        PanelOnly p;
        const QComboBox* list = p.panel.findChild<QComboBox*>(name);
        QVERIFY(list);
        // The stock list has no entries; its size comes from the character count and the room for
        // an icon. Equal hints therefore show that the panel's list doesn't grow with its own
        // entries, whatever the font or style.
        QComboBox stock;
        stock.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        stock.setMinimumContentsLength(chars);
        QCOMPARE(list->sizeHint(), stock.sizeHint());
        QCOMPARE(list->minimumSizeHint(), stock.minimumSizeHint());
    }

    // A drop-down opens wide enough for its longest entry.
    void listsOpenAsWideAsTheirEntries() {
        PanelOnly p;
        p.panel.show();
        for (QComboBox* list :
             {p.panel.Placement(), p.panel.ShowStats(), p.panel.Spell(), p.panel.Graphic(),
              p.panel.UniqueItem(), p.panel.TransferCode()}) {
            // The entries are measured in pixels with the font the drop-down draws them in, since
            // the entry with the most characters need not be the widest.
            const QFontMetrics metrics(list->view()->font());
            int widest = 0;
            for (int i = 0; i < list->count(); ++i)
                widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
            list->showPopup();
            // Measured while the list is open, and on the viewport, which leaves out the frame and
            // any scroll bar, so this is the width the text really gets.
            QVERIFY2(list->view()->viewport()->width() >= widest, qPrintable(list->objectName()));
            list->hidePopup();
        }
    }

    void inventoryPositionShowsTheGridCell() {
        PanelOnly p;
        // Entry 12 fits a grid of ten cells to a row counted from 1: 12 = 10 + 2, the second
        // object of the second row.
        p.Show(12);
        QCOMPARE(p.panel.InvPosition()->currentText(), QStringLiteral("Row 2, Object   2"));
        // The position is only displayed; the user can't choose another one here.
        QVERIFY(!p.panel.InvPosition()->isEnabled());
        p.Show(kOldGhostEntry);
        QCOMPARE(p.panel.InvPosition()->currentText(), QStringLiteral("OLD GHOST item"));
        p.Show(kNotInInventoryEntry);
        QCOMPARE(p.panel.InvPosition()->currentText(), QStringLiteral("Not in Inventory"));
    }
};

// Supplies main with a QApplication, which the widgets need. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file and not in a header.
QTEST_MAIN(ItemPanelTest)
#include "item_panel_test.moc"
