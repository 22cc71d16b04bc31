#pragma once

// An open box: the whole box file in memory, appends in call order, recovery of a damaged tail,
// compaction, and the exclusive locks (on the lock file and on the box file itself) that keep a
// second process out.
//
// Writes: put() changes memory at once and queues the frame. The queue drains in order on the
// next turn of the event loop (and at QCoreApplication::aboutToQuit, and from flush()), so a
// caller has returned before its completion runs. A failed append truncates the file back to
// the last good end and undoes the in-memory change.

#include <boxstore/box_error.h>
#include <boxstore/file_layer.h>
#include <boxstore/frame_codec.h>
#include <boxstore/type_adapter.h>
#include <boxstore/value.h>

#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace boxstore {

struct BoxPaths {
    QString data;  // <dir>/<name>.brisvel
    QString temp;  // <dir>/<name>.brisvelc, the compacted copy
    QString lock;  // <dir>/<name>.lock
    static BoxPaths forBox(const QString& dir, const QString& boxName);
};

// The exact text of the lock file.
inline constexpr char kLockFileText[] = "{\"isolated\":false}";

class Box : public QObject {
public:
    // Completion of one put: nullopt on success, else the error.
    using PutDone = std::function<void(const std::optional<BoxError>&)>;

    // Opens (creating the directory and files as needed) and reads the box. Throws BoxError.
    static std::unique_ptr<Box> open(const QString& dir, const QString& boxName,
                                     std::shared_ptr<const AdapterRegistry> adapters,
                                     std::shared_ptr<FileLayer> files = FileLayer::posix());
    ~Box() override;

    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

    // The value under a text key, from memory; nullopt when the key is absent.
    std::optional<Value> get(const QString& key) const;
    bool contains(const QString& key) const { return get(key).has_value(); }

    void put(const QString& key, const Value& value, PutDone done = {});

    // Writes every queued frame now, in order.
    void flush();

    const BoxPaths& paths() const { return m_paths; }
    std::size_t liveKeys() const { return m_live; }  // keys whose last frame is in the file
    std::size_t keyCount() const { return m_entries.size(); }
    std::uint64_t deadFrames() const { return m_dead; }
    std::uint64_t endOffset() const { return m_end; }
    std::size_t pendingWrites() const { return m_queue.size(); }
    int compactions() const { return m_compactions; }

    // Compaction runs when dead > 60 and dead / live > 0.15 (integer form, safe for live = 0).
    static bool shouldCompact(std::uint64_t dead, std::uint64_t live) { return dead > 60 && dead * 20 > live * 3; }

private:
    struct Entry {
        Value value;
        bool onDisk = false;  // the key has a frame in the file
        std::uint64_t offset = 0;
        std::uint32_t length = 0;
    };
    struct PendingPut {
        KeyBytes key;
        QByteArray frame;                 // empty when the put failed before queueing
        std::optional<Value> previous;    // what to restore if the append fails
        std::optional<BoxError> error;    // a put that failed at once reports in turn
        PutDone done;
    };

    Box(BoxPaths paths, std::string dir, std::shared_ptr<const AdapterRegistry> adapters,
        std::shared_ptr<FileLayer> files);
    void openFiles();
    void load();
    void abandonOpening();
    int openRegular(const std::string& path, const QString& shown, int flags);
    void lockOrRefuse(int fd, const QString& shown);
    void scheduleDrain();
    void drain();
    std::optional<BoxError> append(PendingPut& op);
    std::optional<BoxError> compact();
    void closeAll();

    BoxPaths m_paths;
    std::string m_dir;
    std::shared_ptr<const AdapterRegistry> m_adapters;
    std::shared_ptr<FileLayer> m_files;
    int m_dataFd = -1;
    int m_lockFd = -1;
    std::uint64_t m_end = 0;
    std::uint64_t m_dead = 0;
    std::size_t m_live = 0;  // kept as frames land, so that a put need not count the keys
    bool m_createdLock = false;
    bool m_createdData = false;
    int m_compactions = 0;
    bool m_draining = false;
    bool m_drainScheduled = false;
    std::unordered_map<KeyBytes, Entry> m_entries;
    std::deque<PendingPut> m_queue;
};

// The store as its user sees it: adapters by type id, a home directory, and boxes by name.
class BoxStore {
public:
    BoxStore();
    void registerAdapter(std::unique_ptr<TypeAdapter> adapter);  // throws on a duplicate id
    const AdapterRegistry& adapters() const { return *m_adapters; }
    void setHome(const QString& dir) { m_home = dir; }
    QString home() const { return m_home; }
    // The box name is lower-cased. Throws BoxError; NoHome when no home directory was set.
    std::unique_ptr<Box> openBox(const QString& name, std::shared_ptr<FileLayer> files = FileLayer::posix());

private:
    std::shared_ptr<AdapterRegistry> m_adapters;
    QString m_home;
};

} // namespace boxstore
