// setup.sh's check that everything configure found comes from a package its list brings in by
// Depends alone: run on this build's configuration, with the real list and with a list that
// lacks an entry, and on small caches made up for the cases that matter.
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A status of -1 marks a script that ended by a signal; no test expects it, so a crash cannot pass
// for the 0 or 1 they compare with.
struct Run {
    int status = -1;
    QStringList lines;  // stderr
};

// Takes one package name per line of standard output. A script that cannot start leaves the list
// empty, which initTestCase turns into a failure by looking for qt6-base-dev.
QStringList setupPackages()
{
    QProcess p;
    p.start(QStringLiteral(SOURCE_DIR "/setup.sh"), {QStringLiteral("--list-packages")});
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The option and its file come first, then the CMake cache, then the package names as the
// remaining arguments.
Run check(const QString& cmakeCache, const QStringList& packages, const QString& closureCache)
{
    QProcess p;
    p.start(QStringLiteral(SOURCE_DIR "/cmake/check_packages.sh"),
            QStringList{QStringLiteral("--cache"), closureCache, cmakeCache} + packages);
    if (!p.waitForFinished(120000))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)};
}

// The newline in front ties the entry to the start of a line, so a longer variable name with the
// same ending does not match. The callers' entries end in "=/", which leaves out values such as
// benchmark_DIR-NOTFOUND. An unreadable cache counts as not having the entry.
bool cacheHas(const QByteArray& entry)
{
    QFile f(QStringLiteral(CMAKE_CACHE_FILE));
    return f.open(QIODevice::ReadOnly) && f.readAll().contains("\n" + entry);
}

} // namespace

class TestSetupPackages : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_packages;

    // Each different package list needs a file name of its own here, so that what is kept for one
    // list is not taken for another; the made-up caches share "small" because they share one list.
    QString closure(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_packages = setupPackages();
        QVERIFY2(m_packages.contains(QStringLiteral("qt6-base-dev")), qPrintable(m_packages.join(' ')));
        // A shell that cannot be started gives a negative result and skips too. A skip or failure
        // here ends the whole class, so the tests below can rely on m_packages.
        if (QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("command -v dpkg apt-cache >/dev/null")}) != 0)
            QSKIP("not a Debian system");
    }

    void theListBringsEverythingThisBuildFound()
    {
        const Run run = check(QStringLiteral(CMAKE_CACHE_FILE), m_packages, closure("full"));
        QVERIFY2(run.status == 0, qPrintable(run.lines.join('\n')));
        QVERIFY2(run.lines.isEmpty(), qPrintable(run.lines.join('\n')));
    }

    // Qt's OpenGL configuration is only recommended by qt6-base-dev, which set-up does not install.
    void aPackageLeftOutOfTheListFailsWithOneLineNamingIt_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("Qt's OpenGL configuration") << "libqt6opengl6-dev" << QByteArray("Qt6OpenGL_DIR:PATH=/");
        QTest::newRow("the benchmark library") << "libbenchmark-dev" << QByteArray("benchmark_DIR:PATH=/");
    }
    void aPackageLeftOutOfTheListFailsWithOneLineNamingIt()
    {
        QFETCH(QString, package);
        QFETCH(QByteArray, entry);
        if (!cacheHas(entry))
            QSKIP("this build does not use it");
        QStringList without = m_packages;
        // Exactly one removal proves the package was listed; otherwise the run below would use the
        // full list and show nothing.
        QVERIFY(without.removeAll(package) == 1);
        const Run run = check(QStringLiteral(CMAKE_CACHE_FILE), without, closure(qPrintable(package)));
        QCOMPARE(run.status, 1);
        QCOMPARE(run.lines.size(), 1);
        // The space after %1 keeps a longer package name with the same beginning from matching.
        QVERIFY2(run.lines[0].startsWith(QStringLiteral("setup.sh: add %1 ").arg(package)), qPrintable(run.lines[0]));
    }

    void madeUpCaches_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        // %1 is a folder of this test, owned by no package.
        QTest::newRow("a configuration from no package")
            << "Local_DIR:PATH=%1/lib/cmake/Local" << 1 << "comes from no Debian package";
        QTest::newRow("a pkg-config library of a package outside the list")
            << "pkgcfg_lib_X_xkbcommon:FILEPATH=/usr/lib/x86_64-linux-gnu/libxkbcommon.so" << 1
            << "add libxkbcommon-dev";
        QTest::newRow("include folders, unfound and own entries are no packages")
            << "OPENGL_INCLUDE_DIR:PATH=/usr/include\nGone_DIR:PATH=Gone_DIR-NOTFOUND\nOwn_DIR:PATH=%1/build/cmake/Own"
            << 0 << "";
    }
    void madeUpCaches()
    {
        QFETCH(QString, lines);
        QFETCH(int, status);
        QFETCH(QString, says);
        QTemporaryDir dir;
        // Both files stay empty. The first lies outside the build folder, the second inside it,
        // which is what separates Local_DIR from Own_DIR.
        for (const char* sub : {"lib/cmake/Local/LocalConfig.cmake", "build/cmake/Own/OwnConfig.cmake"}) {
            const QString path = dir.filePath(QLatin1String(sub));
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        }
        if (says.contains("xkbcommon") && !QFile::exists("/usr/lib/x86_64-linux-gnu/libxkbcommon.so"))
            QSKIP("no libxkbcommon-dev here");
        QFile cache(dir.filePath("build/CMakeCache.txt"));
        QVERIFY(cache.open(QIODevice::WriteOnly));
        // The inner arg() fills the folder into the row's lines first. CMAKE_CACHEFILE_DIR then
        // names the build folder, so Own_DIR below it counts as the build's own and needs no
        // package.
        cache.write(QStringLiteral("CMAKE_CACHEFILE_DIR:INTERNAL=%1/build\n%2\n").arg(dir.path(), lines.arg(dir.path())).toUtf8());
        cache.close();
        // A list that brings in little: only base-files and what it depends on.
        const Run run = check(cache.fileName(), {QStringLiteral("base-files")}, closure("small"));
        QCOMPARE(run.status, status);
        QCOMPARE(run.lines.size(), status == 0 ? 0 : 1);
        if (status != 0)
            QVERIFY2(run.lines[0].contains(says), qPrintable(run.lines[0]));
    }
};

OSTRIVANE_TEST_CORE_MAIN(TestSetupPackages)
#include "test_setup_packages.moc"
