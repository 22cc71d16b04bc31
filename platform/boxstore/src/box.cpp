#include <boxstore/box.h>

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>

namespace boxstore {

namespace {

std::string local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

BoxError ioError(const QString& what, const QString& path, int err = errno)
{
    return BoxError(BoxError::Kind::Io, QStringLiteral("%1 %2: %3").arg(what, path, errnoText(err)), path);
}

} // namespace

BoxPaths BoxPaths::forBox(const QString& dir, const QString& boxName)
{
    QString base = dir;
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    base += QLatin1Char('/') + boxName.toLower();
    return {base + QStringLiteral(".brisvel"), base + QStringLiteral(".brisvelc"), base + QStringLiteral(".lock")};
}

Box::Box(BoxPaths paths, std::string dir, std::shared_ptr<const AdapterRegistry> adapters,
         std::shared_ptr<FileLayer> files)
    : m_paths(std::move(paths)), m_dir(std::move(dir)), m_adapters(std::move(adapters)), m_files(std::move(files))
{
}

std::unique_ptr<Box> Box::open(const QString& dir, const QString& boxName,
                               std::shared_ptr<const AdapterRegistry> adapters, std::shared_ptr<FileLayer> files)
{
    if (dir.isEmpty())
        throw BoxError(BoxError::Kind::NoHome, QStringLiteral("the box store has no home directory"));
    std::unique_ptr<Box> box(new Box(BoxPaths::forBox(dir, boxName), local(dir), std::move(adapters), std::move(files)));
    try {
        box->openFiles();
        box->load();
    } catch (...) {
        box->closeAll();
        throw;
    }
    if (auto* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, box.get(), [b = box.get()] { b->flush(); });
    return box;
}

void Box::openFiles()
{
    if (m_files->makeDirectories(m_dir) != 0)
        throw ioError(QStringLiteral("cannot create the directory"), QString::fromStdString(m_dir));

    // The lock comes before anything is written: a refused second instance must leave every
    // file as it found it, including the temporary file of a compaction in progress.
    const std::string lockPath = local(m_paths.lock);
    m_lockFd = m_files->open(lockPath, O_RDWR | O_CREAT);
    if (m_lockFd < 0)
        throw ioError(QStringLiteral("cannot open the lock file"), m_paths.lock);
    if (const int err = m_files->lockExclusive(m_lockFd); err != 0) {
        if (err == EWOULDBLOCK || err == EAGAIN || err == EACCES)
            throw BoxError(BoxError::Kind::LockHeld, QStringLiteral("the box is open in another process"), m_paths.lock);
        throw ioError(QStringLiteral("cannot lock"), m_paths.lock, err);
    }
}

void Box::load()
{
    // Read and decode before changing any file, so that a box that cannot be decoded is left
    // exactly as it was for the user to move aside.
    const std::string dataPath = local(m_paths.data);
    const std::string tempPath = local(m_paths.temp);
    const bool hasData = m_files->exists(dataPath);
    const bool hasTemp = m_files->exists(tempPath);
    // A temporary file without a data file is a compaction that copied but did not rename:
    // the copy is the box.
    const bool fromTemp = !hasData && hasTemp;
    const QString& sourcePath = fromTemp ? m_paths.temp : m_paths.data;

    std::vector<char> bytes;
    if (hasData || hasTemp) {
        const int fd = m_files->open(fromTemp ? tempPath : dataPath, O_RDONLY);
        if (fd < 0)
            throw ioError(QStringLiteral("cannot open"), sourcePath);
        const std::int64_t size = m_files->fileSize(fd);
        if (size >= 0)
            bytes.resize(static_cast<std::size_t>(size));
        const bool ok = size >= 0 && (size == 0 || m_files->pread(fd, bytes.data(), bytes.size(), 0) == size);
        m_files->close(fd);
        if (!ok)
            throw ioError(QStringLiteral("cannot read"), sourcePath);
    }

    ScanResult scan;
    try {
        scan = scanFrames(bytes.data(), bytes.size(), *m_adapters);
    } catch (const BoxError& e) {
        throw BoxError(e.kind(), QStringLiteral("%1: %2").arg(sourcePath, e.message()), sourcePath);
    }

    const std::size_t lockLen = sizeof(kLockFileText) - 1;
    if (m_files->ftruncate(m_lockFd, 0) != 0
        || m_files->pwrite(m_lockFd, kLockFileText, lockLen, 0) != std::int64_t(lockLen))
        throw ioError(QStringLiteral("cannot write the lock file"), m_paths.lock);

    if (hasData && hasTemp) {
        if (m_files->unlink(tempPath) != 0)
            throw ioError(QStringLiteral("cannot remove"), m_paths.temp);
    } else if (fromTemp) {
        if (m_files->rename(tempPath, dataPath) != 0)
            throw ioError(QStringLiteral("cannot rename"), m_paths.temp);
        m_files->syncDirectory(m_dir);
    }
    m_dataFd = m_files->open(dataPath, O_RDWR | O_CREAT);
    if (m_dataFd < 0)
        throw ioError(QStringLiteral("cannot open"), m_paths.data);

    for (auto& f : scan.frames) {
        auto it = m_entries.find(f.key);
        const bool existed = it != m_entries.end();
        if (!f.value) {
            if (existed) {
                m_entries.erase(it);
                ++m_dead;
            }
            continue;
        }
        if (existed)
            ++m_dead;
        Entry& e = m_entries[f.key];
        e.value = std::move(*f.value);
        e.onDisk = true;
        e.offset = f.offset;
        e.length = f.length;
    }

    // A damaged tail goes silently; later writes follow the last intact frame.
    if (scan.goodEnd < bytes.size()) {
        if (m_files->ftruncate(m_dataFd, std::int64_t(scan.goodEnd)) != 0)
            throw ioError(QStringLiteral("cannot truncate"), m_paths.data);
        m_files->fsync(m_dataFd);
    }
    m_end = scan.goodEnd;
}

Box::~Box()
{
    flush();
    closeAll();
}

void Box::closeAll()
{
    if (m_dataFd >= 0)
        m_files->close(m_dataFd);
    if (m_lockFd >= 0)
        m_files->close(m_lockFd);
    m_dataFd = m_lockFd = -1;
}

std::optional<Value> Box::get(const QString& key) const
{
    const auto it = m_entries.find(textKey(key));
    if (it == m_entries.end())
        return std::nullopt;
    return it->second.value;
}

std::size_t Box::liveKeys() const
{
    return std::size_t(std::count_if(m_entries.begin(), m_entries.end(), [](const auto& kv) { return kv.second.onDisk; }));
}

void Box::put(const QString& key, const Value& value, PutDone done)
{
    PendingPut op;
    op.key = textKey(key);
    op.done = std::move(done);
    try {
        op.frame = encodeFrame(key, value, *m_adapters);
    } catch (const BoxError& e) {
        op.error = e;  // memory stays as it was; the failure reports in its turn
    }
    if (!op.error) {
        auto it = m_entries.find(op.key);
        if (it != m_entries.end()) {
            op.previous = it->second.value;
            it->second.value = value;
        } else {
            m_entries[op.key].value = value;
        }
    }
    m_queue.push_back(std::move(op));
    scheduleDrain();
}

void Box::scheduleDrain()
{
    if (m_drainScheduled)
        return;
    if (!QCoreApplication::instance()) {
        drain();  // no event loop to wait for
        return;
    }
    m_drainScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_drainScheduled = false;
        drain();
    });
}

