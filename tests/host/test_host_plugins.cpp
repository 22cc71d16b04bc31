// The seven real plug-ins, each with its dialog replaced by a test function.
#include "plugins/file_drop_plugin.h"
#include "plugins/file_picker_plugin.h"
#include "plugins/file_save_plugin.h"
#include "plugins/link_opener_plugin.h"
#include "plugins/platform_dirs_plugin.h"
#include "plugins/preferences_plugin.h"
#include "plugins/print_plugin.h"

#include "support/test_main.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using ostrivane::host::FileDrop;
using ostrivane::host::FileSave;
using ostrivane::host::Print;

namespace {

// A file that cannot be opened and an empty file both give an empty array, so callers compare with
// contents that are not empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns only from this helper. A failed open is recorded as a test failure, but the
// calling test carries on. The bytes are flushed when the local QFile closes on return, so the
// caller can read them at once.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Limits the size of files this process may write, for as long as it lives.
class FileSizeLimit {
public:
    // Lowers only the soft limit and leaves the hard one alone, because an unprivileged process
    // can raise its soft limit again only up to the hard limit. The limit covers the whole
    // process, so keep the object's scope short.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // The default action of SIGXFSZ ends the process, so the signal is ignored before the
        // limit is lowered.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undone in the same careful order: the limit goes back first, while the signal is still
        // ignored, and only then the handler.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// Each plug-in takes a function in place of its dialog or launcher, so a test can choose the
// answer and see what was asked. The files go to temporary folders or to the XDG folders of the
// test run, and the checks look at the results on disk as well as at the returned status.
class TestHostPlugins : public QObject {
    Q_OBJECT
private slots:
    void fileDropPassesOnlyLocalFilesInWindowCoordinates()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // The margins put the view at (10, 20) inside the window. The expected points below are
        // view positions plus this offset, so a plug-in that passed on view coordinates would
        // fail.
        layout->setContentsMargins(10, 20, 0, 0);
        auto* view = new QWidget(&window);
        layout->addWidget(view);
        window.resize(400, 300);
        window.show();
        // The layout must have placed the view before positions are mapped, so the test waits for
        // the window to be shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        plugins::FileDropPlugin plugin(view);
        QPointF entered(-1, -1), dropped(-1, -1);
        QStringList paths;
        bool exited = false;
        // The second callback is left empty, as only enter and drop events are sent here.
        plugin.setCallbacks({[&](QPointF p) { entered = p; }, {}, [&] { exited = true; },
                             [&](QPointF p, QStringList list) {
                                 dropped = p;
                                 paths = list;
                             }});

        QMimeData mixed;
        // One local file is enough for the drag to be accepted. The web address in the middle
        // shows that filtering keeps the order of the others.
        mixed.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a b.pdf")), QUrl(QStringLiteral("https://example.com/x.png")),
                       QUrl::fromLocalFile(QStringLiteral("/tmp/c.txt"))});
        QDragEnterEvent enter(QPoint(5, 6), Qt::CopyAction, &mixed, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &enter);
        QVERIFY(enter.isAccepted());
        // The view position (5, 6) plus the offset (10, 20) gives (15, 26).
        QCOMPARE(entered, QPointF(15, 26));
        QDropEvent drop(QPointF(7, 8), Qt::CopyAction, &mixed, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &drop);
        // The web address is gone, and the space in the first name arrives as a plain space, not
        // percent-encoded.
        QCOMPARE(paths, (QStringList{QStringLiteral("/tmp/a b.pdf"), QStringLiteral("/tmp/c.txt")}));
        QCOMPARE(dropped, QPointF(17, 28));

