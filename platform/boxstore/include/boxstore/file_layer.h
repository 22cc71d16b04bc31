#pragma once

// The box store's only way to the file system, so that tests can make single operations fail.
// The default implementations are the POSIX calls; a test subclass overrides the one it
// wants to break. Results follow POSIX: -1 (or a short count) on failure, errno set.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace boxstore {

class FileLayer {
public:
    virtual ~FileLayer() = default;

    // open(2) flags; never O_APPEND: every write goes to an explicit offset.
    virtual int open(const std::string& path, int flags, int mode = 0644);
    virtual int close(int fd);
    // Reads up to n bytes; a count below n means the file ended (or failed).
    virtual std::int64_t pread(int fd, char* buffer, std::size_t n, std::int64_t offset);
    // Writes all n bytes or fails: a result other than n is a failed (possibly partial) write.
    virtual std::int64_t pwrite(int fd, const char* buffer, std::size_t n, std::int64_t offset);
    virtual int ftruncate(int fd, std::int64_t length);
    virtual int fsync(int fd);
    virtual std::int64_t fileSize(int fd);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int unlink(const std::string& path);
    virtual bool exists(const std::string& path);
    virtual int makeDirectories(const std::string& path);
    virtual int syncDirectory(const std::string& path);
    // Exclusive, non-blocking lock over the whole file: an open-file-description record lock
    // and a BSD lock, so that a holder of either kind keeps us out. 0 or an errno value.
    virtual int lockExclusive(int fd);
    // 0 when fd is a regular file, else an errno value (a FIFO or device must never be read:
    // it could block the start for ever).
    virtual int checkRegular(int fd);
    // Whether path still names the file open as fd (it may have been renamed over meanwhile).
    virtual bool sameFile(int fd, const std::string& path);

    static std::shared_ptr<FileLayer> posix();
};

} // namespace boxstore
