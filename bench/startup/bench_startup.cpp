// Start-up: from starting the program to the splash page's first painted frame, against a bare
// Qt window (QApplication plus one shown widget) started the same way in the same run. Both run
// as fresh processes under the offscreen platform with empty settings folders; the figure to
// watch is the ratio, which hides the machine's speed.
//
//     bench_startup                 runs both and reports the ratio
//     bench_startup --bare-window   (internal) the bare window itself

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), palette().window());
        if (!m_painted) {
            m_painted = true;
            std::fprintf(stderr, "bare window: first frame painted\n");
            std::fflush(stderr);
        }
    }

private:
    bool m_painted = false;
};

int runBareWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(1280, 800);
    window.show();
    return app.exec();
}

// Starts `program`, waits for `marker` on stderr, stops it; the time to the marker in ns.
double timeToMarker(const QString& program, const QStringList& args, const QByteArray& marker)
{
    QTemporaryDir root;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char* sub : {"home", "data", "config", "cache", "runtime"})
        QDir().mkpath(root.filePath(sub));
    QFile::setPermissions(root.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert("HOME", root.filePath("home"));
    env.insert("XDG_DATA_HOME", root.filePath("data"));
    env.insert("XDG_CONFIG_HOME", root.filePath("config"));
    env.insert("XDG_CACHE_HOME", root.filePath("cache"));
    env.insert("XDG_RUNTIME_DIR", root.filePath("runtime"));

    QProcess process;
    process.setProcessEnvironment(env);
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    clock.start();
    process.start(program, args);
    double elapsed = -1;
    QByteArray seen;
    while (clock.elapsed() < 30000 && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(20);
        seen += process.readAllStandardError();
        if (seen.contains(marker)) {
            elapsed = double(clock.nsecsElapsed());
            break;
        }
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
    return elapsed;
}

QString g_self;
double g_appMean = 0, g_bareMean = 0;

void measure(benchmark::State& state, const QString& program, const QStringList& args, const char* marker, double& mean)
{
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        const double ns = timeToMarker(program, args, marker);
        if (ns < 0) {
            state.SkipWithError("the marker line never came");
            return;
        }
        state.SetIterationTime(ns / 1e9);
        total += ns;
        ++runs;
    }
    mean = runs ? total / runs : 0;
}

void BM_BareQtWindowFirstPaint(benchmark::State& state)
{
    measure(state, g_self, {"--bare-window"}, "bare window: first frame painted", g_bareMean);
}

void BM_SplashFirstPaint(benchmark::State& state)
{
    measure(state, QStringLiteral(OSTRIVANE_OUT_DIR "/Ostrivane"), {}, "SplashScreen: first frame painted", g_appMean);
    if (g_bareMean > 0)
        state.counters["ratio_to_bare_window"] = g_appMean / g_bareMean;
}

} // namespace

BENCHMARK(BM_BareQtWindowFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SplashFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0)
        return runBareWindow(argc, argv);
    QCoreApplication app(argc, argv); // for QProcess
    g_self = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
