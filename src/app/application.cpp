// Program start: the application title, the main window, the message loop.
#include "app/application.h"

#include "app/main_window.h"
#include "editor/file_names.h"
#include "editor/prompts.h"
#include "model/file_io.h"

#include <QApplication>
#include <QFont>
#include <QTimer>

#include <cstdio>

namespace qm {

int RunEditor(int argc, char* argv[], bool exitWhenShown) {
    IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle());
    // The editor's texts are short Latin-script labels, names and numbers: they are drawn without
    // the full shaping pass, which is a twentieth of the start-up work. Scripts that need shaping
    // still get it.
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
    // File names are bytes here: taken from argv as they are, so that a name that is not UTF-8
    // still opens (Qt's own list would have decoded it lossily).
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << FileNameFromNative(argv[i]);
    MainWindow window(arguments);
    window.show();
    if (exitWhenShown) {
        // Tell the size that was shown (the start-up benchmark makes its bare window the same), then
        // leave the loop directly: a close request would ask the Exit question.
        std::printf("%dx%d\n", window.width(), window.height());
        std::fflush(stdout);
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    }
    return app.exec();
}

} // namespace qm
