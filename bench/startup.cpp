// Runs both start-up programs side by side, alternating, and compares their median wall times;
// on POSIX systems it also reports the median processor time (user + system) of each.
// Usage: bench_startup [RUNS] [FILE.CHA] [WORKING_FOLDER]   (QT_QPA_PLATFORM=offscreen is set)
// Both programs start in WORKING_FOLDER when given (the picture look-up reads it). Also reports
// the median peak memory of each. Exits 0 when the editor's median wall time is at most 1.5
// times the bare window's.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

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
    // Warm the caches for both; the editor tells its window's size, which the bare window takes.
    QByteArray shown;
    RunOnce(editor, {file}, &shown);
    const QString size = QString::fromLatin1(shown).trimmed();
    RunOnce(bare, {size});
    std::vector<double> editorWall, bareWall, editorCpu, bareCpu, editorPeak, barePeak;
    for (int i = 0; i < runs; ++i) {
        const Sample e = RunOnce(editor, {file});
        const Sample b = RunOnce(bare, {size});
        editorWall.push_back(e.wallMs);
        editorCpu.push_back(e.cpuMs);
        bareWall.push_back(b.wallMs);
        bareCpu.push_back(b.cpuMs);
        editorPeak.push_back(e.peakKb);
        barePeak.push_back(b.peakKb);
    }
    const double e = Median(editorWall), b = Median(bareWall);
    std::printf("window size %s\n", qPrintable(size));
    std::printf(
        "wall: editor window %.1f ms, bare window %.1f ms (medians of %d), ratio %.2f\n", e, b, runs, e / b
    );
#ifdef Q_OS_UNIX
    const double ec = Median(editorCpu), bc = Median(bareCpu);
    std::printf(
        "cpu:  editor window %.1f ms, bare window %.1f ms (medians of %d), ratio %.2f\n", ec, bc, runs,
        ec / bc
    );
#endif
    const double ep = Median(editorPeak), bp = Median(barePeak);
    if (bp > 0)
        std::printf("peak memory: editor window %.0f kB, bare window %.0f kB, ratio %.2f\n", ep, bp, ep / bp);
    return e <= 1.5 * b ? 0 : 1;
}
