// The real Ostrivane executable, run as a separate process under the offscreen platform,
// from a copy in a temporary folder so that what lies beside it is under the test's control.
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <QFileInfo>

#include <csignal>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder holding a copy of the host, optionally an App library, and fresh XDG folders.
class Install {
public:
    // An empty appLibrary leaves nothing beside the program, as the tests for a missing library
    // need. A QVERIFY that fails here returns from the constructor only: the failure is recorded,
    // but the test goes on with a half-made folder.
    explicit Install(const QString& appLibrary)
    {
        QVERIFY(m_root.isValid());
        QVERIFY(QDir().mkpath(binDir()));
        QVERIFY(QFile::copy(QStringLiteral(OSTRIVANE_HOST_BINARY), binDir() + QStringLiteral("/Ostrivane")));
        // The mode is set outright, so the copy can be run whatever permissions the built file
        // had.
        QFile::setPermissions(binDir() + QStringLiteral("/Ostrivane"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!appLibrary.isEmpty())
            QVERIFY(QFile::copy(appLibrary, binDir() + QStringLiteral("/libApp.so")));
        QVERIFY(QFile::link(QStringLiteral(OSTRIVANE_FONTS_DIR), binDir() + QStringLiteral("/fonts")));
        for (const char* sub : {"home", "data", "config", "cache", "runtime", "work"})
            QVERIFY(QDir().mkpath(m_root.filePath(QString::fromLatin1(sub))));
        // Qt expects the runtime folder to be open to its owner only and warns about other modes,
        // which would add noise to the stderr the tests read.
        QFile::setPermissions(m_root.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString binDir() const { return m_root.filePath(QStringLiteral("bin")); }
    QString folder(const QString& sub) const { return m_root.filePath(sub); }
    // Where App keeps its settings box, and the preferences file.
    QString boxDir() const { return folder(QStringLiteral("data/Ostrivane/Ostrivane")); }
    // The extension comes without its dot: "lock" gives "corvalinth_dashboard.lock" in the box
    // folder.
    QString boxFile(const char* extension) const
    {
        return boxDir() + QStringLiteral("/corvalinth_dashboard.") + QLatin1String(extension);
    }
    QString preferencesFile() const { return folder(QStringLiteral("config/Ostrivane/Ostrivane.ini")); }
    QString workDir() const { return m_root.filePath(QStringLiteral("work")); }
    QString libraryPath() const { return binDir() + QStringLiteral("/libApp.so"); }

    // Returns without waiting for the program to come up; callers use waitForStarted(),
    // waitForLine() or finishes(). The variables in extra are applied last, so they win over the
    // inherited ones and over those set here.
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
        // waitForReadyRead() watches the current read channel, so without this waitForLine() would
        // be waiting on stdout.
        process->setReadChannel(QProcess::StandardError);
        process->start(binDir() + QStringLiteral("/Ostrivane"), {});
        return process;
    }

private:
    // Deleted with all its contents when the Install goes. Tests declare the Install before the
    // process, so the QProcess is destroyed first and the program no longer runs when its folder
    // is removed.
    QTemporaryDir m_root;
};

// A process that overruns is killed and reaped, so no child outlives the test, and the result is
// still false. waitForFinished() also gives false for a process already seen to have ended, so
// call this once for each run.
bool finishes(QProcess& process, int ms = 60000)
{
    if (process.waitForFinished(ms))
        return true;
    process.kill();
    process.waitForFinished();
    return false;
}

// Reads stderr until a line holds `needle`; everything read so far goes to `seen`.
bool waitForLine(QProcess& process, const QString& needle, QString& seen, int ms = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        // The output is collected, so a needle split across two reads is still found. Reading
        // comes before the state check, so the last words of a process that has just ended are
        // searched too.
        seen += QString::fromLocal8Bit(process.readAllStandardError());
        if (seen.contains(needle))
            return true;
        if (process.state() == QProcess::NotRunning)
            return false;
        // Short waits of 100 ms let the loop look at the clock again even when the process prints
        // nothing.
        process.waitForReadyRead(100);
    }
    return false;
}

// QDir::System is needed for FIFOs, which are otherwise left out. Sorting by name lets two
// listings be compared directly.
QStringList listing(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
}

// The program has not run yet, so the folder for the file may not exist and is made first.
bool makeFifo(const QString& path)
{
    return QDir().mkpath(QFileInfo(path).path()) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// The sign that the start is over. Tests wait for it before sending a signal that should lead to
// an orderly quit, and the text must match what the program prints.
const QString kSplashPainted = QStringLiteral("SplashScreen: first frame painted");

} // namespace

// Every test builds its own Install, so no lock, settings file or library is shared between runs.
// The program is judged from outside, by its stderr, its exit status and the files it leaves. The
// waits have limits, so a program that hangs fails its test instead of stopping the whole run.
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
        QString seen;
        // The signal must wait for the first frame: sent earlier, it may end the process with
        // another status, as the tests of an unfinished start allow.
        QVERIFY2(waitForLine(*process, kSplashPainted, seen), qPrintable(seen));
        QVERIFY2(!seen.contains(QLatin1String("cannot start")), qPrintable(seen));
        QCOMPARE(process->state(), QProcess::Running);
        ::kill(pid_t(process->processId()), signal);
        QVERIFY(finishes(*process));
        // A process killed by an unhandled signal is reported as CrashExit, so NormalExit shows
        // that the program caught the signal and quit by itself.
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QVERIFY2(process->exitCode() == 0, process->readAllStandardError().constData());
    }

    // Before the loop serves, nothing is queued that a quit would wait for: the signal ends
    // the process at once.
    void aTerminationSignalDuringAStuckStartEndsTheProcess_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void aTerminationSignalDuringAStuckStartEndsTheProcess()
    {
        QFETCH(int, signal);
        Install install(QStringLiteral(OSTRIVANE_FIXTURES_DIR "/stuck/libApp.so"));
        auto process = install.start();
        QString seen;
        // The fixture prints this line from inside its start, so the signal is known to arrive
        // while the start is held up.
        QVERIFY2(waitForLine(*process, QStringLiteral("fixture app: stuck"), seen), qPrintable(seen));
        ::kill(pid_t(process->processId()), signal);
        QVERIFY2(finishes(*process, 10000), "the signal did not end a stuck start");
        // Death by the signal and a non-zero status are both accepted. A status of 0 is not, since
        // it would claim a run that never got going.
        QVERIFY(process->exitStatus() == QProcess::CrashExit || process->exitCode() != 0);
    }

    // A FIFO in place of a settings file must never hang the start: the box refuses it at
    // once (status 3, naming it, the folder as it was); the preferences start on defaults.
    void aFifoInPlaceOfASettingsFileNeverHangsTheStart_data()
    {
        // "ini" selects the preferences file; the other values are extensions of the box file, so
        // "brisvel" gives "corvalinth_dashboard.brisvel".
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("terminated");  // SIGTERM at once, while the start runs
        QTest::newRow("box file") << "brisvel" << false;
        QTest::newRow("box file, SIGTERM during the start") << "brisvel" << true;
        QTest::newRow("compaction file, no box") << "brisvelc" << false;
        QTest::newRow("preferences file") << "ini" << false;
        QTest::newRow("preferences file, SIGTERM during the start") << "ini" << true;
    }
    void aFifoInPlaceOfASettingsFileNeverHangsTheStart()
    {
        QFETCH(QString, which);
        QFETCH(bool, terminated);
        Install install(QStringLiteral(OSTRIVANE_APP_LIBRARY));
        const QString fifo = which == "ini" ? install.preferencesFile() : install.boxFile(qPrintable(which));
        QVERIFY(makeFifo(fifo));
        const QString folder = QFileInfo(fifo).path();
        // Taken after the FIFO is made, so the FIFO itself belongs to the expected listing.
        const QStringList before = listing(folder);
        auto process = install.start();
        if (terminated) {
            // The process id is valid only once the process has started; before that it is 0, and
            // kill() with 0 would signal the test's own process group.
            QVERIFY(process->waitForStarted());
            ::kill(pid_t(process->processId()), SIGTERM);
            QVERIFY2(finishes(*process, 10000), "SIGTERM did not end the start");
            QVERIFY(process->exitStatus() == QProcess::CrashExit || process->exitCode() != 0);
            return;
        }
        QString seen;
        if (which == "ini") {
            // Bad preferences do not stop the program, so this case waits for the first frame and
            // then checks that the warning named the file.
            QVERIFY2(waitForLine(*process, kSplashPainted, seen, 30000), qPrintable(seen));
            QVERIFY2(seen.contains(fifo), qPrintable(seen));
            ::kill(pid_t(process->processId()), SIGTERM);
            QVERIFY(finishes(*process, 10000));
            QCOMPARE(process->exitCode(), 0);
            QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());  // never written through
            return;
        }
        // No signal is sent for the box files: the program has to give up by itself.
        QVERIFY2(finishes(*process, 30000), "the start hung on the FIFO");
        seen += QString::fromLocal8Bit(process->readAllStandardError());
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 3);
        QVERIFY2(seen.contains(QLatin1String("Ostrivane cannot start")) && seen.contains(fifo), qPrintable(seen));
        // The refused start must not leave a lock file or a new box file beside the FIFO.
        QCOMPARE(listing(folder), before);
    }

    // The box file is locked too, so a second instance stays out once the lock file is gone,
    // and leaves nothing behind.
    void aDeletedLockFileDoesNotLetASecondInstanceIn()
    {
        Install install(QStringLiteral(OSTRIVANE_APP_LIBRARY));
        auto first = install.start();
        QString seen;
        // The first instance must be fully up, or the second could get to the files before it.
        QVERIFY2(waitForLine(*first, kSplashPainted, seen), qPrintable(seen));
        // Removing the file takes away only its name. The first instance keeps running, while a
        // newcomer finds no lock file at that path.
        QVERIFY(QFile::remove(install.boxFile("lock")));
        const QStringList before = listing(install.boxDir());

        auto second = install.start();
        QVERIFY(finishes(*second));
        const QString err = QString::fromLocal8Bit(second->readAllStandardError());
        QCOMPARE(second->exitCode(), 3);
        QVERIFY2(err.contains(QLatin1String("Ostrivane is already running")), qPrintable(err));
        // The listing was taken after the removal, so a lock file created by the second instance
        // and left behind would show here.
        QCOMPARE(listing(install.boxDir()), before);

        ::kill(pid_t(first->processId()), SIGTERM);
        QVERIFY(finishes(*first));
        // The first instance still quits normally, so neither the removal nor the second start
        // disturbed it.
        QCOMPARE(first->exitCode(), 0);
    }

    // The reason the settings folder cannot be made, not a vague "no folder".
    void aSettingsFolderThatCannotBeMadeIsNamedWithItsCause_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file in the way") << "file" << "Not a directory";
        QTest::newRow("a symbolic link loop") << "loop" << "Too many levels of symbolic links";
        QTest::newRow("permission denied") << "read-only" << "Permission denied";
    }
    void aSettingsFolderThatCannotBeMadeIsNamedWithItsCause()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, reason);
        if (obstacle == "read-only" && ::geteuid() == 0)
            QSKIP("root may write anywhere");
        Install install(QStringLiteral(OSTRIVANE_APP_LIBRARY));
        // The obstacle sits one level above the box folder, yet the message must name the full box
        // folder the program wanted.
        const QString blocked = install.folder(QStringLiteral("data/Ostrivane"));
        // Opening the temporary QFile creates an empty file, which closes at the end of the
        // statement. The loop is a symbolic link that points to itself. The last case leaves the
        // data folder readable and searchable but takes away the right to create entries in it.
        if (obstacle == "file")
            QVERIFY(QFile(blocked).open(QIODevice::WriteOnly));
        else if (obstacle == "loop")
            QVERIFY(QFile::link(blocked, blocked));
        else
            QVERIFY(QFile::setPermissions(install.folder(QStringLiteral("data")), QFile::ReadOwner | QFile::ExeOwner));
        QProcessEnvironment env;
        // System error texts are translated, so the C locale keeps them equal to the English
        // reasons in the rows.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        auto process = install.start(env);
        QVERIFY(finishes(*process));
        const QString err = QString::fromLocal8Bit(process->readAllStandardError());
        QCOMPARE(process->exitCode(), 3);
        QVERIFY2(err.contains(install.boxDir()) && err.contains(reason), qPrintable(err));
        QVERIFY2(!err.contains(QLatin1String("reports no")), qPrintable(err));
        // Without write access to this folder, entries inside it could not be deleted along with
        // the temporary folder.
        QFile::setPermissions(install.folder(QStringLiteral("data")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void closingTheWindowEndsWithStatusZero()
    {
        Install install(QStringLiteral(OSTRIVANE_FIXTURES_DIR "/closer/libApp.so"));
        auto process = install.start();
        // The test sends nothing to the process, so the run ends only if the fixture closes its
        // own window.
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
        // The empty path makes Install copy no library, so the program finds none beside itself.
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
        // A normal exit with a non-zero status means the program noticed the problem and reported
        // it instead of crashing.
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QVERIFY(process->exitCode() != 0);
        QVERIFY2(err.contains(install.libraryPath()), qPrintable(err));
        QVERIFY2(err.contains(reason), qPrintable(err));
        // This text would show that the library's entry had run. A library with another interface
        // version has to be turned down before that.
        QVERIFY2(!err.contains(QLatin1String("entry called")), qPrintable(err));
    }

    void aDecoyLibraryInTheCurrentFolderOrSearchPathIsNeverLoaded()
    {
        // The braces matter: with parentheses this line would declare a function named install
        // instead of an object.
        Install install{QString()}; // nothing beside the program
        // A working App, where a bare name or a search path would find it.
        QVERIFY(QFile::copy(QStringLiteral(OSTRIVANE_APP_LIBRARY), install.workDir() + QStringLiteral("/libApp.so")));
        QProcessEnvironment env;
        // The same folder is also the working directory that start() sets, so one copy covers both
        // ways of finding it.
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), install.workDir());
        auto process = install.start(env);
        // The decoy is a working App, so loading it would keep the program running and this wait
        // would run out.
        QVERIFY(finishes(*process));
        const QString err = QString::fromLocal8Bit(process->readAllStandardError());
        QVERIFY(process->exitCode() != 0);
        // The message names the path beside the program, which shows where it looked.
        QVERIFY2(err.contains(install.libraryPath()), qPrintable(err));
    }
};

OSTRIVANE_TEST_MAIN(TestHostProcess)
#include "test_host_process.moc"