        // A drag with no local file is refused and reaches nobody.
        QMimeData remote;
        remote.setUrls({QUrl(QStringLiteral("https://example.com/y.png"))});
        // Back to a value no event here can produce, so a callback for the refused drag would
        // show.
        entered = QPointF(-1, -1);
        QDragEnterEvent refused(QPoint(1, 1), Qt::CopyAction, &remote, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &refused);
        QVERIFY(!refused.isAccepted());
        QCOMPARE(entered, QPointF(-1, -1));
        QVERIFY(!exited); // leave events come only from a real drag, which tests cannot start
    }

    void filePickerReturnsPathsOrNothingOnCancel()
    {
        QString seenFilter;
        bool seenMultiple = false;
        QStringList answer{QStringLiteral("/tmp/one.png"), QStringLiteral("/tmp/two.png")};
        // The lambda holds answer by reference, so changing it later changes what the same
        // picker's dialog returns.
        plugins::FilePickerPlugin picker(nullptr, [&](QWidget*, bool multiple, const QString& filter) {
            seenMultiple = multiple;
            seenFilter = filter;
            return answer;
        });
        const auto picked = picker.pickFiles(true, {QStringLiteral("Images (*.png)"), QStringLiteral("All (*)")});
        QVERIFY(picked.has_value());
        QCOMPARE(*picked, answer);
        QVERIFY(seenMultiple);
        // The filters are joined with ";;", the separator Qt's file dialogs expect between name
        // filters.
        QCOMPARE(seenFilter, QStringLiteral("Images (*.png);;All (*)"));

        // An empty list from the dialog means cancel, and the picker turns it into no value
        // instead of an empty list.
        answer.clear();
        QVERIFY(!picker.pickFiles(false, {}).has_value());
    }

    void fileSaverWritesTheChosenFile()
    {
        QTemporaryDir dir;
        QString suggested, extension;
        plugins::FileSavePlugin saver(nullptr, [&](QWidget*, const QString& file, const QString& ext) {
            suggested = file;
            extension = ext;
            return dir.filePath(QStringLiteral("out.xlsx"));
        });
        // The base name and extension go in separately, and the saver joins them to
        // "responsive_data.xlsx" as the suggestion. The dialog answers with another name, so the
        // checks can tell that the chosen path is the one written and returned.
        const auto result = saver.saveFile(QStringLiteral("responsive_data"), QStringLiteral("xlsx"), "PK\x03\x04 bytes");
        QCOMPARE(result.status, FileSave::Result::Status::Saved);
        QCOMPARE(result.path, dir.filePath(QStringLiteral("out.xlsx")));
        QCOMPARE(readAll(result.path), QByteArray("PK\x03\x04 bytes"));
        QCOMPARE(suggested, QStringLiteral("responsive_data.xlsx"));
        QCOMPARE(extension, QStringLiteral("xlsx"));
    }

    void fileSaverReportsCancelAsCancelled()
    {
        // An empty path from the dialog means cancel, which must stay distinct from Failed so that
        // a caller does not report an error.
        plugins::FileSavePlugin saver(nullptr, [](QWidget*, const QString&, const QString&) { return QString(); });
        const auto result = saver.saveFile(QStringLiteral("responsive_data"), QStringLiteral("xlsx"), "x");
        QCOMPARE(result.status, FileSave::Result::Status::Cancelled);
    }

    void aFailedWriteLeavesNoPartialFileAndKeepsTheOldOne()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("report.xlsx"));
        writeFile(target, "old contents");
        // 1 << 20 is 1048576 bytes, sixteen times the 65536 allowed below, so the write is sure to
        // hit the limit partway.
        const QByteArray big(1 << 20, 'x');
        FileSave::Result result;
        {
            // The inner block lifts the limit before the checks run, since their output may itself
            // go to a file.
            FileSizeLimit limit(64 * 1024); // the disk "fills up" after 64 KiB
            result = plugins::FileSavePlugin::writeAtomically(target, big);
        }
        QCOMPARE(result.status, FileSave::Result::Status::Failed);
        QVERIFY(result.error.contains(target));
        QCOMPARE(readAll(target), QByteArray("old contents"));
        // Hidden files are listed too, so a leftover temporary file with a leading dot would also
        // break this match.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.xlsx")});
    }

    void aTargetThatCannotBeOpenedIsReportedAsFailed()
    {
        QTemporaryDir dir;
        // A regular file used as a folder makes the open fail for every user, root included, which
        // a permission bit would not do.
        writeFile(dir.filePath(QStringLiteral("notadir")), "file");
        const QString target = dir.filePath(QStringLiteral("notadir/out.xlsx"));
        const auto result = plugins::FileSavePlugin::writeAtomically(target, "bytes");
        QCOMPARE(result.status, FileSave::Result::Status::Failed);
        QVERIFY(!result.error.isEmpty());
        QVERIFY(!QFile::exists(target));
    }

    void directoriesFollowTheXdgFoldersAndExist()
    {
        plugins::PlatformDirsPlugin dirs;
        const QString data = qEnvironmentVariable("XDG_DATA_HOME");
        // With an empty value the expected path below would start at the root of the file system.
        QVERIFY2(!data.isEmpty(), "tests run with their own XDG_DATA_HOME");
        const QString support = dirs.applicationSupportDir();
        // cleanPath removes doubled and trailing slashes, so a variable set with a trailing slash
        // still compares equal.
        QCOMPARE(support, QDir::cleanPath(data + QStringLiteral("/Ostrivane/Ostrivane")));
        QVERIFY(QFileInfo(support).isDir());
        QVERIFY(QFileInfo(dirs.temporaryDir()).isDir());
        QVERIFY(QFileInfo(dirs.documentsDir()).isDir());
    }

    void preferencesSurviveARestartInTheConfigFolder()
    {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(!config.isEmpty());
        {
            // The block destroys this object before the second one is made, which stands for the
            // restart. The first lookup expects no value, so no earlier slot may store "locale" in
            // this config folder.
            plugins::PreferencesPlugin first;
            QCOMPARE(first.fileName(), QDir::cleanPath(config + QStringLiteral("/Ostrivane/Ostrivane.ini")));
            QVERIFY(!first.value(QStringLiteral("locale")).has_value());
            QVERIFY(first.setValue(QStringLiteral("locale"), QStringLiteral("ar")).ok);
            QVERIFY(first.setValue(QStringLiteral("gone"), QStringLiteral("soon")).ok);
            QVERIFY(first.remove(QStringLiteral("gone")).ok);
        }
        plugins::PreferencesPlugin second;
        QCOMPARE(second.value(QStringLiteral("locale")), std::optional<QString>(QStringLiteral("ar")));
        QVERIFY(!second.value(QStringLiteral("gone")).has_value());
        // Stored behind the layer's own prefix, so the bare key is not in the file.
        QSettings raw(second.fileName(), QSettings::IniFormat);
        // The raw reader bypasses the plug-in and fixes the stored key, "preferences/locale".
        // Changing the prefix would lose the values users have already saved.
        QCOMPARE(raw.value(QStringLiteral("preferences/locale")).toString(), QStringLiteral("ar"));
        QVERIFY(!raw.contains(QStringLiteral("locale")));
    }

    void aPreferenceThatCannotBeWrittenIsReported()
    {
        QTemporaryDir dir;
        const QString blocked = dir.filePath(QStringLiteral("prefs.ini"));
        QVERIFY(QDir().mkpath(blocked)); // a folder where the file should be
        // A folder cannot be opened as a settings file whoever runs the test, so the failure does
        // not depend on permissions.
        plugins::PreferencesPlugin preferences(blocked);
        const auto status = preferences.setValue(QStringLiteral("locale"), QStringLiteral("bn"));
        QVERIFY(!status.ok);
        QVERIFY(status.error.contains(QStringLiteral("prefs.ini")));
    }

    // A FIFO would block the settings reader: it counts as no file, said once, never written.
    void aPreferencesFileThatIsNotRegularIsTreatedAsAbsent()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("prefs.ini"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Must be set up before the plug-in is built, since the warning may come from the
        // constructor. Qt Test fails the slot if the message never appears, and the text has to
        // match exactly.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Ostrivane: %1 is not a regular file; preferences "
                                                                     "start from their defaults and are not saved")
                                                          .arg(fifo)));
        plugins::PreferencesPlugin preferences(fifo);
        QVERIFY(!preferences.value(QStringLiteral("locale")).has_value());
        // The status speaks of saving only: it is not ok, yet the new value can be read back
        // below.
        const auto status = preferences.setValue(QStringLiteral("locale"), QStringLiteral("bn"));
        QVERIFY(!status.ok);
        QVERIFY(status.error.contains(fifo));
        QCOMPARE(preferences.value(QStringLiteral("locale")), std::optional<QString>(QStringLiteral("bn")));  // for the run
        // Removal follows the same rule: reported as not saved, but the value is gone for this
        // run.
        QVERIFY(!preferences.remove(QStringLiteral("locale")).ok);
        QVERIFY(!preferences.value(QStringLiteral("locale")).has_value());
        // Saving by replacing the file would have left a regular file here, so this shows that the
        // FIFO was not swapped out either.
        QVERIFY(!QFileInfo(fifo).isFile());
    }

    // Qt Test runs the slot of the same name once for each row. The rows cover the scheme and also
    // what follows it: "http:relative" has an allowed scheme but no host, and "mailto:" has no
    // address, so both are refused. QUrl stores schemes in lower case, so "HTTPS" counts as
    // "https".
    void linkOpenerOpensOnlyWebAndMailAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.com/docs" << true;
        QTest::newRow("http") << "http://example.com" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://example.com" << true;
        QTest::newRow("mailto") << "mailto:someone@example.com" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("bare path") << "/usr/bin/xterm" << false;
        QTest::newRow("custom handler") << "ssh://host" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("http without host") << "http:relative" << false;
        QTest::newRow("empty mailto") << "mailto:" << false;
        QTest::newRow("empty") << "" << false;
    }

    void linkOpenerOpensOnlyWebAndMailAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        QList<QUrl> launched;
        // This launcher reports success every time, so a false result can come only from the
        // plug-in's own check.
        plugins::LinkOpenerPlugin links([&](const QUrl& u) {
            launched.append(u);
            return true;
        });
        QCOMPARE(links.launch(QUrl(url)), opened);
        // A refused address must not reach the launcher at all; the returned false alone would not
        // show that.
        QCOMPARE(launched.size(), opened ? 1 : 0);
    }

    void printingPaintsEveryPageIntoThePrinter()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
        QString docName;
        // Reading docName here shows that the job name is set before the dialog appears. Switching
        // the output to a PDF file lets the test run without a printer.
        plugins::PrintPlugin printer(nullptr, [&](QWidget*, QPrinter& p) {
            docName = p.docName();
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        QList<int> pages;
        // Pages are numbered from 0, hence page + 1 in the printed text. A QVERIFY that fails in
        // this lambda leaves only the lambda, so that page stays without text.
        const auto result = printer.print(QStringLiteral("Invoice"), 2, [&](QPainter& painter, int page, const QRectF& rect) {
            pages.append(page);
            QVERIFY(rect.width() > 100 && rect.height() > 100);
            painter.drawText(rect, Qt::AlignCenter, QStringLiteral("page %1").arg(page + 1));
        });
        QCOMPARE(result, Print::Result::Printed);
        QCOMPARE(docName, QStringLiteral("Invoice"));
        QCOMPARE(pages, (QList<int>{0, 1}));
        const QByteArray bytes = readAll(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        // Searching for "/Type /Page" also matches "/Type /Pages", the page tree. Two pages under
        // one tree node give 3 - 1 = 2.
        QCOMPARE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 2);
    }

    void printingCancelledOrEmptyPaintsNothing()
    {
        int painted = 0;
        const Print::PaintPage paint = [&](QPainter&, int, const QRectF&) { ++painted; };
        plugins::PrintPlugin cancelled(nullptr, [](QWidget*, QPrinter&) { return false; });
        QCOMPARE(cancelled.print(QStringLiteral("Invoice"), 1, paint), Print::Result::Cancelled);
        int asked = 0;
        // The comma operator counts the call and then returns true, so this dialog would have
        // accepted the job.
        plugins::PrintPlugin empty(nullptr, [&](QWidget*, QPrinter&) { return ++asked, true; });
        // A job with no pages fails before the dialog is shown, so the user is not asked about a
        // print that cannot happen.
        QCOMPARE(empty.print(QStringLiteral("Invoice"), 0, paint), Print::Result::Failed);
        QCOMPARE(asked, 0);
        QCOMPARE(painted, 0);
    }
};

OSTRIVANE_TEST_MAIN(TestHostPlugins)
#include "test_host_plugins.moc"
