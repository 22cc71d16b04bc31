// The real program, started as a separate process under the offscreen platform.
#include "support/test_main.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Gives each test its own directory tree, deleted with the object. Processes started from the same
// Run share that tree, which is how a second instance meets the box of the first, so the Run must
// outlive them.
class Run {
public:
    Run()
    {
        for (const char* sub : {"home", "data", "config", "cache", "runtime"})
            QDir().mkpath(m_root.filePath(QString::fromLatin1(sub)));
        // The XDG rules ask for a runtime directory that only its owner can access, and Qt checks
        // its permissions.
        QFile::setPermissions(m_root.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString dataDir() const { return m_root.filePath("data"); }

    std::unique_ptr<QProcess> start()
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        for (const char* sub : {"home", "data", "config", "cache", "runtime"}) {
            const QString name = QString::fromLatin1(sub);
            // For example "home" becomes HOME, "data" becomes XDG_DATA_HOME and "runtime" becomes
            // XDG_RUNTIME_DIR.
            const QString var = name == "home" ? "HOME" : "XDG_" + name.toUpper() + (name == "runtime" ? "_DIR" : "_HOME");
            env.insert(var, m_root.filePath(name));
        }
        process->setProcessEnvironment(env);
        // Makes canReadLine and readLine in waitForLine work on stderr instead of stdout.
        process->setReadChannel(QProcess::StandardError);
        process->start(qEnvironmentVariable("OSTRIVANE_OUT_DIR") + "/Ostrivane", {});
        return process;
    }

private:
    QTemporaryDir m_root;
};

// Waits for a stderr line containing `text`; gives every line read so far.
bool waitForLine(QProcess& process, const QString& text, QStringList& seen, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        while (process.canReadLine()) {
            seen << QString::fromLocal8Bit(process.readLine()).trimmed();
            // Reading stops at the match. Later lines stay buffered in the process, so the next
            // call carries on from there with the same list.
            if (seen.last().contains(text))
                return true;
        }
        // A process that has ended cannot produce the line any more, so there is no point in
        // waiting out the time. Complete lines still in the buffer are read first.
        if (process.state() == QProcess::NotRunning && !process.canReadLine())
            return false;
        process.waitForReadyRead(100);
    }
    return false;
}

QMap<QString, QPair<qint64, QDateTime>> snapshot(const QString& dir)
{
    QMap<QString, QPair<qint64, QDateTime>> out;
    for (QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QFileInfo info(it.next());
        out.insert(info.filePath(), {info.size(), info.lastModified()});
    }
    return out;
}

void stop(QProcess& process)
{
    process.terminate();
    // The program gets ten seconds to close by itself before it is killed.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace

class TestStartupProcess : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheSplashThenShowsTheDashboard()
    {
        Run run;
        auto first = run.start();
        QStringList seen;
        QVERIFY2(waitForLine(*first, "AppRouter: /splashScreen", seen, 30000), qPrintable(seen.join('\n')));
        QVERIFY2(seen.filter("title \"Ostrivane\"").size() >= 1, qPrintable(seen.join('\n')));
        QElapsedTimer clock;
        clock.start();
        QVERIFY2(waitForLine(*first, "AppRouter: /dashboard (root stack: DashboardRoute)", seen, 10000),
                 qPrintable(seen.join('\n')));
        // The clock starts only once the splash line has been read, which may be a little late, so
        // the limit is below the full two seconds.
        QVERIFY(clock.elapsed() >= 1500);

        // A second instance finds the box held: it says why, exits non-zero, changes nothing.
        const auto before = snapshot(run.dataDir());
        // Without this check, two empty snapshots would compare equal and prove nothing.
        QVERIFY(!before.isEmpty());
        auto second = run.start();
        QVERIFY(second->waitForFinished(10000));
        QVERIFY(second->exitCode() != 0);
        const QString errors = QString::fromLocal8Bit(second->readAllStandardError());
        QVERIFY2(errors.contains("cannot start") && errors.contains("already running"), qPrintable(errors));
        // The refused instance must stop before it shows a first page.
        QVERIFY(!errors.contains("AppRouter:"));
        QCOMPARE(snapshot(run.dataDir()), before);
        stop(*first);
    }
};

OSTRIVANE_TEST_MAIN(TestStartupProcess)
#include "test_startup_process.moc"
