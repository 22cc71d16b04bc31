/*
 * Runs ThemeServiceBrisvel against a data file in a fake host's support directory and checks what
 * is kept, what falls back to the default and what gets printed. A save changes memory at once,
 * while the write and the report of a failed one wait for the event loop, so the tests call
 * settle() before they look at the file or at g_lines. Stored content the service would not write
 * itself is built with rawFrame() and put in place before the start. Tests that reopen the box
 * first let the earlier service go out of scope, because a box in use cannot be opened again.
 */
#include "support/fake_host.h"
#include "support/test_main.h"

#include "core/app_data_dir.h"
#include "core/host_access.h"
#include "service/brisvel_adapters.h"
#include "service/theme_service_brisvel.h"

#include <boxstore/box.h>
#include <boxstore/crc32.h>

#include <QFile>
#include <QtEndian>

#include <bit>
#include <cerrno>

using namespace ostrivane;
using boxstore::AdapterValue;

namespace {

// Filled by capture() with the text of each Qt message during a test. It is global because
// qInstallMessageHandler takes a plain function, which has no test object to write to.
QStringList g_lines;
void capture(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    g_lines << msg;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that is missing or can't be opened reads as empty, so a caller comparing bytes sees a
    // plain mismatch.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    // The file is closed when f goes out of scope, so the bytes are in place for a service started
    // after this call.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A frame with any tag and an 8-byte double payload (or none for tag 0).
QByteArray rawFrame(const QByteArray& key, int tag, std::optional<double> payload)
{
    // Four zero bytes hold the place of the length, which is known only once the rest is in. Key
    // "k1" with a payload gives 4 + 1 + 1 + 2 + 1 + 8 + 4 = 21 bytes; the stored length counts
    // itself and the checksum.
    QByteArray f(4, '\0');
    f += char(1);
    // The key length takes one byte, so a key can have at most 255 bytes.
    f += char(key.size());
    f += key;
    // For values that go through an adapter the tag is the adapter's id plus 32: 190 belongs to
    // adapter 158 and 198 to adapter 166.
    f += char(tag);
    if (payload) {
        char d[8];
        qToLittleEndian(std::bit_cast<quint64>(*payload), d);
        f.append(d, 8);
    }
    f.append(4, '\0');
    qToLittleEndian(quint32(f.size()), f.data());
    // The checksum covers the length field too, so the length must be written first. Only the last
    // four bytes, the checksum's own place, are left out.
    qToLittleEndian(boxstore::crc32(f.constData(), std::size_t(f.size() - 4)), f.data() + f.size() - 4);
    return f;
}

// Fails every write to the data file while `fail` is set, and every write at all (a full
// disk) while `failAll` is.
struct FailingLayer : boxstore::FileLayer {
    bool fail = false;
    bool failAll = false;
    // Stays -1 until a .brisvel file is opened; a later open of such a file replaces the
    // descriptor.
    int dataFd = -1;
    int open(const std::string& path, int flags, int mode) override
    {
        const int fd = FileLayer::open(path, flags, mode);
        // Files with another ending go on taking writes while only `fail` is set.
        if (QString::fromStdString(path).endsWith(QLatin1String(".brisvel")))
            dataFd = fd;
        return fd;
    }
    std::int64_t pwrite(int fd, const char* b, std::size_t n, std::int64_t off) override
    {
        if (failAll || (fail && fd == dataFd)) {
            // A failed POSIX pwrite returns -1 and leaves the cause in errno, so both are set
            // here.
            errno = ENOSPC;
            return -1;
        }
        return FileLayer::pwrite(fd, b, n, off);
    }
};

} // namespace

class TestThemeService : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::FakeHost> m_host;

