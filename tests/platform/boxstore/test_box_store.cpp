/*
 * Drives the box store against real files in a fresh temporary folder and checks what reaches the
 * disk, often byte by byte. Tests either write hand-made frames and open a box on them, or put
 * values through a box and then read the file or open it again. A box holds its locks while it
 * lives, so a test must let go of one box before it opens the next on the same folder, unless the
 * refusal is what it checks. Disk failures come from file layers passed to open(), and some lock
 * tests run a helper process.
 */
#include "box_test_util.h"
#include "support/test_main.h"

#include <boxstore/box.h>
#include <boxstore/crc32.h>

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <bit>
#include <cerrno>
#include <chrono>
#include <future>
#include <cmath>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace boxstore;
using boxtest::adapter;
using boxtest::frame;
using boxtest::integer;
using boxtest::readAll;
using boxtest::real;
using boxtest::writeAll;

namespace {

const QString kName = QStringLiteral("corvalinth_dashboard");

// A file layer that breaks chosen operations on the data file.
class FaultyLayer : public FileLayer {
public:
    // Fail writes nothing and reports EIO. Short really writes half the bytes and returns that
    // smaller count, so the store has a torn frame to clean up.
    enum class Write { Ok, Fail, Short };
    int writeNumber = 0;        // counts writes to the data file
    // The counter never equals -1, so by default no write goes wrong.
    int faultAt = -1;           // the write (1-based) that goes wrong
    Write fault = Write::Fail;
    bool failReads = false;     // reads during compaction end early
    bool failRename = false;
    QStringList log;            // fsync / rename / dirsync order
    int dataFd = -1;

    int open(const std::string& path, int flags, int mode) override
    {
        const int fd = FileLayer::open(path, flags, mode);
        // Only the data file has this suffix, so writes to the lock file are neither counted nor
        // broken. A later open of the data file replaces the remembered descriptor.
        if (QString::fromStdString(path).endsWith(QLatin1String(".brisvel")))
            dataFd = fd;
        return fd;
    }
    std::int64_t pwrite(int fd, const char* b, std::size_t n, std::int64_t off) override
    {
        // The descriptor is tested first, so other files do not advance the counter. The match is
        // exact: with faultAt 3, write 3 fails and write 4 goes through again.
        if (fd == dataFd && ++writeNumber == faultAt) {
            if (fault == Write::Short) {
                FileLayer::pwrite(fd, b, n / 2, off);  // half a frame reaches the disk
                errno = ENOSPC;
                return std::int64_t(n / 2);
            }
            errno = EIO;
            return -1;
        }
        return FileLayer::pwrite(fd, b, n, off);
    }
    std::int64_t pread(int fd, char* b, std::size_t n, std::int64_t off) override
    {
        // Reports one byte fewer than asked for without reading anything, which the caller sees as
        // a copy that ended early.
        if (failReads && n > 0)
            return std::int64_t(n) - 1;
        return FileLayer::pread(fd, b, n, off);
    }
    int fsync(int fd) override
    {
        log << QStringLiteral("fsync");
        return FileLayer::fsync(fd);
    }
    int rename(const std::string& from, const std::string& to) override
    {
        // Logged before the fault is applied, so a refused rename shows in the log too.
        log << QStringLiteral("rename");
        if (failRename) {
            errno = EACCES;
            return -1;
        }
        return FileLayer::rename(from, to);
    }
    int syncDirectory(const std::string& path) override
    {
        log << QStringLiteral("dirsync");
        return FileLayer::syncDirectory(path);
    }
};

struct PutResult {
    bool called = false;
    std::optional<BoxError> error;
};

// Every write fails as on a full disk, the lock file's text included.
struct FullDiskLayer : FileLayer {
    std::int64_t pwrite(int, const char*, std::size_t, std::int64_t) override
    {
        errno = ENOSPC;
        return -1;
    }
};

QStringList folderListing(const QString& dir)
{
    // System and Hidden are needed to list FIFOs and dot files as well. The sort by name makes two
    // listings comparable with a plain equality.
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
}

// Pads to three digits, so key(7) is "key007". Up to 999 all keys have the same length, and frames
// with the same kind of number have the same size.
QString key(int i) { return QStringLiteral("key%1").arg(i, 3, 10, QLatin1Char('0')); }

} // namespace

class TestBoxStore : public QObject {
    Q_OBJECT

    QTemporaryDir* m_dir = nullptr;
    std::shared_ptr<AdapterRegistry> m_adapters = boxfuzz::appLikeRegistry();

    QString dir() const { return m_dir->path(); }
    BoxPaths paths() const { return BoxPaths::forBox(dir(), kName); }
    // Throws BoxError when the box cannot be opened. The caller owns the box, and dropping it
    // releases the locks that would refuse the next call.
    std::unique_ptr<Box> open(std::shared_ptr<FileLayer> files = FileLayer::posix())
    {
        return Box::open(dir(), kName, m_adapters, std::move(files));
    }
    // The callback writes to a local variable, so flush() has to deliver the result before this
    // returns. A failed check here leaves only this helper; the calling test runs on with the
    // failure recorded.
    void putAndFlush(Box& box, const QString& k, const Value& v)
    {
        std::optional<BoxError> err;
        box.put(k, v, [&](const std::optional<BoxError>& e) { err = e; });
        box.flush();
        QVERIFY2(!err, err ? qPrintable(err->message()) : "");
    }

private slots:
    // Runs before each test and each data row, so no row sees files from another. Boxes local to a
    // test are gone before cleanup() removes the folder.
    void init() { m_dir = new QTemporaryDir; }
    void cleanup() { delete m_dir; }

