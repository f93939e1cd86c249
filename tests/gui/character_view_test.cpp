// The character view: what it shows of the image, choosing a slot in it, and keeping in step.
#include "gui_fixture.h"

#include "editor/text_codec.h"
#include "gamedata/cel_pictures.h"
#include "gamedata/game_archive.h"
#include "items/game_items.h"
#include "items/item_description.h"
#include "model/slot_names.h"
#include "support/game_data_builder.h"
#include "ui/character_view.h"
#include "words/message_words.h"

#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QToolTip>
#include <QUrl>

#include <cmath>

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

// The contrast the accessibility guidelines define, worked here on its own.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto lin = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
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
        QWidget* canvas = view.findChild<QWidget*>(QStringLiteral("CharacterCanvas"));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->mapFrom(&view, r.center()));
    }
};

} // namespace

class CharacterViewTest : public QObject {
    Q_OBJECT
private slots:
    void init() { EditorSettings().clear(); }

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
        QCOMPARE(view.Selected(), std::optional(Slot("helm")));
        QVERIFY(view.Summary()->toPlainText().contains(QStringLiteral("\"Great Helm\"\nArmor: 15")));
    }

    void clickingASlotSelectsItThroughTheWindowWritingTheOldOneBack() {
        ViewSession s;
        CharacterView& view = s.OpenWithView();
        s.Panel().FinalItemName()->setText(QStringLiteral("Edited Helm"));
        s.ClickSlot(view, "inv1");
        QCOMPARE(s.window->CurrentItem(), InventoryOffset(1));
        QCOMPARE(s.Panel().FinalItemName()->text(), QStringLiteral("Long Sword"));
        QCOMPARE(view.ShownName(Slot("helm")), QStringLiteral("Edited Helm")); // written back, drawn anew
        QCOMPARE(view.Selected(), std::optional(Slot("inv1")));
        s.ClickSlot(view, "belt3");
        QCOMPARE(s.window->CurrentItem(), BeltOffset(3));
        s.ClickSlot(view, "inv3");
        QCOMPARE(s.window->CurrentItem(), InventoryOffset(3));
    }

    // The arrows move a keyboard cursor to the nearest item in their direction on the screen; the
    // selected slot stays until Return selects the one under the cursor.
    void theArrowsMoveToTheNearestItemAndReturnSelects_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("reached");
        QTest::newRow("down from the helm: the armour below it") << QList<int>{Qt::Key_Down} << "armor";
        QTest::newRow("then left: the weapon") << QList<int>{Qt::Key_Down, Qt::Key_Left} << "weapon";
        QTest::newRow("then right twice: armour, shield")
            << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right} << "shield";
        QTest::newRow("right from the helm: the amulet") << QList<int>{Qt::Key_Right} << "amulet";
    }
    void theArrowsMoveToTheNearestItemAndReturnSelects() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, reached);
        ViewSession s;
        CharacterView& view = s.OpenWithView();
        QWidget* canvas = view.findChild<QWidget*>(QStringLiteral("CharacterCanvas"));
        canvas->setFocus();
        for (int key : keys) QTest::keyClick(canvas, Qt::Key(key));
        QCOMPARE(view.Cursor(), std::optional(Slot(qPrintable(reached))));
        QCOMPARE(view.Selected(), std::optional(Slot("helm"))); // only moved
        QCOMPARE(s.window->CurrentItem(), BodySlotOffset(BodySlot::Helm));
        QTest::keyClick(canvas, Qt::Key_Return);
        QCOMPARE(s.window->CurrentItem(), Slot(qPrintable(reached)).offset);
        QCOMPARE(view.Selected(), view.Cursor());
    }

    // In a view too small for the whole character, the cursor is always in sight: the arrows scroll
    // to where it goes, and Return on a cursor scrolled away shows it before it selects anything.
    void theCursorIsKeptInSight() {
        ViewSession s;
        CharacterView& view = s.OpenWithView();
        QDockWidget* dock = s.window->CharacterViewDock();
        dock->setFloating(true);
        dock->resize(view.minimumSizeHint().width(), 260);
        QTRY_VERIFY(view.Scroller()->verticalScrollBar()->maximum() > 0);
        QWidget* viewport = view.Scroller()->viewport();
        const auto inSight = [&](const SlotRef& slot) {
            const QRect r = view.SlotRect(slot);
            return viewport->rect().contains(QRect(viewport->mapFrom(&view, r.topLeft()), r.size()));
        };
        QWidget* canvas = view.findChild<QWidget*>(QStringLiteral("CharacterCanvas"));
        canvas->setFocus();
        QVERIFY(inSight(Slot("helm")));
        QVERIFY(!inSight(Slot("belt3")));
        // Down to the belt, the cursor in sight at every step.
        for (int i = 0; i < 8 && view.Cursor()->kind != SlotKind::Belt; ++i) {
            QTest::keyClick(canvas, Qt::Key_Down);
            QVERIFY2(inSight(*view.Cursor()), SlotName(*view.Cursor()).c_str());
        }
        const SlotRef low = *view.Cursor();
        QCOMPARE(low.kind, SlotKind::Belt);
        view.Scroller()->verticalScrollBar()->setValue(0);
        QVERIFY(!inSight(low));
        QTest::keyClick(canvas, Qt::Key_Return);
        QCOMPARE(s.window->CurrentItem(), BodySlotOffset(BodySlot::Helm)); // shown, not chosen
        QVERIFY(inSight(low));
        QTest::keyClick(canvas, Qt::Key_Return);
        QCOMPARE(s.window->CurrentItem(), low.offset);
        // The current item chosen elsewhere is brought into sight too.
        Trigger(*s.window, "Casco");
        QTRY_VERIFY(inSight(Slot("helm")));
    }

    // Every coloured text of a tooltip reads on its background, in a light and in a dark palette:
    // names by quality, the grid's conflicts, findings of each severity.
    void tooltipColoursCanBeRead_data() {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::newRow("light") << QColor(0xff, 0xff, 0xdc) << QColor(Qt::black);
        QTest::newRow("dark") << QColor(0x20, 0x20, 0x20) << QColor(0xf0, 0xf0, 0xf0);
    }
    void tooltipColoursCanBeRead() {
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        // The measure itself, against the guidelines' own figures.
        QCOMPARE(qRound(Contrast(Qt::black, Qt::white) * 100), 2100);
        QVERIFY(Contrast(QColor(0x76, 0x76, 0x76), Qt::white) >= 4.5);
        QVERIFY(Contrast(QColor(0x77, 0x77, 0x77), Qt::white) < 4.5);
        const QPalette before = QToolTip::palette();
        QPalette tips = before;
        tips.setColor(QPalette::ToolTipBase, base);
        tips.setColor(QPalette::ToolTipText, text);
        QToolTip::setPalette(tips);
        ViewSession s;
        CharacterImage image = Hero();
        image.Item(InventoryOffset(2)).Set(Field::Format, 1);                   // a magic name
        image.Item(BeltOffset(3)).Set(Field::Format, 2);                        // a unique one
        image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::ArmorClass, 200); // a finding
        s.Open({s.WriteCharacter("colours.CHA", image)});
        s.window->show();
        Trigger(*s.window, "CharacterView");
        CharacterView& view = *s.window->CharacterViewWindow();
        static const QRegularExpression colour(QStringLiteral("color:(#[0-9a-fA-F]{6})"));
        int seen = 0;
        for (const char* slot : {"helm", "inv1", "inv2", "belt3"}) {
            const QString tip = view.ToolTipOf(Slot(slot));
            for (auto m = colour.globalMatch(tip); m.hasNext(); ++seen) {
                const QColor c(m.next().captured(1));
                QVERIFY2(
                    Contrast(c, base) >= 4.5, qPrintable(QStringLiteral("%1 in %2").arg(c.name(), slot))
                );
            }
        }
        QVERIFY(seen >= 5);
        QToolTip::setPalette(before);
    }

    // Down from a tall item goes to what is below it, not to its neighbour on the right.
    void downFromATallItemGoesBelowIt() {
        ViewSession s;
        CharacterView& view = s.OpenWithView();
        s.ClickSlot(view, "inv1"); // the sword: first column, three cells tall
        QWidget* canvas = view.findChild<QWidget*>(QStringLiteral("CharacterCanvas"));
        QTest::keyClick(canvas, Qt::Key_Down);
        QCOMPARE(view.Cursor(), std::optional(Slot("belt1")));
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
        QCOMPARE(view.Selected(), std::optional(Slot("belt4")));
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
        QTRY_VERIFY(view.Summary()->toPlainText().contains(
            QStringLiteral("\"Typed Helm\"\nNot identified\nArmor: 33")
        ));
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
        // The box shows what is stored, marked as outside its bounds.
        QCOMPARE(s.Box("PlusStrength")->text(), QStringLiteral("300"));
        QVERIFY(s.Box("PlusStrength")->OutsideBounds() && s.Box("PlusStrength")->font().bold());
        QTRY_VERIFY(view.Summary()->toPlainText().contains("+300 to strength (outside the editor's -255..255)"
        ));
        const QString expected = [&] {
            QStringList lines;
            for (const Message& l : DescribeItem(image.Record(BodySlotOffset(BodySlot::Helm))))
                lines << FromCp1252(EnglishWords(l));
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

    // A floating view's place, and whether it is open, are kept: written once as the program ends,
    // not at every move.
    void openAndPlaceAreRemembered() {
        QSettings settings = EditorSettings();
        QPoint place;
        {
            ViewSession s;
            s.OpenWithView();
            QDockWidget* dock = s.window->CharacterViewDock();
            dock->setFloating(true);
            const QVariant before = settings.value(QStringLiteral("window/state"));
            for (int i = 0; i < 100; ++i) {
                dock->move(dock->pos() + QPoint(1, 0));
                QApplication::processEvents();
            }
            QCOMPARE(settings.value(QStringLiteral("window/state")), before);
            // A size that fits any test screen, so that the place is not moved to fit it.
            dock->resize(300, 400);
            dock->move(QPoint(123, 145));
            place = dock->pos();
        }
        ViewSession again;
        again.Open({again.WriteCharacter("hero.CHA", Hero())});
        again.window->show();
        QDockWidget* dock = again.window->CharacterViewDock();
        QVERIFY(dock && dock->isVisible());
        QVERIFY(dock->isFloating());
        QCOMPARE(dock->pos(), place);
        dock->close();
        QCoreApplication::processEvents();
        ViewSession closed;
        closed.Open({closed.WriteCharacter("hero.CHA", Hero())});
        closed.window->show();
        QVERIFY(!closed.window->CharacterViewDock());
    }

    // A dock of the main window: narrowed to 1366 pixels (or as far as it goes), the menus are not
    // covered, whatever the view holds.
    void theViewNeverCoversTheMenus() {
        ViewSession s;
        s.OpenWithView();
        MainWindow& w = *s.window;
        w.resize(1366, 768 - 40);
        QApplication::processEvents();
        QDockWidget* dock = w.CharacterViewDock();
        QCOMPARE(w.dockWidgetArea(dock), Qt::RightDockWidgetArea);
        QVERIFY(!dock->isFloating());
        const QRect bar = w.menuBar()->geometry();
        QVERIFY(!dock->geometry().intersects(bar));
        // What the screen shows where the menus are is the menu bar itself.
        const QImage shot = w.grab().toImage();
        const QImage menus = w.menuBar()->grab().toImage();
        QCOMPARE(shot.copy(bar), menus.convertToFormat(shot.format()));
        QVERIFY(dock->geometry().right() <= w.rect().right());
    }

    // F2 shows and hides the view; the View menu's entry says whether it is open. Page Up and Down
    // act with the focus in the view, and files dropped on it open as on the window.
    void f2TogglesAndTheViewTakesTheWindowsKeys() {
        ViewSession s;
        s.OpenWithView();
        MainWindow& w = *s.window;
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QAction* entry = FindAction(w, "CharacterView");
        QVERIFY(entry->isCheckable());
        QVERIFY(entry->isChecked());
        QTest::keyClick(s.Panel().FinalItemName(), Qt::Key_F2);
        QVERIFY(!w.CharacterViewDock()->isVisible());
        QVERIFY(!entry->isChecked());
        QTest::keyClick(s.Panel().FinalItemName(), Qt::Key_F2);
        QVERIFY(w.CharacterViewDock()->isVisible());
        QVERIFY(entry->isChecked());

        Trigger(w, "Cinturon2");
        QWidget* canvas = w.CharacterViewWindow()->findChild<QWidget*>(QStringLiteral("CharacterCanvas"));
        canvas->setFocus();
        QTest::keyClick(canvas, Qt::Key_PageDown);
        QCOMPARE(w.CurrentItem(), BeltOffset(3));

        CharacterImage other;
        NameRecord(other, BodySlotOffset(BodySlot::Helm), "Dropped Helm");
        const QString path = s.WriteCharacter("other.CHA", other);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &drop);
        QCoreApplication::processEvents();
        QCOMPARE(w.CharacterFileName(), path);
        // The same on the view floating as a window of its own.
        w.CharacterViewDock()->setFloating(true);
        const QString floated = s.WriteCharacter("floated.CHA", other);
        data.setUrls({QUrl::fromLocalFile(floated)});
        QDragEnterEvent enterFloating(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &enterFloating);
        QVERIFY(enterFloating.isAccepted());
        QDropEvent onFloating(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &onFloating);
        QCoreApplication::processEvents();
        QCOMPARE(w.CharacterFileName(), floated);
    }

    // Every change reaches the view at once: a name or picture typed in the panel, a new folder of
    // game data.
    void panelEditsAndANewPictureSourceReachTheViewAtOnce() {
        ViewSession s;
        CharacterView& view = s.OpenWithView();
        s.Panel().FinalItemName()->setText(QStringLiteral("Renamed Helm"));
        QTRY_COMPARE(view.ShownName(Slot("helm")), QStringLiteral("Renamed Helm"));
        const QRect helm = view.SlotRect(Slot("helm"));
        const QImage names = view.grab(helm).toImage();
        // An archive of one-coloured pictures in the chosen folder: the helm is drawn from it.
        QTemporaryDir folder;
        std::vector<ByteVector> frames(kCursorFrames, EncodeCelFrame({{1}}, false));
        for (int code = 0; code < kItemPictureCodes; ++code)
            frames.push_back(EncodeCelFrame(
                std::vector<std::vector<int>>(56, std::vector<int>(ItemPictureWidth(code), 40)), false
            ));
        QVERIFY(WriteArchive(
            folder.filePath("DIABDAT.MPQ").toStdString(), {{std::string(kItemPicturesFile), CelFile(frames)},
                                                           {std::string(kTownPaletteFile), TestPalette()}}
        ));
        s.prompts.folderAnswers = {folder.path()};
        Trigger(*s.window, "GameDataFolder");
        // Drawn as soon as the reader answers, without another edit.
        QTRY_COMPARE(view.grab(helm).toImage().pixel(helm.width() / 2, helm.height() / 2), qRgb(40, 215, 7));
    }

    // Forty records in no cell: every one is listed, and can be scrolled to.
    void everyRecordInNoCellIsListedAndReachable() {
        ViewSession s;
        CharacterImage image;
        for (int i = 1; i <= 40; ++i)
            NameRecord(image, InventoryOffset(i), qPrintable(QStringLiteral("Lost %1").arg(i)));
        image.SetInventoryCount(40);
        s.Open({s.WriteCharacter("lost.CHA", image)});
        s.window->show();
        Trigger(*s.window, "CharacterView");
        CharacterView& view = *s.window->CharacterViewWindow();
        QWidget* canvas = view.findChild<QWidget*>(QStringLiteral("CharacterCanvas"));
        int previous = -1;
        for (int i = 1; i <= 40; ++i) {
            const QRect line = view.SlotRect(Slot(qPrintable(QStringLiteral("inv%1").arg(i))));
            QVERIFY2(!line.isEmpty(), qPrintable(QString::number(i)));
            QVERIFY(line.top() >= previous);
            previous = line.bottom();
            QCOMPARE(
                view.ShownName(Slot(qPrintable(QStringLiteral("inv%1").arg(i)))),
                QStringLiteral("Lost %1").arg(i)
            );
        }
        QVERIFY(canvas->height() >= canvas->mapFrom(&view, QPoint(0, previous)).y());
        view.Scroller()->ensureVisible(0, canvas->height() - 1);
        QVERIFY(
            view.Scroller()->verticalScrollBar()->value() > 0 ||
            view.Scroller()->viewport()->height() >= canvas->height()
        );
    }

    // Items the game could not have made carry a corner in the check's colour and list the findings
    // in their tooltip; the game's own items carry none.
    void itemsWithFindingsAreMarked() {
        ViewSession s;
        CharacterImage image = Hero();
        ItemDesign helm;
        helm.classCode = 53;
        helm.level = 20;
        const ItemBytes made = MakeGameItem(helm, {15});
        std::copy(made.begin(), made.end(), image.Record(BodySlotOffset(BodySlot::Helm)).begin());
        std::copy(made.begin(), made.end(), image.Record(BodySlotOffset(BodySlot::Armor)).begin());
        image.Item(BodySlotOffset(BodySlot::Armor)).Set(Field::ArmorClass, 200);
        s.Open({s.WriteCharacter("hero.CHA", image)});
        s.window->show();
        Trigger(*s.window, "CharacterView");
        CharacterView& view = *s.window->CharacterViewWindow();
        QVERIFY(!view.ToolTipOf(Slot("helm")).contains("warning"));
        QVERIFY2(
            view.ToolTipOf(Slot("armor")).contains("warning: Armor Class 200: the game allows 10..15"),
            qPrintable(view.ToolTipOf(Slot("armor")))
        );
        QWidget* canvas = view.findChild<QWidget*>(QStringLiteral("CharacterCanvas"));
        const QImage shot = canvas->grab().toImage();
        const auto cornerOf = [&](const char* slot) {
            const QRect r = view.SlotRect(Slot(slot));
            return QColor(shot.pixel(canvas->mapFrom(&view, r.topRight() + QPoint(-3, 3))));
        };
        QCOMPARE(cornerOf("armor"), QColor(240, 170, 30));
        QVERIFY(cornerOf("helm") != QColor(240, 170, 30));
        // The mark is a corner: the boxes drawn after it keep their own colours.
        for (const char* slot : {"armor", "helm", "weapon", "inv1"}) {
            const QPoint centre = canvas->mapFrom(&view, view.SlotRect(Slot(slot)).center() + QPoint(0, 20));
            QVERIFY2(QColor(shot.pixel(centre)) != QColor(240, 170, 30), slot);
        }
    }

    // The tooltip reads like the game's: the name in its quality's colour, then what it does; the
    // same is each slot's accessible description, and every slot has an accessible name.
    void hoverAndAccessibilityDescribeEachSlot() {
        ViewSession s;
        CharacterImage image = Hero();
        image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::Format, 1);
        image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::PlusStrength, 5);
        s.Open({s.WriteCharacter("hero.CHA", image)});
        s.window->show();
        Trigger(*s.window, "CharacterView");
        CharacterView& view = *s.window->CharacterViewWindow();
        const QString tip = view.ToolTipOf(Slot("helm"));
        // The name in the game's magic blue, made as dark as the tooltip's background needs.
        static const QRegularExpression name(QStringLiteral("color:(#[0-9a-f]{6})\">Great Helm"));
        const auto named = name.match(tip);
        QVERIFY2(named.hasMatch(), qPrintable(tip));
        QCOMPARE(QColor(named.captured(1)).hue(), 240);
        QVERIFY(tip.contains("Armor: 15"));
        QVERIFY(tip.contains("+5 to strength"));
        QCOMPARE(view.ToolTipOf(Slot("belt1")), QStringLiteral("<b>Belt 1</b>: empty"));
        QWidget* helm = view.findChild<QWidget*>(QStringLiteral("slot:helm"));
        QVERIFY(helm);
        QCOMPARE(helm->accessibleName(), QStringLiteral("Helm: Great Helm"));
        QVERIFY(helm->accessibleDescription().contains("+5 to strength"));
        QCOMPARE(
            view.findChild<QWidget*>(QStringLiteral("cell:7"))->accessibleName(),
            QStringLiteral("Inventory 7: empty")
        );
        QCOMPARE(
            view.findChild<QWidget*>(QStringLiteral("slot:belt1"))->accessibleName(),
            QStringLiteral("Belt 1: empty")
        );
        // A real hover shows it.
        QWidget* canvas = view.findChild<QWidget*>(QStringLiteral("CharacterCanvas"));
        const QPoint at = canvas->mapFrom(&view, view.SlotRect(Slot("helm")).center());
        QHelpEvent hover(QEvent::ToolTip, at, canvas->mapToGlobal(at));
        QApplication::sendEvent(canvas, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().contains("Great Helm"));
        QToolTip::hideText();
    }

    // Without pictures a name is set in its block whole words at a time, and what does not fit
    // ends in "…": never "Dagge r" or "Elixir o f Stren gth".
    void namesAreWrappedAtWordsAndElided_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("expected");
        const QFontMetrics m(QApplication::font());
        const int wordy = m.horizontalAdvance("Elixir of") + 2;
        QTest::newRow("fits in lines")
            << "Elixir of Strength" << std::max(wordy, m.horizontalAdvance("Strength") + 2) << 3
            << QStringList{"Elixir of", "Strength"};
        QTest::newRow("too many lines"
        ) << "Elixir of Strength"
          << std::max(wordy, m.horizontalAdvance("Strength") + 2) << 1
          << QStringList{m.elidedText(
                 "Elixir of Strength …", Qt::ElideRight, std::max(wordy, m.horizontalAdvance("Strength") + 2)
             )};
    }
    void namesAreWrappedAtWordsAndElided() {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, lines);
        QFETCH(QStringList, expected);
        const QFontMetrics m(QApplication::font());
        const QStringList wrapped = WrapNameInBox(name, m, width, lines);
        QCOMPARE(wrapped.size(), expected.size());
        QCOMPARE(wrapped.first(), expected.first());
        for (const QString& line : wrapped) {
            QVERIFY(m.horizontalAdvance(line) <= width);
            // Each line is whole words, or ends in the ellipsis.
            const QStringList words = line.split(' ', Qt::SkipEmptyParts);
            for (const QString& word : words)
                QVERIFY2(name.split(' ').contains(word) || word.endsWith(QChar(0x2026)), qPrintable(word));
        }
        // A word wider than its box is cut with the mark, not broken across lines.
        const QStringList dagger = WrapNameInBox("Dagger", m, m.horizontalAdvance("Dag") + 2, 3);
        QCOMPARE(dagger.size(), 1);
        QVERIFY(dagger[0].endsWith(QChar(0x2026)));
    }

    // Where grid and picture disagree the cells are shown as found, marked, and the tooltip says why.
    void aConflictBetweenGridAndPictureIsMarked() {
        ViewSession s;
        CharacterImage image = Hero();
        image.SetGridCell(21, 0); // the sword loses the cells above its corner: the grid now gives it 1x1
        image.SetGridCell(11, 0);
        image.SetGridCell(9, 256 - 2); // and a cell far from the potion says it holds the potion
        s.Open({s.WriteCharacter("hero.CHA", image)});
        s.window->show();
        Trigger(*s.window, "CharacterView");
        CharacterView& view = *s.window->CharacterViewWindow();
        const QRect sword = view.SlotRect(Slot("inv1"));
        QCOMPARE(sword.height(), sword.width()); // the grid decides
        QVERIFY(view.ToolTipOf(Slot("inv2")).contains("Cells away from its corner say they hold it."));
    }
};

QTEST_MAIN(CharacterViewTest)
#include "character_view_test.moc"