    QString dataPath() const { return m_host->dirs->applicationSupportDir() + "/corvalinth_dashboard.brisvel"; }
    // Gives a service whose box is open. If init() throws, the unique_ptr frees the service and
    // the exception reaches the test.
    std::unique_ptr<ThemeServiceBrisvel> started(std::shared_ptr<boxstore::FileLayer> files = boxstore::FileLayer::posix())
    {
        auto s = std::make_unique<ThemeServiceBrisvel>(QString::fromLatin1(ThemeServiceBrisvel::kDefaultBoxName), files);
        s->init();
        return s;
    }
    // Runs the queued writes and the reports of failed ones. The second pass picks up events that
    // handling the first ones may have posted.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    static QStringList loadLines(const QString& key, const QString& def)
    {
        // The empty second entry stands for the error message, whose wording compareBlock() leaves
        // open.
        return {QStringLiteral("Brisvel load (get) ERROR"), QString(), QStringLiteral(" Store key .......... : ") + key,
                QStringLiteral(" defaultValue ....... : ") + def};
    }
    static void compareBlock(const QStringList& lines, const QStringList& expected)
    {
        // Checked before the loop because QCOMPARE returns from this helper on a mismatch, which
        // keeps the index inside both lists.
        QCOMPARE(lines.size(), expected.size());
        for (int i = 0; i < lines.size(); ++i) {
            // An empty expected entry asks only for the error-message prefix; other entries must
            // match in full.
            if (expected[i].isEmpty())
                QVERIFY2(lines[i].startsWith(QStringLiteral(" Error message ...... : ")), qPrintable(lines[i]));
            else
                QCOMPARE(lines[i], expected[i]);
        }
    }

private slots:
    void init()
    {
        // Runs before each test and each data row, so no host, captured line or handler carries
        // over from the one before.
        m_host = std::make_unique<testsupport::FakeHost>();
        setHostContext(&m_host->context);
        g_lines.clear();
        qInstallMessageHandler(capture);
    }
    void cleanup()
    {
        qInstallMessageHandler(nullptr);
        // The context points into m_host, so it is cleared before the host is destroyed.
        setHostContext(nullptr);
        m_host.reset();
    }

    // Saves one value of each kind, then reads them through a second service, which can know them
    // only from the file. Each default passed to load() differs from the saved value, so a
    // fallback can't pass for a stored one.
    void valuesSurviveARestartAsTheirExactTypes()
    {
        {
            auto s = started();
            s->save("themeMode", material::ThemeMode::dark);
            s->save("useSubThemes", true);
            s->save("defaultRadius", 12.0);
            s->save("schemeIndex", 7);
            // The type is spelled out because std::nullopt alone does not say which optional is
            // meant. The null is itself a stored value: the later load gives null, not its default
            // `padded`.
            s->save<std::optional<material::TapTargetSize>>("tapTargetSize", std::nullopt);
            s->save("customPrimaryLight", QColor::fromRgba(0xFF004881));
            s->save<std::optional<scheme::QuilloSchemeColor>>("drawerSchemeColor", scheme::QuilloSchemeColor::surfaceTint);
            s->save<std::optional<AdaptiveResponse>>("adaptiveRadius", AdaptiveResponse::excludeWebAndroidFuchsia);
            // Memory has the values before any write.
            QCOMPARE(s->load("schemeIndex", 40), 7);
            settle();
        }
        auto s = started();
        QCOMPARE(s->load("themeMode", material::ThemeMode::system), material::ThemeMode::dark);
        QCOMPARE(s->load("useSubThemes", false), true);
        QCOMPARE(s->load("defaultRadius", 0.0), 12.0);
        QCOMPARE(s->load("schemeIndex", 40), 7);
        QCOMPARE(s->load<std::optional<material::TapTargetSize>>("tapTargetSize", material::TapTargetSize::padded), std::nullopt);
        QCOMPARE(s->load("customPrimaryLight", QColor(Qt::red)).rgba(), 0xFF004881u);
        QCOMPARE(s->load<std::optional<scheme::QuilloSchemeColor>>("drawerSchemeColor", std::nullopt),
                 std::optional(scheme::QuilloSchemeColor::surfaceTint));
        QCOMPARE(s->load<std::optional<AdaptiveResponse>>("adaptiveRadius", std::nullopt),
                 std::optional(AdaptiveResponse::excludeWebAndroidFuchsia));
        // A key that was never stored gives the default without a printed line, unlike a stored
        // value of the wrong kind.
        QCOMPARE(s->load("neverWritten", 3.5), 3.5);
        QVERIFY2(g_lines.isEmpty(), qPrintable(g_lines.join('\n')));
    }

    // Pins the bytes on disk: one frame for each save, in the order of the saves, with nothing
    // before, between or after them.
    void adaptersWriteTheFileFormat()
    {
        {
            auto s = started();
            s->save("customPrimaryLight", QColor::fromRgba(0xFF004881));
            s->save<std::optional<scheme::QuilloSchemeColor>>("k1", scheme::QuilloSchemeColor::surfaceTint);
            s->save<std::optional<AdaptiveResponse>>("k2", AdaptiveResponse::excludeWebAndroidFuchsia);
            s->save("themeMode", material::ThemeMode::dark);
            settle();
        }
        // The first and last frames are literal bytes, so they hold the format fixed even if
        // rawFrame() and the service were changed together. The two in the middle show that
        // rawFrame() builds what the service writes, which the tests with prepared files rely on.
        QCOMPARE(readAll(dataPath()).toHex(),
                 QByteArray("250000000112637573746f6d5072696d6172794c69676874b70000201009e0ef414d93f647")
                     + rawFrame("k1", 190, 45.0).toHex() + rawFrame("k2", 198, 7.0).toHex()
                     + QByteArray("1c00000001097468656d654d6f6465b6000000000000004026bce044"));
    }

