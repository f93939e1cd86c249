// A bare Qt main window, shown and quit: the baseline for start-up time.
// Usage: bench_start_bare [WIDTHxHEIGHT]   (the editor's size; 789x559 when not given)
#include "peak_memory.h"

#include <QApplication>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    QSize size(789, 559);
    if (argc > 1) {
        const QStringList parts = QString::fromLatin1(argv[1]).split(QLatin1Char('x'));
        if (parts.size() == 2) size = QSize(parts[0].toInt(), parts[1].toInt());
    }
    window.resize(size);
    window.show();
    // Leave the loop directly: a close request would ask the Exit question.
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    const int status = app.exec();
    PrintPeakMemory();
    return status;
}
