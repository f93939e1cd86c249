// Starts the editor window on a character file, quits as soon as it has been shown.
#include "app/main_window.h"
#include "editor/prompts.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(qm::ApplicationTitle());
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    qm::TForm1 window(arguments);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