    void adapterTableMatchesTheStoredEnumerations()
    {
        boxstore::BoxStore store;
        registerBrisvelAdapterSet(store);
        // The 26 enumerations in `rows` plus the colour adapter 151. Ids run from 150 to 178
        // without 163 and 164, so 29 - 2 = 27.
        QCOMPARE(store.adapters().size(), std::size_t(27));
        QVERIFY(!store.adapters().find(163) && !store.adapters().find(164));
        // Registering the set a second time in the same store throws, so it must be done once for
        // each store.
        QVERIFY_THROWS_EXCEPTION(boxstore::BoxError, registerBrisvelAdapterSet(store));

        // `members` is the number of valid indices, from 0 to members - 1. `nullOut` tells what an
        // index outside them reads as: null when true, otherwise a DamagedValue that keeps the id
        // and the raw index.
        struct Row {
            int id, members;
            bool nullOut;
        };
        const Row rows[] = {{150, 3, false}, {152, 68, false}, {153, 10, false}, {154, 2, false}, {156, 4, true},
                            {155, 6, false}, {157, 6, false},  {158, 49, true},  {159, 3, false}, {160, 3, false},
                            {161, 2, true},  {162, 4, true},   {165, 2, true},   {166, 8, true},  {167, 2, true},
                            {168, 5, true},  {169, 6, true},   {170, 4, true},   {171, 3, true},  {172, 2, true},
                            {173, 5, true},  {174, 3, true},   {175, 2, true},   {176, 9, true},  {177, 4, true},
                            {178, 2, true}};
        for (const Row& r : rows) {
            const auto* a = store.adapters().find(r.id);
            QVERIFY(a);
            QCOMPARE(a->read(r.members - 1), boxstore::Value(AdapterValue{r.id, r.members - 1}));
            // Tries the first index past the end and one below zero. Adapter 150 has 3 members, so
            // 2 is its last value and 3 gives DamagedValue{150, 3}; adapter 158 has 49, so 49
            // gives null.
            for (std::int64_t outside : {std::int64_t(r.members), std::int64_t(-1)}) {
                const boxstore::Value v = a->read(outside);
                if (r.nullOut)
                    QVERIFY(boxstore::isNull(v));
                else
                    QCOMPARE(v, boxstore::Value(boxstore::DamagedValue{r.id, outside}));
            }
        }
        // A colour has no member list, so it is tested apart from the rows. Writing cuts the value
        // to its low 32 bits: 0x1FF004881 becomes 0xFF004881.
        const auto* colour = store.adapters().find(151);
        QCOMPARE(colour->write(AdapterValue{151, 0x1FF004881ll}), 0xFF004881ll);
        QCOMPARE(colour->read(0xFF004881ll), boxstore::Value(AdapterValue{151, 0xFF004881ll}));

        QCOMPARE(brisvelAdapterValueText(158, 45), QStringLiteral("QuilloSchemeColor.surfaceTint"));
        QCOMPARE(brisvelAdapterValueText(166, 3), QStringLiteral("AdaptiveResponse.appleWeb"));
        QCOMPARE(brisvelAdapterValueText(152, 67), QStringLiteral("QuilloScheme.custom"));
        QCOMPARE(brisvelAdapterValueText(151, 0xFF004881), QStringLiteral("Color(0xff004881)"));
    }

