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
        qm::FillMenuInColumns(menu, entries, 20);
        menu.popup(QPoint(0, 0));
        QApplication::processEvents();
        const auto focused = [] {
            auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
            return button ? button->text() : QString();
        };
        QTest::keyClick(&menu, Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("Item 1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("Item 2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("Item 22"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(chosen, 22);
        QVERIFY(!menu.isVisible());
    }
};

QTEST_MAIN(ColumnMenuTest)
#include "column_menu_test.moc"
