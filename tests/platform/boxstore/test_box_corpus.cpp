/*
 * Feeds each file of the corpus folder, in name order, to the fuzz entry point, so stored inputs
 * run again as an ordinary test.
 */
#include "support/test_main.h"

#include <QDir>
#include <QFile>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

class TestBoxCorpus : public QObject {
    Q_OBJECT
private slots:
    void everyCorpusFileOpensSoundly()
    {
        const QDir dir(QStringLiteral(BOX_CORPUS_DIR));
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        // The floor of 50 keeps an empty or wrong folder from passing with nothing run.
        QVERIFY2(files.size() >= 50, "corpus missing");
        for (const QString& name : files) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            // The target aborts on a broken invariant; the sanitizers catch memory faults.
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
        }
    }
};

OSTRIVANE_TEST_CORE_MAIN(TestBoxCorpus)
#include "test_box_corpus.moc"
