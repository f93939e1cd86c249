// Runs both start-up programs side by side, alternating, and compares their median wall times.
// Usage: bench_startup [RUNS] [FILE.CHA]   (run from the build folder; QT_QPA_PLATFORM=offscreen is set)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double RunOnce(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
        std::exit(2);
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? args[1].toInt() : 21;
    const QString file = args.size() > 2 ? args[2] : QStringLiteral("../examples/hero.CHA");
    const QString dir = QCoreApplication::applicationDirPath();
    std::vector<double> editor, bare;
    RunOnce(dir + "/bench_start_editor", {file}); // warm the caches for both
    RunOnce(dir + "/bench_start_bare", {});
    for (int i = 0; i < runs; ++i) {
        editor.push_back(RunOnce(dir + "/bench_start_editor", {file}));
        bare.push_back(RunOnce(dir + "/bench_start_bare", {}));
    }
    const double e = Median(editor), b = Median(bare);
    std::printf("editor window: %.1f ms, bare window: %.1f ms (medians of %d), ratio %.2f\n", e, b, runs, e / b);
    return e <= 1.5 * b ? 0 : 1;
}
