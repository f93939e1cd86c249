// The character view: what it shows of the image, choosing a slot in it, and keeping in step.
#include "gui_fixture.h"

#include "model/item_summary.h"
#include "model/slot_names.h"
#include "ui/character_view.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>

using namespace qm;
using namespace qm::test;

namespace {

CharacterImage Hero() {
    CharacterImage image;
    NameRecord(image, BodySlotOffset(BodySlot::Helm), "Great Helm");
    image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::ArmorClass, 15);
    image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::Identified, 1);
    NameRecord(image, InventoryOffset(1), "Long Sword");
    NameRecord(image, InventoryOffset(2), "Potion");
    NameRecord(image, InventoryOffset(3), "Ghost Axe");
    NameRecord(image, BeltOffset(3), "Belt Potion");
    image.SetInventoryCount(2);
    image.SetGridCell(31, 1); // the sword stands on the bottom-left cell, three cells tall
    image.SetGridCell(21, 255);
    image.SetGridCell(11, 255);
    image.SetGridCell(5, 2);
    return image;
}

SlotRef Slot(const char* name) {
    return *FindSlot(name);
}

struct ViewSession : Session {
    CharacterView& OpenWithView() {
        Open({WriteCharacter("hero.CHA", Hero())});
        window->show();
        Trigger(*window, "CharacterView");
        return *window->CharacterViewWindow();
    }
    void ClickSlot(CharacterView& view, const char* slot) {
        const QRect r = view.SlotRect(Slot(slot));
        QVERIFY2(!r.isEmpty(), slot);
        QTest::mouseClick(
            view.childAt(r.center()), Qt::LeftButton, {}, view.childAt(r.center())->mapFrom(&view, r.center())
        );
    }
};

} // namespace

class CharacterViewTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings(QStringLiteral("Quillmarrow"), QStringLiteral("Quillmarrow")).clear(); }

    void itShowsTheCharacterAsTheGridPlacesIt() {
        ViewSession s;
        CharacterView& view = s.OpenWithView();
        QVERIFY(view.isVisible());
        QCOMPARE(view.ShownName(Slot("helm")), QStringLiteral("Great Helm"));
        QCOMPARE(view.ShownName(Slot("belt3")), QStringLiteral("Belt Potion"));
        // The sword covers its corner cell and the two above it; the potion one cell.
        const QRect sword = view.SlotRect(Slot("inv1")), potion = view.SlotRect(Slot("inv2"));
        QCOMPARE(sword.height(), 3 * sword.width());
        QCOMPARE(potion.size(), QSize(sword.width(), sword.width()));
        QVERIFY(
            potion.bottom() < sword.top() && potion.left() > sword.left()
        ); // the row above, further right
        // The ghost stands in no cell: it is a line below the belt.
        QVERIFY(view.SlotRect(Slot("inv3")).top() > view.SlotRect(Slot("belt3")).bottom());
        QCOMPARE(view.Outlined(), std::optional(Slot("helm")));
        QVERIFY(view.Summary()->toPlainText().startsWith(QStringLiteral("Great Helm\nArmor: 15")));
    }

    void clickingASlotSelectsItThroughTheWindowWritingTheOldOneBack() {
        ViewSession s;
        CharacterView& view = s.OpenWithView();
        s.Panel().FinalItemName()->setText(QStringLiteral("Edited Helm"));
        s.ClickSlot(view, "inv1");
        QCOMPARE(s.window->CurrentItem(), InventoryOffset(1));
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Long Sword"));
        QCOMPARE(view.ShownName(Slot("helm")), QStringLiteral("Edited Helm")); // written back, drawn anew
        QCOMPARE(view.Outlined(), std::optional(Slot("inv1")));
        s.ClickSlot(view, "belt3");
        QCOMPARE(s.window->CurrentItem(), BeltOffset(3));
        s.ClickSlot(view, "inv3");
        QCOMPARE(s.window->CurrentItem(), InventoryOffset(3));
    }

    void theKeyboardMovesTheOutlineAndReturnSelects() {
        ViewSession s;
        CharacterView& view = s.OpenWithView();
        QWidget* canvas = view.findChild<QWidget*>(QStringLiteral("CharacterCanvas"));
        canvas->setFocus();
        // Reading order: helm, amulet, weapon, armour, shield, the rings, then the grid.
        for (int i = 0; i < 7; ++i) QTest::keyClick(canvas, Qt::Key_Right);
        QCOMPARE(view.Outlined(), std::optional(Slot("inv2"))); // the top row of the grid comes first
        QTest::keyClick(canvas, Qt::Key_Down);
        QCOMPARE(view.Outlined(), std::optional(Slot("inv1")));
        QCOMPARE(s.window->CurrentItem(), BodySlotOffset(BodySlot::Helm)); // only moved
        QTest::keyClick(canvas, Qt::Key_Return);
        QCOMPARE(s.window->CurrentItem(), InventoryOffset(1));
    }

    void theViewKeepsInStepWithTheImage() {
        ViewSession s;
        CharacterView& view = s.OpenWithView();
        // Paste.
        Trigger(*s.window, "CopyItem");
        Trigger(*s.window, "Cinturon3");
        Trigger(*s.window, "PasteItem");
        QCOMPARE(view.ShownName(Slot("belt3")), QStringLiteral("Great Helm"));
        // The outline follows Page Down.
        QTest::keyClick(s.Panel().FinalItemName(), Qt::Key_PageDown);
        QCOMPARE(view.Outlined(), std::optional(Slot("belt4")));
        // A load.
        CharacterImage other;
        NameRecord(other, BeltOffset(3), "Another Potion");
        s.prompts.fileAnswers.push_back(s.WriteCharacter("other.CHA", other));
        s.prompts.questionAnswers.push_back(QMessageBox::Discard); // the pasted helm
        Trigger(*s.window, "Cargar");
        QCOMPARE(view.ShownName(Slot("belt3")), QStringLiteral("Another Potion"));
        QCOMPARE(view.ShownName(Slot("helm")), QString());
        // The summary follows the panel as the user types.
        Trigger(*s.window, "Casco");
        s.Box("ArmorClass")->setText(QStringLiteral("33"));
        s.Panel().FinalItemName()->setText(QStringLiteral("Typed Helm"));
        QTRY_VERIFY(
            view.Summary()->toPlainText().startsWith(QStringLiteral("Typed Helm\nNot identified\nArmor: 33"))
        );
    }

    // The summary describes the record as stored, as the command line does, with the user's edits:
    // a value beyond the panel's bounds is shown as it is and marked, not as the panel shows it.
    void theSummaryDescribesTheStoredRecordWithTheUsersEdits() {
        ViewSession s;
        CharacterImage image = Hero();
        image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::PlusStrength, 300);
        s.Open({s.WriteCharacter("hero.CHA", image)});
        s.window->show();
        Trigger(*s.window, "CharacterView");
        CharacterView& view = *s.window->CharacterViewWindow();
        QCOMPARE(s.Box("PlusStrength")->text(), QStringLiteral("255")); // the panel keeps its bounds
        QTRY_VERIFY(view.Summary()->toPlainText().contains("+300 to strength (outside the editor's -255..255)"
        ));
        const QString expected = [&] {
            QStringList lines;
            for (const std::string& l : ItemSummary(image.Record(BodySlotOffset(BodySlot::Helm))))
                lines << QString::fromStdString(l);
            return lines.join('\n');
        }();
        QCOMPARE(view.Summary()->toPlainText(), expected);
        // An edit shows at once.
        s.Box("PlusStrength")->setText(QStringLiteral("12"));
        QTRY_VERIFY(
            view.Summary()->toPlainText().contains("+12 to strength\n") ||
            view.Summary()->toPlainText().endsWith("+12 to strength")
        );
    }

    void openAndPlaceAreRemembered() {
        QSettings settings(QStringLiteral("Quillmarrow"), QStringLiteral("Quillmarrow"));
        QPoint place;
        {
            ViewSession s;
            CharacterView& view = s.OpenWithView();
            const QVariant before = settings.value(QStringLiteral("characterView/geometry"));
            // Moving the view writes nothing; it is written once, as the program ends.
            for (int i = 0; i < 100; ++i) {
                view.move(view.pos() + QPoint(1, 0));
                QApplication::processEvents();
            }
            QCOMPARE(settings.value(QStringLiteral("characterView/geometry")), before);
            view.move(QPoint(123, 145));
            place = view.pos();
        }
        ViewSession again;
        again.Open({again.WriteCharacter("hero.CHA", Hero())});
        again.window->show();
        QVERIFY(again.window->CharacterViewWindow() && again.window->CharacterViewWindow()->isVisible());
        QCOMPARE(again.window->CharacterViewWindow()->pos(), place);
        again.window->CharacterViewWindow()->close();
        ViewSession closed;
        closed.Open({closed.WriteCharacter("hero.CHA", Hero())});
        closed.window->show();
        QVERIFY(!closed.window->CharacterViewWindow());
    }
};

QTEST_MAIN(CharacterViewTest)
#include "character_view_test.moc"
