// The window on a player's screen: it opens at the size its content needs, inside the screen; the
// panel keeps its room with the character view open, and nothing moves when findings come.
// Each run has one screen size (1024x768 up to 2560x1600, and 2560x1440 at 200 %), given to the
// offscreen platform.
#include "gui_fixture.h"

#include "gamedata/cel_pictures.h"
#include "gamedata/game_archive.h"
#include "model/slot_names.h"
#include "support/game_data_builder.h"
#include "ui/character_view.h"
#include "ui/picture_box.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>

using namespace qm;
using namespace qm::test;

namespace {

struct FitSession : Session {
    MainWindow& OpenHero(bool withView) {
        Open({QStringLiteral(QUILLMARROW_EXAMPLES "/hero.CHA")});
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) return *window;
        if (withView) QTest::keyClick(Panel().FinalItemName(), Qt::Key_F2);
        QApplication::processEvents();
        return *window;
    }
};

QRect Room() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Every control of the panel where it stands, in the panel's own coordinates.
QList<QPair<QWidget*, QRect>> PanelControls(QWidget& panel) {
    QList<QPair<QWidget*, QRect>> out;
    for (QWidget* w : panel.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                             qobject_cast<QListWidget*>(w);
        // The line edit inside a combo box is part of the box.
        if (!control || !w->isVisibleTo(&panel) || qobject_cast<QComboBox*>(w->parentWidget())) continue;
        out.append({w, QRect(w->mapTo(&panel, QPoint(0, 0)), w->size())});
    }
    return out;
}

// Whether the pixels of area are drawn sharp: each is one of the picture's two colours, never a
// blend, and every run of one colour inside the area is as long as the others: a whole multiple
// of ratio device pixels. Says what it found otherwise.
QString SharpOrWhy(const QImage& image, const QRect& area, QRgb a, QRgb b, int ratio) {
    int length = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int start = area.left();
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb here = image.pixel(x, y) | 0xff000000;
            if (here != a && here != b) return QStringLiteral("%1 at %2,%3").arg(here, 0, 16).arg(x).arg(y);
            if (x == area.right() || image.pixel(x + 1, y) == image.pixel(x, y)) continue;
            // A run ends at x; the first of each row may have begun before the area.
            if (start != area.left()) {
                const int run = x + 1 - start;
                if (length == 0) length = run;
                if (run != length || run % ratio != 0)
                    return QStringLiteral("a run of %1 at %2,%3 after runs of %4")
                        .arg(run)
                        .arg(x)
                        .arg(y)
                        .arg(length);
            }
            start = x + 1;
        }
    }
    return length > 0 ? QString() : QStringLiteral("no whole run");
}

