/*
 * Carries out the box store's file operations with POSIX calls, repeating interrupted or partial
 * ones where that is needed. Most failures come back as -1 or a short count with errno set, which
 * Box turns into a BoxError, but lockExclusive() and checkRegular() return the errno value itself.
 * The object holds no state: callers own the descriptors they open, and one shared instance serves
 * them all.
 */
#include <boxstore/file_layer.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace boxstore {

int FileLayer::open(const std::string& path, int flags, int mode)
{
    int fd;
    do {
        // O_CLOEXEC keeps the descriptor, and the locks tied to its open file, out of programs
        // started through exec.
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int FileLayer::close(int fd)
{
    // Not repeated on EINTR: Linux has already released the number, which another thread may have
    // been given since.
    return ::close(fd);
}

std::int64_t FileLayer::pread(int fd, char* buffer, std::size_t n, std::int64_t offset)
{
    std::size_t done = 0;
    while (done < n) {
        const ssize_t r = ::pread(fd, buffer + done, n - done, off_t(offset + std::int64_t(done)));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            // Progress outranks the error: a failure after 60 of 100 bytes returns 60, which
            // callers see as short.
            return done > 0 ? std::int64_t(done) : -1;
        }
        if (r == 0)
            break;
        done += std::size_t(r);
    }
    return std::int64_t(done);
}

std::int64_t FileLayer::pwrite(int fd, const char* buffer, std::size_t n, std::int64_t offset)
{
    std::size_t done = 0;
    while (done < n) {
        const ssize_t r = ::pwrite(fd, buffer + done, n - done, off_t(offset + std::int64_t(done)));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return done > 0 ? std::int64_t(done) : -1;
        }
        if (r == 0) {
            // A zero result sets no errno, yet Box reports errno after a short write.
            errno = EIO;
            break;
        }
        done += std::size_t(r);
    }
    return std::int64_t(done);
}

int FileLayer::ftruncate(int fd, std::int64_t length)
{
    int r;
    do {
        r = ::ftruncate(fd, off_t(length));
    } while (r < 0 && errno == EINTR);
    return r;
}

int FileLayer::fsync(int fd)
{
    return ::fsync(fd);
}

std::int64_t FileLayer::fileSize(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return -1;
    return std::int64_t(st.st_size);
}

int FileLayer::rename(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str());
}

int FileLayer::unlink(const std::string& path)
{
    return ::unlink(path.c_str());
}

bool FileLayer::exists(const std::string& path)
{
    struct stat st {};
    // lstat does not follow links, so a dangling symbolic link counts as existing.
    return ::lstat(path.c_str(), &st) == 0;
}

int FileLayer::makeDirectories(const std::string& path)
{
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        errno = ec.value();
        return -1;
    }
    if (!std::filesystem::is_directory(path, ec)) {
        errno = ENOTDIR;
        return -1;
    }
    return 0;
}

int FileLayer::syncDirectory(const std::string& path)
{
    const int fd = open(path, O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return -1;
    const int r = ::fsync(fd);
    // close() may overwrite the errno that explains a failed fsync.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return r;
}

int FileLayer::lockExclusive(int fd)
{
    // Zeroed because open-file-description locks require l_pid to be 0.
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;  // the whole file, however long it grows
#ifdef F_OFD_SETLK
    int r = ::fcntl(fd, F_OFD_SETLK, &fl);
    // EINVAL means the kernel lacks these locks; the process-owned kind stands in.
    if (r != 0 && errno == EINVAL)
        r = ::fcntl(fd, F_SETLK, &fl);
#else
    int r = ::fcntl(fd, F_SETLK, &fl);
#endif
    if (r != 0)
        return errno == EACCES ? EWOULDBLOCK : errno;
    // Linux keeps record locks and BSD locks apart; take both so either kind of holder conflicts.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno;
    return 0;
}

int FileLayer::checkRegular(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return errno;
    return S_ISREG(st.st_mode) ? 0 : (S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
}

bool FileLayer::sameFile(int fd, const std::string& path)
{
    struct stat open {}, named {};
    // Device and inode together identify a file; a path that no longer exists gives false.
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev
        && open.st_ino == named.st_ino;
}

std::shared_ptr<FileLayer> FileLayer::posix()
{
    static const auto layer = std::make_shared<FileLayer>();
    return layer;
}

} // namespace boxstore
