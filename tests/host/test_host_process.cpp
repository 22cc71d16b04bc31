// The real Ostrivane executable, run as a separate process under the offscreen platform,
// from a copy in a temporary folder so that what lies beside it is under the test's control.
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <memory>

namespace {

// A folder holding a copy of the host, optionally an App library, and fresh XDG folders.
class Install {
public:
    explicit Install(const QString& appLibrary)
    {
        QVERIFY(m_root.isValid());
        QVERIFY(QDir().mkpath(binDir()));
        QVERIFY(QFile::copy(QStringLiteral(OSTRIVANE_HOST_BINARY), binDir() + QStringLiteral("/Ostrivane")));
        QFile::setPermissions(binDir() + QStringLiteral("/Ostrivane"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!appLibrary.isEmpty())
            QVERIFY(QFile::copy(appLibrary, binDir() + QStringLiteral("/libApp.so")));
        QVERIFY(QFile::link(QStringLiteral(OSTRIVANE_FONTS_DIR), binDir() + QStringLiteral("/fonts")));
        for (const char* sub : {"home", "data", "config", "cache", "runtime", "work"})
            QVERIFY(QDir().mkpath(m_root.filePath(QString::fromLatin1(sub))));
        QFile::setPermissions(m_root.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString binDir() const { return m_root.filePath(QStringLiteral("bin")); }
    QString workDir() const { return m_root.filePath(QStringLiteral("work")); }
    QString libraryPath() const { return binDir() + QStringLiteral("/libApp.so"); }

    std::unique_ptr<QProcess> start(const QProcessEnvironment& extra = {})
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), m_root.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_root.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(QStringLiteral("runtime")));
        for (const QString& key : extra.keys())
            env.insert(key, extra.value(key));
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(workDir());
        process->setReadChannel(QProcess::StandardError);
        process->start(binDir() + QStringLiteral("/Ostrivane"), {});
        return process;
    }

private:
    QTemporaryDir m_root;
};

bool finishes(QProcess& process, int ms = 60000)
{
    if (process.waitForFinished(ms))
        return true;
    process.kill();
    process.waitForFinished();
    return false;
}

// The first stderr line that is not the offscreen platform talking about itself.
QString firstOwnLine(QProcess& process, int ms = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        while (process.canReadLine()) {
            const QString line = QString::fromLocal8Bit(process.readLine()).trimmed();
            if (!line.isEmpty() && !line.contains(QLatin1String("This plugin does not support")))
                return line;
        }
        if (process.state() == QProcess::NotRunning)
            return {};
        process.waitForReadyRead(200);
    }
    return {};
}

} // namespace

class TestHostProcess : public QObject {
    Q_OBJECT
private slots:
    void appStartsAndATerminationSignalEndsWithStatusZero_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void appStartsAndATerminationSignalEndsWithStatusZero()
    {
        QFETCH(int, signal);
        Install install(QStringLiteral(OSTRIVANE_APP_LIBRARY));
        auto process = install.start();
        QVERIFY(process->waitForStarted());
        const QString first = firstOwnLine(*process);
        QVERIFY2(!first.isEmpty(), "App printed nothing on stderr");
        QVERIFY2(!first.contains(QLatin1String("cannot start")), qPrintable(first));
        QCOMPARE(process->state(), QProcess::Running);
        ::kill(pid_t(process->processId()), signal);
        QVERIFY(finishes(*process));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QVERIFY2(process->exitCode() == 0, process->readAllStandardError().constData());
    }

    void closingTheWindowEndsWithStatusZero()
    {
        Install install(QStringLiteral(OSTRIVANE_FIXTURES_DIR "/closer/libApp.so"));
        auto process = install.start();
        QVERIFY(finishes(*process));
        const QByteArray err = process->readAllStandardError();
        QVERIFY2(err.contains("fixture app: started with 7 plug-ins"), err.constData());
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QVERIFY2(process->exitCode() == 0, err.constData());
    }

    void aLibraryThatCannotStartIsNamedAndFailsTheRun_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QString() << "does not exist";
        QTest::newRow("no entry point") << QStringLiteral(OSTRIVANE_FIXTURES_DIR "/no_entry/libApp.so") << "ostrivane_app_entry";
        QTest::newRow("other interface version") << QStringLiteral(OSTRIVANE_FIXTURES_DIR "/bad_abi/libApp.so")
                                                  << "host interface";
    }

    void aLibraryThatCannotStartIsNamedAndFailsTheRun()
    {
        QFETCH(QString, library);
        QFETCH(QString, reason);
        Install install(library);
        auto process = install.start();
        QVERIFY(finishes(*process));
        const QString err = QString::fromLocal8Bit(process->readAllStandardError());
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QVERIFY(process->exitCode() != 0);
        QVERIFY2(err.contains(install.libraryPath()), qPrintable(err));
        QVERIFY2(err.contains(reason), qPrintable(err));
        QVERIFY2(!err.contains(QLatin1String("entry called")), qPrintable(err));
    }

    void aDecoyLibraryInTheCurrentFolderOrSearchPathIsNeverLoaded()
    {
        Install install{QString()}; // nothing beside the program
        // A working App, where a bare name or a search path would find it.
        QVERIFY(QFile::copy(QStringLiteral(OSTRIVANE_APP_LIBRARY), install.workDir() + QStringLiteral("/libApp.so")));
        QProcessEnvironment env;
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), install.workDir());
        auto process = install.start(env);
        QVERIFY(finishes(*process));
        const QString err = QString::fromLocal8Bit(process->readAllStandardError());
        QVERIFY(process->exitCode() != 0);
        QVERIFY2(err.contains(install.libraryPath()), qPrintable(err));
    }
};

OSTRIVANE_TEST_MAIN(TestHostProcess)
#include "test_host_process.moc"