void Box::flush()
{
    drain();
}

void Box::drain()
{
    if (m_draining)
        return;  // a completion that puts again is served by the running loop
    m_draining = true;
    while (!m_queue.empty()) {
        PendingPut op = std::move(m_queue.front());
        m_queue.pop_front();
        std::optional<BoxError> result = op.error ? op.error : append(op);
        if (op.done)
            op.done(result);
    }
    m_draining = false;
}

std::optional<BoxError> Box::append(PendingPut& op)
{
    const auto size = std::size_t(op.frame.size());
    if (m_dataFd >= 0 && m_files->pwrite(m_dataFd, op.frame.constData(), size, std::int64_t(m_end)) == std::int64_t(size)) {
        Entry& e = m_entries[op.key];
        if (e.onDisk)
            ++m_dead;
        e.onDisk = true;
        e.offset = m_end;
        e.length = std::uint32_t(size);
        m_end += size;
        if (shouldCompact(m_dead, liveKeys()))
            return compact();
        return std::nullopt;
    }

    const int err = errno;
    // Nothing of a failed write may stay behind: the next opening would stop at it and drop
    // every later frame.
    if (m_dataFd >= 0)
        m_files->ftruncate(m_dataFd, std::int64_t(m_end));

    const bool laterPut = std::any_of(m_queue.begin(), m_queue.end(), [&](const PendingPut& p) { return p.key == op.key && !p.error; });
    if (laterPut) {
        for (auto& p : m_queue) {
            if (p.key == op.key && !p.error) {
                p.previous = op.previous;
                break;
            }
        }
    } else {
        auto it = m_entries.find(op.key);
        if (it != m_entries.end()) {
            if (op.previous)
                it->second.value = *op.previous;
            else
                m_entries.erase(it);
        }
    }
    return ioError(QStringLiteral("cannot write"), m_paths.data, err);
}

