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
        box->abandonOpening();
        throw;
    }
    if (auto* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, box.get(), [b = box.get()] { b->flush(); });
    return box;
}

int Box::openRegular(const std::string& path, const QString& shown, int flags)
{
    // Non-blocking, so that a FIFO or a device in the box's place cannot hang the open; the
    // type check then refuses it before a byte is read.
    const int fd = m_files->open(path, flags | O_NONBLOCK);
    if (fd < 0)
        throw ioError(QStringLiteral("cannot open"), shown);
    if (const int err = m_files->checkRegular(fd); err != 0) {
        m_files->close(fd);
        throw BoxError(BoxError::Kind::Io, QStringLiteral("%1 is not a regular file").arg(shown), shown);
    }
    return fd;
}

void Box::lockOrRefuse(int fd, const QString& shown)
{
    if (const int err = m_files->lockExclusive(fd); err != 0) {
        if (err == EWOULDBLOCK || err == EAGAIN || err == EACCES)
            throw BoxError(BoxError::Kind::LockHeld, QStringLiteral("the box is open in another process"), shown);
        throw ioError(QStringLiteral("cannot lock"), shown, err);
    }
}

void Box::openFiles()
{
    if (m_files->makeDirectories(m_dir) != 0)
        throw ioError(QStringLiteral("cannot create the directory"), QString::fromStdString(m_dir));

    // The lock comes before anything is written: a refused second instance must leave every
    // file as it found it, including the temporary file of a compaction in progress.
    const std::string lockPath = local(m_paths.lock);
    const bool lockExisted = m_files->exists(lockPath);
    m_lockFd = openRegular(lockPath, m_paths.lock, O_RDWR | O_CREAT);
    m_createdLock = !lockExisted;
    lockOrRefuse(m_lockFd, m_paths.lock);
}

void Box::abandonOpening()
{
    closeAll();
    // A refused start takes back the lock file it made; one that was there stays as it was.
    if (m_createdLock)
        m_files->unlink(local(m_paths.lock));
    if (m_createdData)
        m_files->unlink(local(m_paths.data));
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
    const std::string& sourceLocal = fromTemp ? tempPath : dataPath;

    std::vector<char> bytes;
    if (hasData || hasTemp) {
        m_dataFd = openRegular(sourceLocal, sourcePath, O_RDWR);
        // The box file carries a lock of its own, so that a deleted lock file does not let a
        // second instance in. A file renamed over meanwhile belongs to a running compaction.
        lockOrRefuse(m_dataFd, sourcePath);
        if (!m_files->sameFile(m_dataFd, sourceLocal))
            throw BoxError(BoxError::Kind::LockHeld, QStringLiteral("the box is open in another process"), sourcePath);
        const std::int64_t size = m_files->fileSize(m_dataFd);
        if (size >= 0)
            bytes.resize(static_cast<std::size_t>(size));
        const bool ok = size >= 0 && (size == 0 || m_files->pread(m_dataFd, bytes.data(), bytes.size(), 0) == size);
        if (!ok)
            throw ioError(QStringLiteral("cannot read"), sourcePath);
    }

    ScanResult scan;
    try {
        scan = scanFrames(bytes.data(), bytes.size(), *m_adapters);
    } catch (const BoxError& e) {
        throw BoxError(e.kind(), QStringLiteral("%1: %2").arg(sourcePath, e.message()), sourcePath);
    }

    if (!hasData && !hasTemp) {
        m_dataFd = openRegular(dataPath, m_paths.data, O_RDWR | O_CREAT | O_EXCL);
        m_createdData = true;
        lockOrRefuse(m_dataFd, m_paths.data);
    }

    // The lock's text means nothing to the lock itself, so a disk too full to take it does not
    // stop the start; the writes that fail then say so one by one.
    const std::size_t lockLen = sizeof(kLockFileText) - 1;
    if (m_files->ftruncate(m_lockFd, 0) == 0)
        m_files->pwrite(m_lockFd, kLockFileText, lockLen, 0);

    if (hasData && hasTemp) {
        if (m_files->unlink(tempPath) != 0)
            throw ioError(QStringLiteral("cannot remove"), m_paths.temp);
    } else if (fromTemp) {
        if (m_files->rename(tempPath, dataPath) != 0)
            throw ioError(QStringLiteral("cannot rename"), m_paths.temp);
        m_files->syncDirectory(m_dir);
    }

    for (auto& f : scan.frames) {
        auto it = m_entries.find(f.key);
        const bool existed = it != m_entries.end();
        if (!f.value) {
            if (existed) {
                m_entries.erase(it);
                ++m_dead;
                --m_live;
            }
            continue;
        }
        if (existed)
            ++m_dead;
        else
            ++m_live;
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
    m_createdLock = m_createdData = false;  // opened: nothing to take back any more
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
        else
            ++m_live;
        e.onDisk = true;
        e.offset = m_end;
        e.length = std::uint32_t(size);
        m_end += size;
        if (shouldCompact(m_dead, m_live))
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
    const int tempFd = m_files->open(tempPath, O_RDWR | O_CREAT | O_TRUNC | O_NONBLOCK);
    if (tempFd < 0)
        return ioError(QStringLiteral("cannot create"), m_paths.temp);
    if (m_files->checkRegular(tempFd) != 0) {
        m_files->close(tempFd);
        return BoxError(BoxError::Kind::Io, QStringLiteral("%1 is not a regular file").arg(m_paths.temp), m_paths.temp);
    }
    auto abandon = [&](const QString& what, int err = errno) {
        const BoxError error = ioError(what, m_paths.temp, err);
        m_files->close(tempFd);
        m_files->unlink(tempPath);
        return error;
    };
    // The copy is locked before it takes the box's name, so the box is never unlocked.
    if (const int err = m_files->lockExclusive(tempFd); err != 0)
        return abandon(QStringLiteral("cannot lock"), err);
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
