// Fuzz target: any bytes as a box file go through the real opening code. Opening either fails
// with an error of the store or gives a box whose file ends at the last intact frame, opens
// again to the same contents, and takes the next write right after it.

#include "box_fuzz_support.h"

#include <boxstore/box.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "box fuzz invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    static const auto adapters = boxfuzz::appLikeRegistry();
    const QString name = QStringLiteral("fuzz");
    const auto paths = boxstore::BoxPaths::forBox(dir.path(), name);
    QFile::remove(paths.temp);
    {
        QFile f(paths.data);
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "write input");
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    std::uint64_t end = 0;
    std::size_t keys = 0;
    try {
        auto box = boxstore::Box::open(dir.path(), name, adapters);
        end = box->endOffset();
        keys = box->keyCount();
        check(end <= size, "end beyond input");
        check(QFileInfo(paths.data).size() == qint64(end), "file not cut at the last intact frame");
    } catch (const boxstore::BoxError& e) {
        check(e.kind() == boxstore::BoxError::Kind::Undecodable, "unexpected error kind");
        QFile f(paths.data);
        check(f.open(QIODevice::ReadOnly) && f.readAll() == QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
              "a failed opening changed the file");
        return 0;
    }

    auto again = boxstore::Box::open(dir.path(), name, adapters);
    check(again->endOffset() == end && again->keyCount() == keys, "second opening differs");
    again->put(QStringLiteral("fuzzProbe"), boxstore::Value{true});
    again->flush();
    const std::uint64_t after = again->endOffset();
    check(again->compactions() > 0 || after > end, "write did not advance");
    again.reset();
    auto third = boxstore::Box::open(dir.path(), name, adapters);
    check(third->endOffset() == after, "written frame lost");
    check(third->get(QStringLiteral("fuzzProbe")) == std::optional<boxstore::Value>(boxstore::Value{true}), "written value lost");
    return 0;
}