    // A null is a proper value for an optional setting and wins over the default in silence. For a
    // setting that can't be null it gives the default and a printed block.
    void storedNullsFollowTheSettingsNullability()
    {
        // No service has run yet in this test, so the directory is made here before the file is
        // written.
        QDir().mkpath(m_host->dirs->applicationSupportDir());
        // Tag 0 stores a null. The last three frames hold the first index past the end: 5 for
        // adapter 168 with 5 members, 49 for adapter 158 with 49, and 3 for adapter 150 with 3.
        // The first two of these read as null, the third as damaged.
        writeAll(dataPath(), rawFrame("appBarStyleLight", 0, {}) + rawFrame("visualDensity", 0, {})
                                 + rawFrame("themeMode", 0, {}) + rawFrame("vd5", 200, 5.0)
                                 + rawFrame("role49", 190, 49.0) + rawFrame("mode3", 182, 3.0));
        auto s = started();
        QCOMPARE(s->load<std::optional<scheme::QuilloAppBarStyle>>("appBarStyleLight", scheme::QuilloAppBarStyle::primary),
                 std::nullopt);
        QCOMPARE(s->load<std::optional<VisualDensityEnum>>("visualDensity", VisualDensityEnum::comfortablePlatform), std::nullopt);
        QCOMPARE(s->load<std::optional<VisualDensityEnum>>("vd5", VisualDensityEnum::comfortablePlatform), std::nullopt);
        QCOMPARE(s->load<std::optional<scheme::QuilloSchemeColor>>("role49", scheme::QuilloSchemeColor::primary), std::nullopt);
        QVERIFY(g_lines.isEmpty());

        QCOMPARE(s->load("themeMode", material::ThemeMode::system), material::ThemeMode::system);
        compareBlock(g_lines, loadLines("themeMode", "ThemeMode.system"));
        // Cleared so that the next compareBlock() sees only the four lines of its own load.
        g_lines.clear();
        // An index past the members of an enumeration that keeps indices: the default, loudly.
        QCOMPARE(s->load("mode3", material::ThemeMode::light), material::ThemeMode::light);
        compareBlock(g_lines, loadLines("mode3", "ThemeMode.light"));
    }