bool Related(const QWidget* a, const QWidget* b) {
    return a->isAncestorOf(b) || b->isAncestorOf(a);
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void init() { EditorSettings().clear(); }

    void theWindowFitsTheScreenAndThePanelNeverScrolls_data() {
        QTest::addColumn<bool>("withView");
        QTest::newRow("the panel alone") << false;
        QTest::newRow("with the character view") << true;
    }
    void theWindowFitsTheScreenAndThePanelNeverScrolls() {
        QFETCH(bool, withView);
        FitSession s;
        MainWindow& w = s.OpenHero(withView);
        const QRect room = Room();
        QVERIFY2(
            room.contains(w.frameGeometry()), qPrintable(QStringLiteral("window %1,%2 %3x%4 on %5x%6")
                                                             .arg(w.frameGeometry().x())
                                                             .arg(w.frameGeometry().y())
                                                             .arg(w.frameGeometry().width())
                                                             .arg(w.frameGeometry().height())
                                                             .arg(room.width())
                                                             .arg(room.height()))
        );
        // From 1366 by 768 up, the panel shows all of itself: no scroll bar either way, but where
        // the screen has no room for the whole panel beside the view's least width (the system's
        // fonts decide): the window then takes the screen's width, the view its least, and the
        // panel scrolls sideways by what is missing.
        auto* scroller = w.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
        QVERIFY(scroller);
        const bool panelGaveWay = scroller->horizontalScrollBar()->isVisible();
        if (room.width() >= 1366 && room.height() >= 768) {
            QVERIFY(!scroller->verticalScrollBar()->isVisible());
            if (panelGaveWay) {
                QVERIFY(withView);
                QCOMPARE(w.frameGeometry().width(), room.width());
                QCOMPARE(w.CharacterViewDock()->width(), w.CharacterViewDock()->minimumSizeHint().width());
            }
        }
        // No control lies over another.
        const auto controls = PanelControls(w.Panel());
        QVERIFY(controls.size() > 60);
        for (qsizetype i = 0; i < controls.size(); ++i)
            for (qsizetype k = i + 1; k < controls.size(); ++k) {
                const auto& [a, ra] = controls[i];
                const auto& [b, rb] = controls[k];
                if (Related(a, b)) continue;
                QVERIFY2(
                    !ra.intersects(rb),
                    qPrintable(a->objectName() + QStringLiteral(" overlaps ") + b->objectName())
                );
            }
        if (!withView) return;
        QDockWidget* dock = w.CharacterViewDock();
        QVERIFY(dock && dock->isVisible());
        QVERIFY(room.contains(dock->frameGeometry().translated(dock->isFloating() ? QPoint() : w.pos())));
        // The view never lies over the panel while it is docked.
        if (!dock->isFloating())
            QVERIFY(!dock->geometry().intersects(QRect(scroller->mapTo(&w, QPoint(0, 0)), scroller->size())));
        // From 1366 by 768 up the whole character is in sight, belt included; the view stands
        // beside the panel wherever the screen has room for its least width there.
        if (room.width() >= 1366 && room.height() >= 768) {
            CharacterView& view = *w.CharacterViewWindow();
            const int frame = w.frameGeometry().width() - w.width();
            if (w.centralWidget()->minimumSizeHint().width() + view.minimumSizeHint().width() + frame <=
                room.width())
                QVERIFY(!dock->isFloating());
            QWidget* viewport = view.Scroller()->viewport();
            for (int n = 1; n <= kBeltSlots; ++n) {
                const QRect cell = view.SlotRect({SlotKind::Belt, n, BeltOffset(n)});
                const QRect seen(viewport->mapFrom(&view, cell.topLeft()), cell.size());
                QVERIFY2(viewport->rect().contains(seen), qPrintable(QStringLiteral("belt %1").arg(n)));
            }
            // On a large screen at the game's own doubled size.
            if (room.width() >= 1920 && room.height() >= 1080) QCOMPARE(view.CellSize(), 56);
        }
        // A window made narrow by the user narrows the view, never the panel, where the screen
        // has room for both: below that the panel gives up what the view's least width needs.
        if (room.width() < 1366 || panelGaveWay) return;
        w.resize(300, w.height());
        QApplication::processEvents();
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
    }

    // The check's findings share one line of a fixed height: ten of them move no control.
    void findingsMoveNoControl() {
        FitSession s;
        MainWindow& w = s.OpenHero(false);
        Trigger(w, "Casco"); // the helm: a clean item to start from
        QApplication::processEvents();
        const auto before = PanelControls(w.Panel());
        for (const char* name :
             {"ArmorClass", "CurrentDurability", "MinDamage", "MaxDamage", "ReqStrength", "ReqMagic",
              "ReqDexterity", "CurrentCharges", "MaxCharges", "MinFireDamage", "IncToHit", "AddToMana"}) {
            BoundedNumberEdit* box = s.Box(name);
            QVERIFY2(box, name);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QStringLiteral("200"));
        }
        // Minimum damage above maximum: an error, among the warnings.
        s.Box("MaxDamage")->setFocus();
        QTest::keyClick(s.Box("MaxDamage"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(s.Box("MaxDamage"), QStringLiteral("100"));
        QLabel* findings = w.Panel().findChild<QLabel*>(QStringLiteral("CheckFindings"));
        QTRY_VERIFY2(
            findings->text().section(QLatin1Char(' '), 0, 0).toInt() >= 10, qPrintable(findings->toolTip())
        );
        const auto after = PanelControls(w.Panel());
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i)
            QVERIFY2(before[i] == after[i], qPrintable(before[i].first->objectName()));

        // Every finding opens in a list inside the screen, worst first; choosing one by the keys
        // goes to its field.
        auto* all = w.Panel().findChild<QToolButton*>(QStringLiteral("AllFindings"));
        QVERIFY(all && all->isEnabled());
        QTest::mouseClick(all, Qt::LeftButton);
        auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
        QTRY_VERIFY(list && list->isVisible());
        QCOMPARE(list->count(), findings->text().section(QLatin1Char(' '), 0, 0).toInt());
        QVERIFY(Room().contains(list->window()->frameGeometry()));
        const auto rank = [&](int row) {
            const QString text = list->item(row)->text();
            return text.startsWith(QStringLiteral("error: "))     ? 0
                   : text.startsWith(QStringLiteral("warning: ")) ? 1
                   : text.startsWith(QStringLiteral("note: "))    ? 2
                                                                  : 3;
        };
        QCOMPARE(rank(0), 0);
        for (int row = 0; row < list->count(); ++row) {
            QVERIFY2(rank(row) < 3, qPrintable(list->item(row)->text()));
            if (row > 0) QVERIFY2(rank(row - 1) <= rank(row), qPrintable(list->item(row)->text()));
        }
        int armour = -1;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().startsWith(QStringLiteral("warning: Armor Class 200"))) armour = row;
        QVERIFY(armour > 0);
        for (int row = 0; row < armour; ++row) QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.Box("ArmorClass")));
        QVERIFY(!list->isVisible());
    }

    // At every density the game's pixels stay whole: each is a square of device pixels in one of
    // the picture's own colours, in the picture box and in the view.
    void picturesStaySharp() {
        FitSession s;
        MainWindow& w = s.OpenHero(true);
        Trigger(w, "Casco");
        // An archive whose every picture is a checkerboard of palette entries 40 and 80.
        QTemporaryDir folder;
        std::vector<ByteVector> frames(kCursorFrames, EncodeCelFrame({{1}}, false));
        for (int code = 0; code < kItemPictureCodes; ++code) {
            std::vector<std::vector<int>> rows(56, std::vector<int>(ItemPictureWidth(code)));
            for (int y = 0; y < 56; ++y)
                for (int x = 0; x < ItemPictureWidth(code); ++x) rows[y][x] = (x + y) % 2 ? 40 : 80;
            frames.push_back(EncodeCelFrame(rows, false));
        }
        QVERIFY(WriteArchive(
            folder.filePath("DIABDAT.MPQ").toStdString(), {{std::string(kItemPicturesFile), CelFile(frames)},
                                                           {std::string(kTownPaletteFile), TestPalette()}}
        ));
        s.prompts.folderAnswers = {folder.path()};
        Trigger(w, "GameDataFolder");
        const QRgb first = qRgb(40, 215, 7), second = qRgb(80, 175, 7); // entries 40 and 80
        const int ratio = qRound(QGuiApplication::primaryScreen()->devicePixelRatio());

        PictureBox& box = w.Picture();
        const auto centre = [](const QImage& shot) {
            return shot.pixel(shot.width() / 2, shot.height() / 2) | 0xff000000;
        };
        QTRY_VERIFY2(box.Notice().isEmpty(), qPrintable(box.Notice())); // the pictures have come
        const QImage shot = box.grab().toImage();
        QCOMPARE(qRound(shot.devicePixelRatio()), ratio);
        // The middle of the box, 20 by 20 of the layout's pixels.
        const QPoint middle(shot.width() / 2, shot.height() / 2);
        const QRect area(middle - QPoint(10, 10) * ratio, QSize(20, 20) * ratio);
        QString why = SharpOrWhy(shot, area, first, second, ratio);
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("picture box: ") + why));

        CharacterView& view = *w.CharacterViewWindow();
        const QRect helm = view.SlotRect(*FindSlot("helm"));
        QTRY_VERIFY(
            centre(view.grab(helm).toImage()) == first || centre(view.grab(helm).toImage()) == second
        );
        const QImage cell = view.grab(helm).toImage();
        const QPoint cellMiddle(cell.width() / 2, cell.height() / 2);
        why = SharpOrWhy(
            cell, QRect(cellMiddle - QPoint(8, 8) * ratio, QSize(16, 16) * ratio), first, second, ratio
        );
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("view: ") + why));
    }

    // A view placed on a larger screen, floating at its far side, comes back inside this one.
    // The view and the library opened in either order, then the editor restarted with both open:
    // every window, frame included, stays inside the screen's free area, none lies over the
    // panel, and neither dock hides the other.
    void everyWindowStaysInsideAndClearOfThePanel_data() {
        QTest::addColumn<bool>("viewFirst");
        QTest::newRow("F2 then F3") << true;
        QTest::newRow("F3 then F2") << false;
    }
    void everyWindowStaysInsideAndClearOfThePanel() {
        QFETCH(bool, viewFirst);
        const auto check = [](MainWindow& w, const char* when) {
            QTest::qWait(50); // the docks' layout settles
            QApplication::processEvents();
            const QRect room = Room();
            const QRect panel(w.centralWidget()->mapToGlobal(QPoint(0, 0)), w.centralWidget()->size());
            const auto where = [](const QRect& r) {
                return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            };
            QVERIFY2(room.contains(w.frameGeometry()),
                     qPrintable(QStringLiteral("%1: window at %2 on %3").arg(when, where(w.frameGeometry()), where(room))));
            std::vector<QRect> floating, docks;
            for (QDockWidget* dock : {w.CharacterViewDock(), w.ItemLibraryDock()}) {
                if (!dock || dock->isHidden()) continue;
                // A tab behind the other dock's: in reach through its tab.
                if (!dock->isVisible() || dock->visibleRegion().isEmpty()) {
                    QVERIFY2(!w.tabifiedDockWidgets(dock).isEmpty(),
                             qPrintable(QStringLiteral("%1: %2 out of sight").arg(when, dock->objectName())));
                    continue;
                }
                const QRect frame = dock->isFloating()
                                        ? dock->frameGeometry()
                                        : QRect(dock->mapToGlobal(QPoint(0, 0)), dock->size());
                const QString name = dock->objectName();
                QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1: %2 at %3 on %4")
                                                              .arg(when, name, where(frame), where(room))));
                QVERIFY2(!frame.intersects(panel), qPrintable(QStringLiteral("%1: %2 at %3 over the panel at %4")
                                                                  .arg(when, name, where(frame), where(panel))));
                if (dock->isFloating()) floating.push_back(frame);
                docks.push_back(frame);
            }
            // A floating dock lies over no other dock.
            for (const QRect& one : floating)
                for (const QRect& other : docks)
                    QVERIFY2(one == other || !one.intersects(other),
                             qPrintable(QStringLiteral("%1: a floating dock over another").arg(when)));
        };
        {
            FitSession s;
            MainWindow& w = s.OpenHero(false);
            for (const Qt::Key key : viewFirst ? std::array{Qt::Key_F2, Qt::Key_F3} : std::array{Qt::Key_F3, Qt::Key_F2}) {
                QTest::keyClick(s.Panel().FinalItemName(), key);
                check(w, key == Qt::Key_F2 ? "the view opened" : "the library opened");
                if (QTest::currentTestFailed()) return;
            }
            w.close();
        }
        FitSession s;
        MainWindow& w = s.OpenHero(false);
        QTRY_VERIFY(w.CharacterViewDock() && w.CharacterViewDock()->isVisible() && w.ItemLibraryDock() &&
                    w.ItemLibraryDock()->isVisible());
        check(w, "restarted");
    }

    void aLayoutFromALargerScreenComesInside() {
        {
            FitSession s;
            MainWindow& w = s.OpenHero(true);
            QDockWidget* dock = w.CharacterViewDock();
            dock->setFloating(true);
            dock->setGeometry(3000, 1500, 900, 1400);
            w.close();
        }
        FitSession s;
        MainWindow& w = s.OpenHero(false);
        QDockWidget* dock = w.CharacterViewDock();
        QVERIFY(dock && dock->isVisible());
        QTRY_VERIFY2(
            Room().contains(dock->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                   .arg(dock->frameGeometry().x())
                                                                   .arg(dock->frameGeometry().y())
                                                                   .arg(dock->frameGeometry().width())
                                                                   .arg(dock->frameGeometry().height()))
        );
        QVERIFY(Room().contains(w.frameGeometry()));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
