// An item dragged from the library onto the character view with the mouse, as a user drags it:
// the pointer is moved and its button pressed and released through the X server (xdotool on a
// virtual display), so that Qt's own drag, with its grab and its search for the window under the
// pointer, carries the item. Wherever it is let go, it lands in the slot or cell under the pointer
// or nowhere, whichever slot the panel shows.
#include "gui_fixture.h"

#include "model/slot_names.h"
#include "ui/character_view.h"
#include "ui/item_library_panel.h"

#include <QDockWidget>
#include <QProcess>
#include <QTreeView>

using namespace qm;
using namespace qm::test;

namespace {

// Presses the left button at `from`, moves the pointer to `to` in steps and lets go there, all in
// screen coordinates. xdotool runs beside the test: once the drag has begun, Qt's drag holds the
// test's thread in its own loop until the button is released.
bool DragWithTheMouse(QPoint from, QPoint to) {
    QStringList steps{QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                      QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("mousedown"),
                      QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.1")};
    constexpr int kSteps = 6;
    for (int i = 1; i <= kSteps; ++i) {
        const QPoint at = from + (to - from) * i / kSteps;
        steps << QStringLiteral("mousemove") << QString::number(at.x()) << QString::number(at.y())
              << QStringLiteral("sleep") << QStringLiteral("0.05");
    }
    // A last small move over the target: the view learns where the drop would go from moves.
    steps << QStringLiteral("mousemove") << QString::number(to.x() + 1) << QString::number(to.y())
          << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mousemove")
          << QString::number(to.x()) << QString::number(to.y()) << QStringLiteral("sleep")
          << QStringLiteral("0.1") << QStringLiteral("mouseup") << QStringLiteral("1");
    QProcess pointer;
    pointer.start(QStringLiteral("xdotool"), steps);
    if (!pointer.waitForStarted()) return false;
    QDeadlineTimer deadline(30000);
    while (pointer.state() != QProcess::NotRunning && !deadline.hasExpired()) QTest::qWait(20);
    // The window acts once the drop has returned to the event loop.
    QTest::qWait(150);
    return pointer.exitStatus() == QProcess::NormalExit && pointer.exitCode() == 0;
}

} // namespace

class RealDragTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings(EditorSettings()).clear(); }

    void aDraggedItemLandsUnderThePointerWhicheverSlotIsSelected() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the X platform on a virtual display (the test's command gives it)");
        Session s;
        const QString hero = s.WriteCharacter(QStringLiteral("hero.CHA"), Example("hero.CHA"));
        QDir(s.dir.path()).mkdir(QStringLiteral("mules"));
        s.WriteCharacter(QStringLiteral("mules/odd.CHA"), Example("odd.CHA"));
        MainWindow& w = s.Open({hero});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // F2 and F3, as the user opens them; the window is active first, as a click makes it.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(s.Panel().FinalItemName(), Qt::Key_F2);
        QTest::keyClick(s.Panel().FinalItemName(), Qt::Key_F3);
        ItemLibraryPanel* library = w.LibraryPanel();
        QVERIFY(library);
        QTRY_VERIFY(library->Library() && !library->Reading());
        CharacterView& view = *w.CharacterViewWindow();
        QVERIFY(QTest::qWaitForWindowExposed(view.window()));
        QVERIFY(QTest::qWaitForWindowExposed(w.ItemLibraryDock()->window()));
        QWidget* canvas = view.findChild<QWidget*>(QStringLiteral("CharacterCanvas"));
        QVERIFY(canvas);
        QTreeView* list = library->List();

        // Dragged by their rows: the mule's helm (a Great Helm, two cells by two) and the hero's
        // potion of the belt's fifth place (one cell).
        const auto rowAt = [&](const char* file, const char* slot) {
            const QModelIndex row = library->IndexOf(QString::fromLatin1(file), Slot(slot));
            list->scrollTo(row);
            QTest::qWait(20);
            return list->viewport()->mapToGlobal(list->visualRect(row).center());
        };
        const CharacterImage heroImage = Example("hero.CHA");
        const ItemBytes greatHelm = RecordOf(Example("odd.CHA"), "helm");
        const ItemBytes potion = RecordOf(heroImage, "belt5");
        const QByteArray before = ImageBytes(w.Image());

        const auto onCanvas = [&](QPoint inView) { return canvas->mapToGlobal(canvas->mapFrom(&view, inView)); };
        const QRect bow = view.SlotRect(Slot("inv1")); // the short bow, below the top row's free cells
        const int cell = view.CellSize();
        struct Drag {
            const char* what;
            const char* file;
            const char* row;
            const ItemBytes& record;
            QPoint at;
            const char* lands; // the slot that receives it, or none
            const char* undo;  // or the slot the refusal names
        };
        const Drag drags[] = {
            {"the potion on an empty cell", "hero.CHA", "belt5", potion,
             onCanvas(QPoint(bow.left() + cell / 2, bow.top() - cell / 2)), "inv11", "&Undo Copy Into Inventory 11"},
            {"the helm on the bow's cell", "mules/odd.CHA", "helm", greatHelm, onCanvas(bow.center()), "inv1",
             "&Undo Copy Into Inventory 1"},
            {"the helm on the helm", "mules/odd.CHA", "helm", greatHelm,
             onCanvas(view.SlotRect(Slot("helm")).center()), "helm", "&Undo Copy Into Helm"},
            {"the potion on the helm", "hero.CHA", "belt5", potion, onCanvas(view.SlotRect(Slot("helm")).center()),
             nullptr, "Helm"},
            {"the helm on the view's empty corner", "mules/odd.CHA", "helm", greatHelm,
             canvas->mapToGlobal(QPoint(2, 2)), nullptr, nullptr},
        };
        const char* const bodySlots[] = {"helm", "amulet", "armor", "weapon", "shield", "left-ring", "right-ring"};
        for (const char* selected : bodySlots) {
            const SlotRef chosen = Slot(selected);
            for (const Drag& drag : drags) {
                const QByteArray context = QByteArray(selected) + " selected, " + drag.what;
                w.SelectSlot(chosen.kind, chosen.number);
                const std::size_t messages = s.prompts.messages.size();
                QVERIFY2(DragWithTheMouse(rowAt(drag.file, drag.row), drag.at), context.constData());
                if (!drag.lands) {
                    QVERIFY2(ImageBytes(w.Image()) == before, context.constData());
                    if (drag.undo) {
                        // Refused, naming the slot under the pointer.
                        QCOMPARE(s.prompts.messages.size(), messages + 1);
                        QVERIFY2(s.prompts.messages.back().text.contains(QLatin1String(drag.undo)),
                                 qPrintable(s.prompts.messages.back().text));
                    } else {
                        QCOMPARE(s.prompts.messages.size(), messages);
                    }
                    continue;
                }
                QCOMPARE(s.prompts.messages.size(), messages);
                QVERIFY2(RecordOf(w.Image(), drag.lands) == drag.record, context.constData());
                // Nothing else changed: every body slot but the target holds the hero's own item.
                for (const char* body : bodySlots)
                    if (std::string_view(body) != drag.lands)
                        QVERIFY2(RecordOf(w.Image(), body) == RecordOf(heroImage, body), (context + ": " + body).constData());
                QCOMPARE(FindAction(w, "Undo")->text(), QString::fromLatin1(drag.undo));
                QApplication::setActiveWindow(&w); // a click into the panel
                QTest::keyClick(s.Panel().FinalItemName(), Qt::Key_Z, Qt::ControlModifier);
                QVERIFY2(ImageBytes(w.Image()) == before, context.constData());
            }
        }
    }
};

QTEST_MAIN(RealDragTest)
#include "real_drag_test.moc"
