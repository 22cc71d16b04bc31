// Start-up: from starting the program to the splash page's first painted frame, against a bare
// Qt window (QApplication plus one shown widget) started the same way in the same run. Both run
// as fresh processes under the offscreen platform with empty settings folders, in interleaved
// rounds (the order swapping each round) so that a machine that speeds up or slows down during
// the run weighs on both alike. The figure to watch is the median of the rounds' ratios, which
// hides the machine's speed; the goal is at most 1.5. Peak memory is each process's resident
// high-water mark at its first frame.
//
//     bench_startup [rounds]        runs both (15 rounds unless told) and reports
//     bench_startup --bare-window   (internal) the bare window itself

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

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

struct Sample {
    double ms = -1;
    double peakMiB = 0;
};

// The resident high-water mark of a running process, from /proc.
double peakMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Starts `program`, waits for `marker` on stderr, stops it.
Sample timeToMarker(const QString& program, const QStringList& args, const QByteArray& marker)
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
    Sample sample;
    QByteArray seen;
    while (clock.elapsed() < 30000 && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(20);
        seen += process.readAllStandardError();
        if (seen.contains(marker)) {
            sample.ms = double(clock.nsecsElapsed()) / 1e6;
            sample.peakMiB = peakMiB(process.processId());
            break;
        }
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
    return sample;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0)
        return runBareWindow(argc, argv);
    QCoreApplication app(argc, argv); // for QProcess
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const QString self = QCoreApplication::applicationFilePath();
    const QString ostrivane = QStringLiteral(OSTRIVANE_OUT_DIR "/Ostrivane");

    auto bare = [&] { return timeToMarker(self, {"--bare-window"}, "bare window: first frame painted"); };
    auto splash = [&] { return timeToMarker(ostrivane, {}, "SplashScreen: first frame painted"); };
    bare();  // a first start of each warms the page cache; it is not counted
    splash();

    std::vector<double> bareMs, appMs, ratios, bareMiB, appMiB;
    for (int r = 0; r < rounds; ++r) {
        Sample b, a;
        if (r % 2 == 0) {
            b = bare();
            a = splash();
        } else {
            a = splash();
            b = bare();
        }
        if (a.ms < 0 || b.ms < 0) {
            std::fprintf(stderr, "bench_startup: round %d: the marker line never came\n", r + 1);
            return 1;
        }
        bareMs.push_back(b.ms);
        appMs.push_back(a.ms);
        ratios.push_back(a.ms / b.ms);
        bareMiB.push_back(b.peakMiB);
        appMiB.push_back(a.peakMiB);
        std::printf("round %2d: bare %6.1f ms  splash %6.1f ms  ratio %.2f\n", r + 1, b.ms, a.ms, a.ms / b.ms);
    }
    std::printf("\nmedians over %d interleaved rounds:\n", rounds);
    std::printf("  bare Qt window, first frame   %7.1f ms   peak memory %6.1f MiB\n", median(bareMs), median(bareMiB));
    std::printf("  splash page, first frame      %7.1f ms   peak memory %6.1f MiB\n", median(appMs), median(appMiB));
    std::printf("  ratio_to_bare_window          %7.2f   (goal: at most 1.50)\n", median(ratios));
    return 0;
}