    void checksumIsIeee8023()
    {
        // The published check value for this CRC, taken over the nine digits. It pins polynomial,
        // bit order and final inversion at once.
        QCOMPARE(crc32("123456789", 9), 0xCBF43926u);
        QCOMPARE(crc32("", 0), 0u);
    }

    void framesAreByteExact_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Value>("value");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("themeMode dark") << "themeMode" << adapter(150, 2)
                                        << QByteArray("1c00000001097468656d654d6f6465b6000000000000004026bce044");
        QTest::newRow("useSubThemes true") << "useSubThemes" << Value{true}
                                           << QByteArray("18000000010c7573655375625468656d6573030108343495");
        QTest::newRow("defaultRadius 12") << "defaultRadius" << real(12.0)
                                          << QByteArray("20000000010d64656661756c74526164697573020000000000002840feec7750");
        QTest::newRow("tapTargetSize null") << "tapTargetSize" << Value{}
                                            << QByteArray("18000000010d74617054617267657453697a65008c6b37e7");
        QTest::newRow("customPrimaryLight") << "customPrimaryLight" << adapter(151, 0xFF004881)
                                            << QByteArray("250000000112637573746f6d5072696d6172794c69676874b70000201009e0ef414d93f647");
        QTest::newRow("schemeIndex 40") << "schemeIndex" << integer(40)
                                        << QByteArray("1e000000010b736368656d65496e6465780100000000000044" "40f1b05eb9");
    }
    // Checks the same bytes three ways: from the encoder alone, on disk after a put, and by
    // decoding them in a new box. An encoder and decoder that were wrong in the same way would
    // still fail against the fixed hex.
    void framesAreByteExact()
    {
        QFETCH(QString, key);
        QFETCH(Value, value);
        QFETCH(QByteArray, hex);
        QCOMPARE(frame(key, value).toHex(), hex);

        auto box = open();
        putAndFlush(*box, key, value);
        QCOMPARE(readAll(paths().data).toHex(), hex);
        // The first box must go before the next line opens another, or that opening is refused at
        // the lock.
        box.reset();
        QCOMPARE(open()->get(key), std::optional<Value>(value));
    }

    void valuesReadBackAsTheKindTheirTagNames()
    {
        // Integer and real share a payload; only the tag tells them apart.
        writeAll(paths().data, frame("i", integer(7)) + frame("d", real(7.0)) + frame("n", Value{})
                                   + frame("t", Value{QStringLiteral("ünï")}) + frame("b", Value{false})
                                   + frame("nan", real(std::nan(""))));
        auto box = open();
        // A real number decodes as it is, NaN included; only integers must be finite.
        QVERIFY(std::isnan(std::get<double>(*box->get("nan"))));
        QCOMPARE(box->get("i"), std::optional<Value>(integer(7)));
        QCOMPARE(box->get("d"), std::optional<Value>(real(7.0)));
        QCOMPARE(box->get("n"), std::optional<Value>(Value{}));  // null, not absent
        QCOMPARE(box->get("t"), std::optional<Value>(Value{QStringLiteral("ünï")}));
        QCOMPARE(box->get("b"), std::optional<Value>(Value{false}));
        QVERIFY(!box->get("absent"));
    }

    void oddButValidFramesDecode()
    {
        QByteArray truthy = frame("b", Value{true});
        truthy[truthy.size() - 5] = char(0x7f);  // any non-zero byte is true; fix the CRC
        // The CRC covers everything before its own four bytes, the length field included. Any edit
        // to a frame therefore needs a new one, or the frame would count as damaged and be cut
        // off.
        const quint32 c = crc32(truthy.constData(), std::size_t(truthy.size() - 4));
        qToLittleEndian(c, truthy.data() + truthy.size() - 4);

        // Padding between the value and the CRC is ignored; an integer key is kept.
        QByteArray padded("\x00\x00\x00\x00\x01\x01p\x01\x00\x00\x00\x00\x00\x00\x1c\x40\xAA\xBB", 18);
        QByteArray intKey("\x00\x00\x00\x00\x00\x07\x00\x00\x00\x03\x01", 11);
        for (QByteArray* f : {&padded, &intKey}) {
            f->append(4, '\0');
            // The length counts the whole frame, itself and the CRC included: the 18 bytes of
            // padded plus 4 give 22. It has to be set before the CRC, which covers it.
            qToLittleEndian(quint32(f->size()), f->data());
            qToLittleEndian(crc32(f->constData(), std::size_t(f->size() - 4)), f->data() + f->size() - 4);
        }
        writeAll(paths().data, truthy + padded + intKey);
        auto box = open();
        QCOMPARE(box->get("b"), std::optional<Value>(Value{true}));
        QCOMPARE(box->get("p"), std::optional<Value>(integer(7)));
        // The integer key is checked through this count alone, as the other two frames supply only
        // two of the three keys.
        QCOMPARE(box->keyCount(), std::size_t(3));
        QCOMPARE(box->endOffset(), std::uint64_t(truthy.size() + padded.size() + intKey.size()));
    }

    void laterFramesWinAndDeletionsRemove()
    {
        QByteArray del = QByteArray::fromHex("13000000010974"
                                             "68656d654d6f64657e9b9c3b");
        writeAll(paths().data, frame("themeMode", adapter(150, 0)) + frame("k", integer(1)) + frame("k", integer(2))
                                   + frame("k", integer(3)) + del);
        auto box = open();
        QCOMPARE(box->get("k"), std::optional<Value>(integer(3)));
        QVERIFY(!box->get("themeMode"));
        // Five frames give three dead ones: k's values 1 and 2, and the deleted themeMode. The
        // deletion frame itself is not in the count.
        QCOMPARE(box->deadFrames(), std::uint64_t(3));  // two superseded, one deleted
        QCOMPARE(box->liveKeys(), std::size_t(1));
    }

    void firstStartCreatesEmptyDataFileAndLockFile()
    {
        const QString nested = dir() + "/a/b";
        // A trailing slash and capitals in the name must lead to the same files as the plain
        // lower-case form, and the folders a and b do not exist yet.
        auto box = Box::open(nested + "/", "Corvalinth_Dashboard", m_adapters);
        const auto p = BoxPaths::forBox(nested, "corvalinth_dashboard");
        QCOMPARE(box->paths().data, p.data);
        QVERIFY(QFileInfo::exists(p.data));
        QCOMPARE(QFileInfo(p.data).size(), 0);
        QCOMPARE(readAll(p.lock), QByteArray(R"({"isolated":false})"));
        QCOMPARE(box->keyCount(), std::size_t(0));
        QVERIFY(!QFileInfo::exists(p.temp));
    }

    void noHomeIsAnError()
    {
        // No home is set on this store, so there is no folder in which to look for the box.
        BoxStore store;
        try {
            store.openBox(kName);
            QFAIL("opened without a home");
        } catch (const BoxError& e) {
            QCOMPARE(e.kind(), BoxError::Kind::NoHome);
        }
    }

    void tempFileRules()
    {
        const QByteArray a = frame("a", integer(1)), b = frame("b", integer(2));
        // Beside a data file, a temporary file is a left-over: deleted.
        writeAll(paths().data, a);
        writeAll(paths().temp, b);
        {
            // This box lives in its own scope so that its locks are gone before the files are
            // rearranged for the second case.
            auto box = open();
            QVERIFY(!QFileInfo::exists(paths().temp));
            QVERIFY(box->get("a") && !box->get("b"));
        }
        // Alone, it is a finished compaction: it becomes the data file.
        QFile::remove(paths().data);
        writeAll(paths().temp, b);
        auto box = open();
        QVERIFY(!QFileInfo::exists(paths().temp));
        QCOMPARE(readAll(paths().data), b);
        QCOMPARE(box->get("b"), std::optional<Value>(integer(2)));
    }

    // A crash can cut the file anywhere: every cut keeps exactly the frames before it.
    void cutAtEveryByteKeepsEarlierFrames()
    {
        QList<QByteArray> frames;
        for (int i = 0; i < 6; ++i)
            frames << frame(key(i), i % 2 ? integer(i) : adapter(158, i));
        frames << frame(key(1), real(0.5));  // a rewrite among the last frames
        QByteArray whole;
        QList<int> ends;
        for (const auto& f : frames)
            ends << int((whole += f).size());

        // Starting after three whole frames keeps complete at 3 or more. So ends[complete - 1] is
        // always a valid index, and key 1 is always present.
        const int from = ends[2];
        for (int cut = from; cut <= whole.size(); ++cut) {
            writeAll(paths().data, whole.left(cut));
            int complete = 0;
            // Counts the frames that fit whole. A cut one byte short of ends[3] gives 3 and a good
            // end of ends[2]; a cut exactly at ends[3] gives 4.
            while (complete < ends.size() && ends[complete] <= cut)
                ++complete;
            const int goodEnd = ends[complete - 1];
            auto box = open();
            QCOMPARE(box->endOffset(), std::uint64_t(goodEnd));
            // Opening does more than skip the torn tail: it shortens the file to the last whole
            // frame.
            QCOMPARE(QFileInfo(paths().data).size(), goodEnd);
            for (int i = 0; i < 6; ++i)
                QCOMPARE(box->contains(key(i)), i < complete);
            // Only the seventh frame rewrites key 1, so 0.5 is expected just when all seven
            // survived. Any shorter cut falls back to the first value.
            QCOMPARE(box->get(key(1)), std::optional<Value>(complete == 7 ? real(0.5) : integer(1)));

            putAndFlush(*box, "next", Value{true});
            const QByteArray onDisk = readAll(paths().data);
            // The new frame has to start right at the good end. Left-over bytes in between would
            // make it unreadable at the next opening.
            QCOMPARE(onDisk, whole.left(goodEnd) + frame("next", Value{true}));
        }
    }

    void flippedByteDropsThatFrameAndEveryLater()
    {
        const QByteArray a = frame("a", integer(1)), b = frame("b", integer(2)), c = frame("c", integer(3));
        // Each byte of the middle frame is hit in turn, length and CRC included. In the length
        // byte, 20 becomes 52, which is more than the 40 bytes left in the file. Frame c is
        // intact, yet it goes too, because reading stops at the first bad frame.
        for (int i = 0; i < b.size(); ++i) {
            QByteArray bad = b;
            bad[i] = char(bad[i] ^ 0x20);
            writeAll(paths().data, a + bad + c);
            auto box = open();
            QVERIFY(box->contains("a"));
            QVERIFY(!box->contains("b") && !box->contains("c"));
            QCOMPARE(readAll(paths().data), a);
        }
    }

    void undecodableFrameFailsOpeningAndTouchesNothing_data()
    {
        QTest::addColumn<QByteArray>("body");  // bytes between the length field and the CRC
        QTest::newRow("key kind 2") << QByteArray("\x02\x01k\x03\x01", 5);
        QTest::newRow("unused tag 195") << QByteArray("\x01\x01k\xc3\0\0\0\0\0\0\0\0", 12);
        QTest::newRow("unused tag 196") << QByteArray("\x01\x01k\xc4\0\0\0\0\0\0\0\0", 12);
        QTest::newRow("tag 211") << QByteArray("\x01\x01k\xd3\0\0\0\0\0\0\0\0", 12);
        QTest::newRow("list tag") << QByteArray("\x01\x01k\x05\0\0\0\0", 8);
        QTest::newRow("value past the CRC") << QByteArray("\x01\x01k\x02\0\0\0\0", 8);
        // The key claims nine characters, but only one stands before the CRC.
        QTest::newRow("key past the CRC") << QByteArray("\x01\x09k", 3);
        QTest::newRow("empty frame") << QByteArray();
        QTest::newRow("text past the CRC") << QByteArray("\x01\x01k\x04\x09\0\0\0ab", 10);
        QTest::newRow("NaN integer") << QByteArray("\x01\x01k\x01\0\0\0\0\0\0\xf8\x7f", 12);
        QTest::newRow("infinite adapter value") << QByteArray("\x01\x01k\xb6\0\0\0\0\0\0\xf0\x7f", 12);
        QTest::newRow("integer beyond 64 bits") << QByteArray("\x01\x01k\x01\0\0\0\0\0\0\xe0\x43", 12);
    }
    // These frames have a correct length and CRC, so they are not the mark of a torn write.
    // Cutting them off would destroy data that was written whole, so opening has to fail and leave
    // the file as it is.
    void undecodableFrameFailsOpeningAndTouchesNothing()
    {
        QFETCH(QByteArray, body);
        QByteArray bad(4, '\0');
        bad += body;
        bad.append(4, '\0');
        qToLittleEndian(quint32(bad.size()), bad.data());
        qToLittleEndian(crc32(bad.constData(), std::size_t(bad.size() - 4)), bad.data() + bad.size() - 4);
        // The good frame before and the loose bytes after show that the file is neither loaded in
        // part nor shortened.
        const QByteArray file = frame("a", integer(1)) + bad + QByteArray("tail");
        writeAll(paths().data, file);
        // A successful opening would delete this file and rewrite the lock file's text. Both must
        // wait until the data file has decoded.
        writeAll(paths().temp, "left-over");
        writeAll(paths().lock, "old");
        try {
            open();
            QFAIL("opened");
        } catch (const BoxError& e) {
            QCOMPARE(e.kind(), BoxError::Kind::Undecodable);
            QCOMPARE(e.path(), paths().data);
        }
        QCOMPARE(readAll(paths().data), file);
        QCOMPARE(readAll(paths().temp), QByteArray("left-over"));
        QCOMPARE(readAll(paths().lock), QByteArray("old"));
        // The failed attempt released the lock: a retry fails on the frame again, not at the lock.
        try {
            open();
        } catch (const BoxError& e) {
            QCOMPARE(e.kind(), BoxError::Kind::Undecodable);
        }
    }

    void outOfRangeIndicesFollowTheAdapter()
    {
        // Adapter payloads 49 and -1 for the colour role (null), 3 for the theme mode (damaged).
        auto raw = [](const QString& k, int tagByte, double v) {
            QByteArray f = frame(k, Value{true});
            // Drops the CRC (4 bytes), the boolean's value byte and its tag, six in all. Length
            // field and key remain, and the new tag and payload follow them.
            f.chop(6);
            f += char(tagByte);
            char d[8];
            // The double is handled as a 64-bit integer so that its bytes go out in little-endian
            // order on any host.
            qToLittleEndian(std::bit_cast<quint64>(v), d);
            f.append(d, 8);
            f.append(4, '\0');
            qToLittleEndian(quint32(f.size()), f.data());
            qToLittleEndian(crc32(f.constData(), std::size_t(f.size() - 4)), f.data() + f.size() - 4);
            return f;
        };
        // A tag is the adapter's id plus 32: 182 reads back as id 150 and 183 as id 151. In the
        // last frame, 4294967301 is 2^32 + 5, so keeping the low 32 bits leaves 5.
        writeAll(paths().data, raw("r49", 190, 49.0) + raw("rNeg", 190, -1.0) + raw("mode3", 182, 3.0)
                                   + raw("mode2", 182, 2.9) + raw("argb", 183, 4294967296.0 + 5.0));
        auto box = open();
        QCOMPARE(box->get("r49"), std::optional<Value>(Value{}));
        QCOMPARE(box->get("rNeg"), std::optional<Value>(Value{}));
        QCOMPARE(box->get("mode3"), std::optional<Value>(Value{DamagedValue{150, 3}}));
        QCOMPARE(box->get("mode2"), std::optional<Value>(adapter(150, 2)));  // truncated toward zero
        QCOMPARE(box->get("argb"), std::optional<Value>(adapter(151, 5)));    // masked to 32 bits
    }

    void putsRejectWhatTheFormatCannotHold()
    {
        auto box = open();
        QList<std::optional<BoxError>> results;
        auto record = [&](const std::optional<BoxError>& e) { results << e; };
        // 255 characters is the longest key that is accepted, so these two lines sit on either
        // side of the limit.
        box->put(QString(256, 'k'), integer(1), record);
        box->put(QString(255, 'k'), integer(1), record);
        box->put("noAdapter", adapter(163, 0), record);
        box->put("damaged", Value{DamagedValue{150, 9}}, record);
        box->flush();
        QCOMPARE(results.size(), 4);
        QCOMPARE(results[0]->kind(), BoxError::Kind::KeyTooLong);
        // The accepted put reports second, in the order of the calls. Refusals therefore wait
        // their turn behind earlier writes and do not call back from within put().
        QVERIFY(!results[1]);
        QCOMPARE(results[2]->kind(), BoxError::Kind::NoAdapter);
        QCOMPARE(results[3]->kind(), BoxError::Kind::InvalidValue);
        QVERIFY(!box->contains(QString(256, 'k')) && !box->contains("noAdapter") && !box->contains("damaged"));
        QCOMPARE(box->keyCount(), std::size_t(1));
        // The file ends where the box believes it does, so the three refused puts left no bytes
        // behind.
        QCOMPARE(QFileInfo(paths().data).size(), qint64(box->endOffset()));
    }

    void putUpdatesMemoryAtOnceAndWritesOnTheNextTurn()
    {
        auto box = open();
        QStringList order;
        for (int i = 0; i < 3; ++i)
            box->put("k", integer(i), [&, i](const auto&) { order << QString::number(i); });
        QCOMPARE(box->get("k"), std::optional<Value>(integer(2)));
        QCOMPARE(box->pendingWrites(), std::size_t(3));
        QCOMPARE(QFileInfo(paths().data).size(), 0);
        QVERIFY(order.isEmpty());
        QTRY_COMPARE(box->pendingWrites(), std::size_t(0));
        QCOMPARE(order, QStringList({"0", "1", "2"}));
        // All three frames are in the file: puts of one key waiting together are not merged into
        // the last value.
        QCOMPARE(readAll(paths().data), frame("k", integer(0)) + frame("k", integer(1)) + frame("k", integer(2)));
    }

    void closingWritesWhatIsQueued()
    {
        {
            auto box = open();
            box->put("k", integer(5));
            QSignalSpy spy(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
            Q_UNUSED(spy);
            // Emits the application's quit signal without ending the test run. No flush() is
            // called, so only the box's reaction to the signal can empty the queue.
            QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
            QCOMPARE(box->pendingWrites(), std::size_t(0));
            QCOMPARE(QFileInfo(paths().data).size(), frame("k", integer(5)).size());
        }
        QCOMPARE(open()->get("k"), std::optional<Value>(integer(5)));
    }

    void failedWriteUndoesAndLeavesNoGarbage_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("existing");
        QTest::newRow("failed write, new key") << int(FaultyLayer::Write::Fail) << false;
        QTest::newRow("failed write, existing key") << int(FaultyLayer::Write::Fail) << true;
        QTest::newRow("short write, new key") << int(FaultyLayer::Write::Short) << false;
        QTest::newRow("short write, existing key") << int(FaultyLayer::Write::Short) << true;
    }
    void failedWriteUndoesAndLeavesNoGarbage()
    {
        QFETCH(int, fault);
        QFETCH(bool, existing);
        auto layer = std::make_shared<FaultyLayer>();
        layer->fault = FaultyLayer::Write(fault);
        // The two putAndFlush() calls use up writes 1 and 2, so the fault hits the put under test.
        layer->faultAt = 3;  // lock text is not a data write; writes 1, 2 succeed
        {
            auto box = open(layer);
            putAndFlush(*box, "a", integer(1));
            putAndFlush(*box, existing ? "a" : "other", integer(2));
            const auto end = box->endOffset();
            const QByteArray before = readAll(paths().data);

            std::optional<BoxError> err;
            // The key is "a" when it already exists and "anew" when it does not. The first must
            // fall back to its old value 2, the second must vanish again.
            box->put("a" + QString(existing ? "" : "new"), integer(3), [&](const auto& e) { err = e; });
            box->flush();
            QVERIFY(err);
            QCOMPARE(err->kind(), BoxError::Kind::Io);
            // After a short write half a frame was on disk, so equal bytes here mean that it was
            // cut off again.
            QCOMPARE(readAll(paths().data), before);
            QCOMPARE(box->endOffset(), end);
            if (existing)
                QCOMPARE(box->get("a"), std::optional<Value>(integer(2)));
            else
                QVERIFY(!box->contains("anew"));

            // This is write 4, past the fault. It must land directly behind the good frames, which
            // the reopening below confirms.
            putAndFlush(*box, "after", Value{true});
            QCOMPARE(readAll(paths().data), before + frame("after", Value{true}));
        }
        auto box = open();
        QCOMPARE(box->get("after"), std::optional<Value>(Value{true}));
        QCOMPARE(box->get("a"), std::optional<Value>(integer(existing ? 2 : 1)));
    }

    // A failed put hands the value to restore on to a later pending put of the same key.
    void failedWritesOfOneKeyRestoreTheLastWrittenValue()
    {
        auto layer = std::make_shared<FaultyLayer>();
        auto box = open(layer);
        putAndFlush(*box, "k", integer(1));

        // Resets the counter, so nth counts from the next write on and not from the start of the
        // box.
        auto failWrite = [&](int nth) {
            layer->writeNumber = 0;
            layer->faultAt = nth;
        };
        // 2 fails, 3 succeeds: the later value stays.
        failWrite(1);
        box->put("k", integer(2));
        box->put("k", integer(3));
        box->flush();
        QCOMPARE(box->get("k"), std::optional<Value>(integer(3)));

        // 4 succeeds, 5 fails: back to 4.
        failWrite(2);
        // Value 4 is already written when 5 fails, so the value to return to is 4 and not the 3
        // from before both puts.
        box->put("k", integer(4));
        box->put("k", integer(5));
        box->flush();
        QCOMPARE(box->get("k"), std::optional<Value>(integer(4)));
    }

    void consecutiveFailuresRestoreTheValueBeforeThem()
    {
        // Fails data writes for as long as the flag is set, unlike the base class, whose fault
        // hits a single write.
        struct AllFail : FaultyLayer {
            bool fail = false;
            std::int64_t pwrite(int fd, const char* b, std::size_t n, std::int64_t off) override
            {
                if (fd == dataFd && fail) {
                    errno = EIO;
                    return -1;
                }
                return FileLayer::pwrite(fd, b, n, off);
            }
        };
        auto layer = std::make_shared<AllFail>();
        auto box = open(layer);
        putAndFlush(*box, "k", integer(1));
        layer->fail = true;
        box->put("k", integer(2));
        box->put("k", integer(3));
        box->put("fresh", integer(1));
        box->put("fresh", integer(2));
        box->flush();
        // The failing put of 3 must not fall back to 2, which was never written either. Both undo
        // steps lead to 1, the last value on disk.
        QCOMPARE(box->get("k"), std::optional<Value>(integer(1)));
        // The key had no value before the two failed puts, so undoing them removes it altogether.
        QVERIFY(!box->contains("fresh"));
        QCOMPARE(QFileInfo(paths().data).size(), frame("k", integer(1)).size());
    }

    void compactsAtTheThresholds_data()
    {
        QTest::addColumn<int>("live");
        QTest::addColumn<int>("triggerAt");  // the dead frame that triggers
        // Two limits apply: more than 60 dead frames, and more than about 15 percent of the live
        // keys. For 370 live keys 15 percent is 55.5, so the 61st dead frame decides; for 500 it
        // is 75, so the 76th does.
        QTest::newRow("40 live") << 40 << 61;
        QTest::newRow("370 live") << 370 << 61;
        QTest::newRow("500 live") << 500 << 76;
    }
    void compactsAtTheThresholds()
    {
        QFETCH(int, live);
        QFETCH(int, triggerAt);
        auto layer = std::make_shared<FaultyLayer>();
        {
            auto box = open(layer);
            for (int i = 0; i < live; ++i)
                box->put(key(i), integer(i));
            box->flush();
            // Each put overwrites a key that exists, so each adds exactly one dead frame. The loop
            // stops one short of the trigger.
            for (int d = 1; d < triggerAt; ++d)
                box->put(key(d % live), integer(1000 + d));
            box->flush();
            QCOMPARE(box->compactions(), 0);
            QCOMPARE(box->deadFrames(), std::uint64_t(triggerAt - 1));

            // Empties the log of earlier entries, so the list below belongs to the compacting put
            // alone.
            layer->log.clear();
            putAndFlush(*box, key(0), real(0.25));
            QCOMPARE(box->compactions(), 1);
            QCOMPARE(box->deadFrames(), std::uint64_t(0));
            // The copy is synced before it replaces the data file, and the directory after.
            QCOMPARE(layer->log, QStringList({"fsync", "rename", "dirsync"}));
            QVERIFY(!QFileInfo::exists(paths().temp));
            QCOMPARE(QFileInfo(paths().data).size(), qint64(box->endOffset()));

            // This write has to go to the new data file. Sent to the replaced one, it would be
            // lost at the next opening.
            putAndFlush(*box, "afterCompaction", Value{true});
        }
        auto box = open();
        QCOMPARE(box->deadFrames(), std::uint64_t(0));
        QCOMPARE(box->keyCount(), std::size_t(live + 1));
        QCOMPARE(box->get(key(0)), std::optional<Value>(real(0.25)));
        // Starts at 1 because key 0 holds the 0.25 from the put that triggered the compaction.
        for (int i = 1; i < live; ++i) {
            // Replays the overwriting loop to find the value each key ended with. With 40 live
            // keys, key 1 is hit at d = 1 and d = 41 and ends as 1041; with 370, key 100 is never
            // hit again there beyond d and keeps 100.
            const int lastWrite = [&] {
                int v = i;
                for (int d = 1; d < triggerAt; ++d)
                    if (d % live == i)
                        v = 1000 + d;
                return v;
            }();
            QCOMPARE(box->get(key(i)), std::optional<Value>(integer(lastWrite)));
        }
        QCOMPARE(box->get("afterCompaction"), std::optional<Value>(Value{true}));
    }

    void failedCompactionKeepsTheDataFileAndReportsThroughThePut_data()
    {
        QTest::addColumn<bool>("failCopy");
        QTest::newRow("copy ends early") << true;
        QTest::newRow("rename refused") << false;
    }
    void failedCompactionKeepsTheDataFileAndReportsThroughThePut()
    {
        QFETCH(bool, failCopy);
        auto layer = std::make_shared<FaultyLayer>();
        auto box = open(layer);
        // 61 puts of one key leave 60 dead frames, one below the trigger. The next put tips it
        // over while the chosen fault is active.
        for (int d = 0; d < 61; ++d)
            box->put("k", integer(d));
        box->flush();
        QCOMPARE(box->deadFrames(), std::uint64_t(60));
        (failCopy ? layer->failReads : layer->failRename) = true;
        std::optional<BoxError> err;
        box->put("k", integer(99), [&](const auto& e) { err = e; });
        box->flush();
        // The put's own frame was written; the error comes from the compaction that followed. A
        // callback with an error therefore does not always mean that the value was lost.
        QVERIFY(err);
        QCOMPARE(box->compactions(), 0);
        QCOMPARE(box->get("k"), std::optional<Value>(integer(99)));  // stored all the same
        QVERIFY(!QFileInfo::exists(paths().temp));
        layer->failReads = layer->failRename = false;
        box.reset();
        auto again = open();
        QCOMPARE(again->get("k"), std::optional<Value>(integer(99)));
        // All 62 frames are still there, one live and 61 dead. The count also shows that opening
        // does not compact, even when the threshold is already passed.
        QCOMPARE(again->deadFrames(), std::uint64_t(61));
    }

    // The lock has to hold between two openings in one process too. POSIX record locks alone would
    // not do that, as they belong to the whole process.
    void secondOpeningInTheSameProcessFailsAtTheLock()
    {
        auto box = open();
        try {
            open();
            QFAIL("opened twice");
        } catch (const BoxError& e) {
            QCOMPARE(e.kind(), BoxError::Kind::LockHeld);
        }
        box.reset();
        // The returned box is dropped at once; the line passes as long as nothing is thrown.
        open();  // the lock lapses with its holder
    }

    void anotherProcessCannotTakeTheLock()
    {
        auto box = open();
        // On Linux, flock and fcntl locks do not see each other. A refusal for both modes means
        // that the open box holds both kinds, so a program that uses either one is kept out.
        for (const char* mode : {"open", "flock", "fcntl"}) {
            const QStringList args = QString::fromLatin1(mode) == "open" ? QStringList{mode, dir(), kName}
                                                                        : QStringList{mode, paths().lock};
            QCOMPARE(QProcess::execute(QStringLiteral(BOX_LOCK_HELPER), args), 3);
        }
        box.reset();
        QCOMPARE(QProcess::execute(QStringLiteral(BOX_LOCK_HELPER), {"open", dir(), kName}), 0);
    }

    void refusedInstanceLeavesAllThreeFilesUntouched()
    {
        writeAll(paths().data, frame("a", integer(1)) + QByteArray("cut"));  // a tail it would truncate
        QProcess holder;
        holder.start(QStringLiteral(BOX_LOCK_HELPER), {"hold", dir(), kName});
        QVERIFY(holder.waitForReadyRead(10000));
        // The helper prints this only after its box is open, so from here on the locks are held.
        QCOMPARE(holder.readLine().trimmed(), QByteArray("ready"));
        // Written after the holder has opened, because an opening deletes a temporary file that
        // lies beside a data file.
        writeAll(paths().temp, frame("c", integer(3)));  // as if the holder were compacting

        struct Snapshot {
            QByteArray bytes;
            qint64 mtimeNs;
        };
        auto snap = [](const QString& p) {
            struct stat st {};
            ::stat(QFile::encodeName(p).constData(), &st);
            // The time is kept in nanoseconds, so a rewrite with the very same bytes would still
            // be noticed.
            return Snapshot{readAll(p), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
        };
        const QStringList files{paths().data, paths().temp, paths().lock};
        QList<Snapshot> before;
        for (const auto& f : files)
            before << snap(f);
        QTest::qWait(20);  // a write now would show in the modification time

        try {
            open();
            QFAIL("opened while held");
        } catch (const BoxError& e) {
            QCOMPARE(e.kind(), BoxError::Kind::LockHeld);
        }
        for (int i = 0; i < files.size(); ++i) {
            const Snapshot after = snap(files[i]);
            QCOMPARE(after.bytes, before[i].bytes);
            QCOMPARE(after.mtimeNs, before[i].mtimeNs);
        }
        // The helper waits for a line on its input; this one lets it close its box and exit with
        // 0.
        holder.write("\n");
        QVERIFY(holder.waitForFinished(10000));
        QCOMPARE(holder.exitCode(), 0);
    }

    // A FIFO would block a plain open until a writer came; a folder cannot be read as frames.
    void aBoxFileThatIsNotARegularFileIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO as the box file") << "data" << true << "not a regular file";
        // With no data file present, this name would be taken for a finished compaction and put in
        // the data file's place, so it needs the same check.
        QTest::newRow("FIFO as the compaction file, no box") << "temp" << true << "not a regular file";
        QTest::newRow("FIFO as the lock file") << "lock" << true << "not a regular file";
        QTest::newRow("folder as the box file") << "data" << false << "directory";
    }
    void aBoxFileThatIsNotARegularFileIsRefusedAtOnce()
    {
        QFETCH(QString, which);
        QFETCH(bool, fifo);
        QFETCH(QString, reason);
        const QString path = which == "data" ? paths().data : which == "temp" ? paths().temp : paths().lock;
        const QByteArray local = QFile::encodeName(path);
        QVERIFY(fifo ? ::mkfifo(local.constData(), 0600) == 0 : QDir().mkdir(path));
        // Taken after the FIFO or folder is in place, so the comparison at the end shows only what
        // the refused opening added or removed.
        const QStringList before = folderListing(dir());

        // The opening runs on its own thread so that a blocked call can be timed. The error is
        // returned as a value, since the checks belong on the test's thread.
        auto attempt = std::async(std::launch::async, [this]() -> std::optional<BoxError> {
            try {
                open();
            } catch (const BoxError& e) {
                return e;
            }
            return std::nullopt;
        });
        if (attempt.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Opening the writing end releases a reader stuck in open(). Without it, the wait on
            // the next line would hang, and so would the future's destructor.
            const int writer = ::open(local.constData(), O_WRONLY | O_NONBLOCK);  // lets a blocked open go
            attempt.wait();
            ::close(writer);
            QFAIL("opening blocked on the FIFO");
        }
        const std::optional<BoxError> error = attempt.get();
        QVERIFY2(error, "opened a box through a file that is not regular");
        QCOMPARE(error->kind(), BoxError::Kind::Io);
        // The error has to name the offending file, not merely the box's data file.
        QCOMPARE(error->path(), path);
        QVERIFY2(error->message().contains(reason), qPrintable(error->message()));
        QCOMPARE(folderListing(dir()), before);
    }

    // The box file is locked as well as the lock file, through compactions too, and a
    // refused opening takes back the lock file it made.
    void aDeletedLockFileDoesNotLetASecondOpeningIn_data()
    {
        QTest::addColumn<bool>("compacted");
        QTest::newRow("as opened") << false;
        QTest::newRow("after a compaction") << true;
    }
    void aDeletedLockFileDoesNotLetASecondOpeningIn()
    {
        QFETCH(bool, compacted);
        auto box = open();
        for (int i = 0; i < 40; ++i)
            putAndFlush(*box, key(i), integer(i));
        if (compacted) {
            // Each put of key 0 makes one frame dead. With 40 live keys the 61st triggers, so the
            // data file has been replaced exactly once.
            for (int i = 0; i < 61; ++i)
                putAndFlush(*box, key(0), integer(i));
            QCOMPARE(box->compactions(), 1);
        }
        // A newcomer would now create a new lock file that nobody has locked. Only the lock on the
        // data file can still refuse it, and after a compaction that must be a lock on the
        // replacement file.
        QVERIFY(QFile::remove(paths().lock));
        const QStringList before = folderListing(dir());
        try {
            open();
            QFAIL("a second opening got in without the lock file");
        } catch (const BoxError& e) {
            QCOMPARE(e.kind(), BoxError::Kind::LockHeld);
        }
        QCOMPARE(QProcess::execute(QStringLiteral(BOX_LOCK_HELPER), {"open", dir(), kName}), 3);
        // The refused openings, here and in the helper process, must not leave a new lock file
        // behind.
        QCOMPARE(folderListing(dir()), before);

        putAndFlush(*box, key(1), integer(100));  // the holder still writes where it did
        box.reset();
        auto again = open();
        QCOMPARE(again->get(key(1)), std::optional<Value>(integer(100)));
        QCOMPARE(again->keyCount(), std::size_t(40));
    }

    void aLockFileThatCannotBeWrittenDoesNotStopTheOpening()
    {
        writeAll(paths().data, frame("a", integer(1)));
        // The lock counts, not the text in its file, so a full disk still allows the box to be
        // opened and read.
        auto box = open(std::make_shared<FullDiskLayer>());
        QCOMPARE(box->get("a"), std::optional<Value>(integer(1)));
        std::optional<BoxError> err;
        box->put("b", integer(2), [&](const auto& e) { err = e; });
        box->flush();
        QVERIFY(err);
        QCOMPARE(err->kind(), BoxError::Kind::Io);
        // The failed put is undone in memory as well, so the box does not show a value that the
        // file lacks.
        QVERIFY(!box->contains("b"));
        QCOMPARE(box->liveKeys(), std::size_t(1));
    }

    void registryRefusesADuplicateId()
    {
        BoxStore store;
        store.registerAdapter(std::make_unique<boxfuzz::IndexAdapter>(150, 3, false));
        QVERIFY_THROWS_EXCEPTION(BoxError, store.registerAdapter(std::make_unique<boxfuzz::IndexAdapter>(150, 3, false)));
        // Tags are the id plus 32, so 224 would need 256, which no longer fits in the one tag
        // byte.
        QVERIFY_THROWS_EXCEPTION(BoxError, store.registerAdapter(std::make_unique<boxfuzz::IndexAdapter>(224, 3, false)));
    }

    void compactionRuleHoldsWithoutLiveKeys()
    {
        // With no live keys only the fixed limit counts: 60 dead frames are not enough, 61 are. A
        // ratio taken over live keys must not trip over the zero.
        QVERIFY(!Box::shouldCompact(60, 0));
        QVERIFY(Box::shouldCompact(61, 0));
        QVERIFY(!Box::shouldCompact(75, 500));
        QVERIFY(Box::shouldCompact(76, 500));
    }
};

OSTRIVANE_TEST_CORE_MAIN(TestBoxStore)
#include "test_box_store.moc"