    // Each row stores one value under "k" and loads it as another type. `expectKind` picks the
    // load, since a template argument can't come from a table at run time.
    void aValueOfAnotherKindGivesTheDefault_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("expectKind");  // 0 double, 1 int, 2 colour role, 3 theme mode, 4 bool
        QTest::addColumn<QString>("defaultText");
        // Tag 1 marks an integer and tag 2 a real number, though both carry a double. So 7.0 under
        // tag 1 is not widened to a real, and 7.0 under tag 2 is not taken as an integer although
        // it is whole.
        QTest::newRow("integer for a real number") << rawFrame("k", 1, 7.0) << 0 << "1.5";
        QTest::newRow("real number for an integer") << rawFrame("k", 2, 7.0) << 1 << "40";
        // Tag 183 is the colour adapter 151. The default is null here, so only the printed block
        // tells this case from a stored null.
        QTest::newRow("colour for a colour role") << rawFrame("k", 183, 5.0) << 2 << "null";
        // Tag 187 is adapter 155 and a theme mode is adapter 150. Index 1 would be valid in both,
        // so the adapter's id decides, not the range.
        QTest::newRow("one enumeration for another") << rawFrame("k", 187, 1.0) << 3 << "ThemeMode.system";
        // The number 1 is not read as true. The default is true as well, so again the printed
        // block carries the proof.
        QTest::newRow("integer for a truth value") << rawFrame("k", 1, 1.0) << 4 << "true";
    }
    void aValueOfAnotherKindGivesTheDefault()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, expectKind);
        QFETCH(QString, defaultText);
        QDir().mkpath(m_host->dirs->applicationSupportDir());
        writeAll(dataPath(), stored);
        auto s = started();
        switch (expectKind) {
        case 0: QCOMPARE(s->load("k", 1.5), 1.5); break;
        case 1: QCOMPARE(s->load("k", 40), 40); break;
        case 2: QCOMPARE(s->load<std::optional<scheme::QuilloSchemeColor>>("k", std::nullopt), std::nullopt); break;
        case 3: QCOMPARE(s->load("k", material::ThemeMode::system), material::ThemeMode::system); break;
        case 4: QCOMPARE(s->load("k", true), true); break;
        }
        compareBlock(g_lines, loadLines("k", defaultText));
    }

    // Without init() there is no box: a load prints at once and returns the default, while a save
    // prints only when the event loop runs. Neither creates the file.
    void beforeInitLoadAndSavePrintTheirLines()
    {
        ThemeServiceBrisvel s;
        QCOMPARE(s.load("defaultRadius", 12.0), 12.0);
        compareBlock(g_lines, loadLines("defaultRadius", "12.0"));
        g_lines.clear();
        s.save("defaultRadius", 4.0);
        QVERIFY(g_lines.isEmpty());  // reported after the caller has returned
        settle();
        compareBlock(g_lines, {"Brisvel save (put) ERROR", QString(), " Store key .......... : defaultRadius",
                               " Save value ......... : 4.0"});
        QVERIFY(!QFile::exists(dataPath()));
    }

    void failedWriteIsPrintedLaterAndTheNextStartHasTheOldValue()
    {
        // Shared, so the test can switch the failure on and off while the service writes through
        // the same layer.
        auto layer = std::make_shared<FailingLayer>();
        {
            auto s = started(layer);
            s->save("themeMode", material::ThemeMode::light);
            settle();
            // Set only after the first save has reached the file, so there is an older value to
            // fall back to.
            layer->fail = true;
            s->save("themeMode", material::ThemeMode::dark);
            QVERIFY(g_lines.isEmpty());
            settle();
            compareBlock(g_lines, {"Brisvel save (put) ERROR", QString(), " Store key .......... : themeMode",
                                   " Save value ......... : ThemeMode.dark"});
            // The failed save is undone in memory too. The default `system` differs from both
            // saved values, so `light` can only be the earlier one.
            QCOMPARE(s->load("themeMode", material::ThemeMode::system), material::ThemeMode::light);
            layer->fail = false;
            // A failed write doesn't close the box; the next save goes through and is still there
            // after the restart.
            s->save("schemeIndex", 3);
            settle();
        }
        auto s = started();
        QCOMPARE(s->load("themeMode", material::ThemeMode::system), material::ThemeMode::light);
        QCOMPARE(s->load("schemeIndex", 40), 3);
    }

    // The layer refuses every write from the start, yet init() must succeed.
    void aFullDiskStartsAndReportsEachFailedSave()
    {
        auto layer = std::make_shared<FailingLayer>();
        layer->failAll = true;
        auto s = started(layer);
        s->save("themeMode", material::ThemeMode::dark);
        s->save("schemeIndex", 3);
        settle();
        // Two failed saves print two blocks of four lines, in the order of the saves and not
        // merged into one.
        QCOMPARE(g_lines.size(), 8);
        compareBlock(g_lines.mid(0, 4), {"Brisvel save (put) ERROR", QString(), " Store key .......... : themeMode",
                                         " Save value ......... : ThemeMode.dark"});
        compareBlock(g_lines.mid(4, 4), {"Brisvel save (put) ERROR", QString(), " Store key .......... : schemeIndex",
                                         " Save value ......... : 3"});
        QCOMPARE(s->load("themeMode", material::ThemeMode::system), material::ThemeMode::system);
    }

    void initFailuresNameTheirCause()
    {
        {
            auto first = started();
            ThemeServiceBrisvel second;
            try {
                second.init();
                QFAIL("second instance opened the box");
            } catch (const StoreOpenError& e) {
                QCOMPARE(e.reason(), StoreOpenError::Reason::AlreadyRunning);
                QCOMPARE(e.userMessage(), QStringLiteral("Ostrivane is already running"));
            }
            // The same service can't be started again either, even though it holds the box itself.
            QVERIFY_THROWS_EXCEPTION(StoreOpenError, first->init());  // runs once per run
        }
        // Written after the block above has released the box. Tag 195 would be adapter 163, which
        // is not registered, so the whole file is refused; an index outside a known enumeration
        // spoils only its own value.
        writeAll(dataPath(), rawFrame("k", 195, 0.0));
        try {
            started();
            QFAIL("opened a damaged box");
        } catch (const StoreOpenError& e) {
            QCOMPARE(e.reason(), StoreOpenError::Reason::DamagedFile);
            QVERIFY(e.userMessage().contains(dataPath()));
        }
        m_host->dirs->useOverride = true;
        m_host->dirs->supportOverride = QString();
        QVERIFY_THROWS_EXCEPTION(AppDataDirError, getAppDataDir());
        try {
            started();
            QFAIL("opened without a directory");
        } catch (const StoreOpenError& e) {
            QCOMPARE(e.reason(), StoreOpenError::Reason::NoDirectory);
        }
        // Joining an empty directory with the file name gives this path, so the check shows that
        // no box was made at the file system root.
        QVERIFY(!QFile::exists("/corvalinth_dashboard.brisvel"));
    }

    void quittingWritesTheQueuedSaves()
    {
        {
            auto s = started();
            s->save("schemeIndex", 12);
            // Invoked by name because aboutToQuit is a private signal. The direct connection makes
            // its handlers run before the call returns, with no event loop and no settle().
            QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
            // Checked while the service is still alive, so the write can't be the work of its
            // destructor.
            QCOMPARE(s->box()->pendingWrites(), std::size_t(0));
            QVERIFY(readAll(dataPath()).size() > 0);
        }
    }
};

// The .moc file included below is needed because the Q_OBJECT class is defined in this .cpp and
// not in a header.
OSTRIVANE_TEST_MAIN(TestThemeService)
#include "test_theme_service.moc"
