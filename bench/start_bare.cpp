// The anchors for start-up time: a bare Qt main window, or (with --text) one with a menu bar, a
// label and a line edit, the least a window with text in it pays (fonts, text layout), shown and
// quit.
// Usage: bench_start_bare [--text] [WIDTHxHEIGHT]   (the editor's size; 789x559 when not given)
#include "peak_memory.h"
#include "window_drawn.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringList>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    QSize size(789, 559);
    bool text = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLatin1(argv[i]);
        if (argument == QLatin1String("--text")) {
            text = true;
            continue;
        }
        const QStringList parts = argument.split(QLatin1Char('x'));
        if (parts.size() == 2) size = QSize(parts[0].toInt(), parts[1].toInt());
    }
    if (text) {
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Load"));
        auto* central = new QWidget(&window);
        auto* row = new QHBoxLayout(central);
        row->addWidget(new QLabel(QStringLiteral("Final Item Name"), central));
        row->addWidget(new QLineEdit(QStringLiteral("King's Long Sword of haste"), central));
        window.setCentralWidget(central);
    }
    window.resize(size);
    window.show();
    LeaveAtFirstDrawnWindow(window);
    const int status = app.exec();
    PrintPeakMemory();
    return status;
}
