// Program start: the application title, the main window, the message loop.
#include "app/main_window.h"
#include "editor/prompts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(qm::ApplicationTitle());
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst(); // the program itself
    qm::TForm1 window(arguments);
    window.show();
    return app.exec();
}
