// A bare Qt main window of the editor's size, shown and quit: the baseline for start-up time.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(789, 559);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
