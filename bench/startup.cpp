// Runs the editor and its two anchors (a bare main window, and one with a menu bar, a label and a
// line edit) side by side, alternating, and compares their median wall times; on POSIX systems it
// also reports the median processor time (user + system) of each, and where valgrind is present
// the instructions each executes from start to its first drawn window (callgrind: the same count
// on every run, whatever else the machine does).
// Usage: bench_startup [RUNS] [FILE.CHA] [WORKING_FOLDER]   (QT_QPA_PLATFORM=offscreen is set)
// The programs start in WORKING_FOLDER when given (the picture look-up reads it). Also reports
// the median peak memory of each. Exits 0 when the editor costs at most 1.5 times the text
// window: in instructions where they were counted, else in median wall time.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

struct Sample {
    double wallMs = 0;
    double cpuMs = 0;
    double peakKb = 0;
};

QString workingFolder;

double ChildrenCpuMs() {
#ifdef Q_OS_UNIX
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
#else
    return 0;
#endif
}

Sample RunOnce(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
    const double cpuBefore = ChildrenCpuMs();
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
        std::exit(2);
    }
    Sample sample{static_cast<double>(timer.nsecsElapsed()) / 1e6, ChildrenCpuMs() - cpuBefore};
    const QByteArray printed = process.readAllStandardOutput();
    for (const QByteArray& line : printed.split('\n'))
        if (line.startsWith("peak ")) sample.peakKb = line.split(' ').value(1).toDouble();
    if (output) *output = printed.split('\n').value(0);
    return sample;
}

// The instructions a program executes, counted by callgrind; 0 where valgrind is missing.
double Instructions(const QString& program, const QStringList& arguments) {
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) return 0;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
    process.start(
        valgrind, QStringList{QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=/dev/null"),
                              program} +
                      arguments
    );
    if (!process.waitForFinished(600000)) return 0;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Collected : (\\d+)")).match(QString::fromLatin1(process.readAllStandardError()));
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 21;
    QString file = args.size() > 2 ? args[2] : QStringLiteral("../../examples/hero.CHA");
    file = QFileInfo(file).absoluteFilePath();
    if (args.size() > 3) workingFolder = args[3];
    const QString dir = QCoreApplication::applicationDirPath();
    const QString editor = dir + "/bench_start_editor", bare = dir + "/bench_start_bare";
    // Warm the caches for all; the editor tells its window's size, which the anchors take.
    QByteArray shown;
    RunOnce(editor, {file}, &shown);
    const QString size = QString::fromLatin1(shown).trimmed();
    const QStringList bareArguments{size}, textArguments{QStringLiteral("--text"), size};
    RunOnce(bare, bareArguments);
    RunOnce(bare, textArguments);
    std::vector<double> editorWall, bareWall, textWall, editorCpu, bareCpu, textCpu, editorPeak, barePeak, textPeak;
    for (int i = 0; i < runs; ++i) {
        const Sample e = RunOnce(editor, {file});
        const Sample b = RunOnce(bare, bareArguments);
        const Sample t = RunOnce(bare, textArguments);
        editorWall.push_back(e.wallMs);
        editorCpu.push_back(e.cpuMs);
        editorPeak.push_back(e.peakKb);
        bareWall.push_back(b.wallMs);
        bareCpu.push_back(b.cpuMs);
        barePeak.push_back(b.peakKb);
        textWall.push_back(t.wallMs);
        textCpu.push_back(t.cpuMs);
        textPeak.push_back(t.peakKb);
    }
    const double e = Median(editorWall), b = Median(bareWall), t = Median(textWall);
    std::printf("window size %s\n", qPrintable(size));
    std::printf(
        "wall: editor %.1f ms, bare window %.1f ms, text window %.1f ms (medians of %d); "
        "ratio to bare %.2f, to text %.2f\n",
        e, b, t, runs, e / b, e / t
    );
#ifdef Q_OS_UNIX
    const double ec = Median(editorCpu), bc = Median(bareCpu), tc = Median(textCpu);
    std::printf(
        "cpu:  editor %.1f ms, bare window %.1f ms, text window %.1f ms (medians of %d); "
        "ratio to bare %.2f, to text %.2f\n",
        ec, bc, tc, runs, ec / bc, ec / tc
    );
#endif
    const double ep = Median(editorPeak), bp = Median(barePeak), tp = Median(textPeak);
    if (bp > 0 && tp > 0)
        std::printf(
            "peak memory: editor %.0f kB, bare window %.0f kB, text window %.0f kB; ratio to bare %.2f, "
            "to text %.2f\n",
            ep, bp, tp, ep / bp, ep / tp
        );
    const double ei = Instructions(editor, {file}), bi = Instructions(bare, bareArguments),
                 ti = Instructions(bare, textArguments);
    if (ei > 0 && bi > 0 && ti > 0) {
        std::printf(
            "instructions (callgrind): editor %.1f M, bare window %.1f M, text window %.1f M; "
            "ratio to bare %.2f, to text %.2f\n",
            ei / 1e6, bi / 1e6, ti / 1e6, ei / bi, ei / ti
        );
        return ei <= 1.5 * ti ? 0 : 1;
    }
    return e <= 1.5 * t ? 0 : 1;
}
