// A menu in columns works from the keyboard as a menu does.
#include "ui/column_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

class ColumnMenuTest : public QObject {
    Q_OBJECT
private slots:
    void arrowKeysMoveThroughTheColumnsAndEnterChooses() {
        QWidget host;
        host.resize(300, 300);
        host.show();
        QMenu menu(&host);
        QList<QAction*> entries;
        int chosen = 0;
        for (int i = 1; i <= 25; ++i) {
            auto* entry = new QAction(QStringLiteral("Item %1").arg(i), &host);
            connect(entry, &QAction::triggered, [&chosen, i] { chosen = i; });
            entries << entry;
        }
        qm::ColumnMenu columns(menu, 20);
        columns.SetEntries(entries);
        menu.popup(QPoint(0, 0));
        QApplication::processEvents();
        // Keys go where the application sends them while the menu is open.
        const auto press = [&](Qt::Key key) { QTest::keyClick(host.windowHandle(), key); };
        // Opened without the mouse, Item 1 is highlighted: Down, Down is Item 3, Right Item 23.
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Right);
        press(Qt::Key_Up);
        press(Qt::Key_Return);
        QCOMPARE(chosen, 22);
        QVERIFY(!menu.isVisible());
    }
};

QTEST_MAIN(ColumnMenuTest)
#include "column_menu_test.moc"