std::optional<BoxError> Box::compact()
{
    std::vector<Entry*> live;
    for (auto& [key, e] : m_entries)
        if (e.onDisk)
            live.push_back(&e);
    std::sort(live.begin(), live.end(), [](const Entry* a, const Entry* b) { return a->offset < b->offset; });

    QByteArray copy;
    for (const Entry* e : live) {
        const qsizetype at = copy.size();
        copy.resize(at + e->length);
        if (m_files->pread(m_dataFd, copy.data() + at, e->length, std::int64_t(e->offset)) != std::int64_t(e->length))
            return BoxError(BoxError::Kind::Io, QStringLiteral("compaction: %1 ends before a frame").arg(m_paths.data), m_paths.data);
    }

    const std::string tempPath = local(m_paths.temp);
    const int tempFd = m_files->open(tempPath, O_RDWR | O_CREAT | O_TRUNC);
    if (tempFd < 0)
        return ioError(QStringLiteral("cannot create"), m_paths.temp);
    auto abandon = [&](const QString& what) {
        const BoxError error = ioError(what, m_paths.temp);
        m_files->close(tempFd);
        m_files->unlink(tempPath);
        return error;
    };
    if (m_files->pwrite(tempFd, copy.constData(), std::size_t(copy.size()), 0) != std::int64_t(copy.size()))
        return abandon(QStringLiteral("cannot write"));
    // The copy must be on disk before it replaces the data file.
    if (m_files->fsync(tempFd) != 0)
        return abandon(QStringLiteral("cannot sync"));
    if (m_files->rename(tempPath, local(m_paths.data)) != 0)
        return abandon(QStringLiteral("cannot rename"));
    m_files->syncDirectory(m_dir);

    // The renamed copy is the data file now; keep writing through its handle.
    m_files->close(m_dataFd);
    m_dataFd = tempFd;
    std::uint64_t offset = 0;
    for (Entry* e : live) {
        e->offset = offset;
        offset += e->length;
    }
    m_end = offset;
    m_dead = 0;
    ++m_compactions;
    return std::nullopt;
}

BoxStore::BoxStore() : m_adapters(std::make_shared<AdapterRegistry>()) {}

void BoxStore::registerAdapter(std::unique_ptr<TypeAdapter> adapter)
{
    m_adapters->add(std::move(adapter));
}

std::unique_ptr<Box> BoxStore::openBox(const QString& name, std::shared_ptr<FileLayer> files)
{
    return Box::open(m_home, name, m_adapters, std::move(files));
}

} // namespace boxstore
