// Program start: the application title, the main window, the message loop.
#include "app/application.h"

#include "app/main_window.h"
#include "editor/prompts.h"

#include <QApplication>
#include <QTimer>

namespace qm {

int RunEditor(int argc, char* argv[], bool exitWhenShown) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle());
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst(); // the program itself
    TForm1 window(arguments);
    window.show();
    if (exitWhenShown) {
        // Leave the loop directly: a close request would ask the Exit question.
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    }
    return app.exec();
}

} // namespace qm
