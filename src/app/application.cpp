// Program start: the application title, the main window, the message loop.
#include "app/application.h"

#include "app/languages.h"
#include "app/main_window.h"
#include "editor/file_names.h"
#include "editor/prompts.h"
#include "platform/file_io.h"
#include "platform/process.h"

#include <QApplication>
#include <QFont>

#include <cstdio>
#include <string>
#include <string_view>

namespace qm {

namespace {

// The languages' codes as the help names them: "en, de, fr, es, pl, ru, pt_BR".
std::string LanguageCodes() {
    std::string codes;
    for (const Language& language : Languages())
        codes += (codes.empty() ? "" : ", ") + std::string(language.code);
    return codes;
}

std::string Usage() {
    return "Usage: quillmarrow [--game-data FOLDER] [--lang CODE] [FILE.CHA]\n"
           "Opens FILE.CHA, or the trainer's Temp_DAD.cha when none is named, in the item editor.\n"
           "\n"
           "Options:\n"
           "  --game-data FOLDER  look for the game's DIABDAT.MPQ in FOLDER first, this time only\n"
           "  --lang CODE         speak this language this time: one of " +
           LanguageCodes() +
           "\n"
           "  -h, --help          print this help and exit\n";
}

// Answers --help, and refuses an option without its value, before any window exists: neither
// needs a display. Returns the exit status, or -1 when the editor is to start.
int AnswerArguments(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--") break; // what follows is a file name, whatever it looks like
        if (word == "--help" || word == "-h") {
            std::fputs(Usage().c_str(), stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        }
        if (word == "--game-data") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "quillmarrow: --game-data needs a FOLDER\n\n%s", Usage().c_str());
                return 2;
            }
            ++i;
        }
        if (word == "--lang") {
            if (i + 1 >= argc || KnownLanguage(QString::fromLocal8Bit(argv[i + 1])).isEmpty()) {
                std::fprintf(
                    stderr, "quillmarrow: --lang needs one of %s\n\n%s", LanguageCodes().c_str(),
                    Usage().c_str()
                );

                return 2;
            }
            ++i;
        }
    }
    return -1;
}

} // namespace

int RunEditor(int argc, char* argv[], const std::function<void(QWidget& window)>& whenShown) {
    if (const int status = AnswerArguments(argc, argv); status >= 0) return status;
    IgnoreWriteSignals();
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle());
    // The editor's texts are short Latin-script labels, names and numbers: they are drawn without
    // the full shaping pass, which is a twentieth of the start-up work. Scripts that need shaping
    // still get it.
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
    // File names are the system's own: bytes taken as they are, so that a name that is not UTF-8
    // still opens (Qt's own list would have decoded it lossily), or on Windows the Unicode command
    // line as UTF-8 (its argv would lose a name outside the ANSI code page).
    QStringList arguments;
    const std::vector<std::string> words = ProgramArguments(argc, argv);
    QString language;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "--") {
            for (; i < words.size(); ++i) arguments << FileNameFromNative(words[i].c_str());
            break;
        }
        if (words[i] == "--lang" && i + 1 < words.size()) {
            language = QString::fromStdString(words[++i]);
            continue;
        }
        arguments << FileNameFromNative(words[i].c_str());
        // The game data folder is a name, whatever it looks like.
        if (words[i] == "--game-data" && i + 1 < words.size())
            arguments << FileNameFromNative(words[++i].c_str());
    }
    SpeakLanguage(app, LanguageToSpeak(language));
    MainWindow window(arguments);
    window.show();
    if (whenShown) {
        // Tell the size that was shown: the start-up benchmark makes its bare window the same.
        std::printf("%dx%d\n", window.width(), window.height());
        std::fflush(stdout);
        whenShown(window);
    }
    return app.exec();
}

} // namespace qm
