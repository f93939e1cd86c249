// A bare Qt main window of the editor's size, shown and quit: the baseline for start-up time.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(789, 559);
    window.show();
    // Leave the loop directly: a close request would ask the Exit question.
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
