#include "file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace dorvex {

namespace fs = std::filesystem;

std::string os_error_text(int error_number) {
    return std::system_category().message(error_number) + " (os error " + std::to_string(error_number) + ")";
}

static Error errno_error() { return Error{os_error_text(errno)}; }

namespace {

FileInfo info_of(const struct stat& st) {
    FileInfo info;
    info.regular = S_ISREG(st.st_mode);
    info.directory = S_ISDIR(st.st_mode);
    info.mtime = st.st_mtim;
    return info;
}

class PosixFileOps final : public FileOps {
public:
    Result<int> open(const fs::path& path, int flags, mode_t mode) override {
        int fd;
        do fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) return errno_error();
        return fd;
    }
    Result<std::size_t> read(int fd, void* buffer, std::size_t size) override {
        for (;;) {
            ssize_t n = ::read(fd, buffer, size);
            if (n >= 0) return static_cast<std::size_t>(n);
            if (errno != EINTR) return errno_error();
        }
    }
    Result<std::size_t> write(int fd, const void* data, std::size_t size) override {
        for (;;) {
            ssize_t n = ::write(fd, data, size);
            if (n >= 0) return static_cast<std::size_t>(n);
            if (errno != EINTR) return errno_error();
        }
    }
    Status sync(int fd) override {
        while (::fsync(fd) != 0) {
            if (errno != EINTR) return errno_error();
        }
        return success();
    }
    Status set_mtime(int fd, timespec mtime) override {
        timespec times[2] = {{0, UTIME_OMIT}, mtime};
        if (::futimens(fd, times) != 0) return errno_error();
        return success();
    }
    Status close(int fd) override {
        // The descriptor is released even when close reports an error.
        if (::close(fd) != 0 && errno != EINTR) return errno_error();
        return success();
    }
    Status rename(const fs::path& from, const fs::path& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) return errno_error();
        return success();
    }
    Status rename_noreplace(const fs::path& from, const fs::path& to) override {
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0)
            return errno_error();
        return success();
    }
    Result<FileInfo> stat(const fs::path& path) override {
        struct stat st;
        if (::stat(path.c_str(), &st) != 0) return errno_error();
        return info_of(st);
    }
    Result<FileInfo> fstat(int fd) override {
        struct stat st;
        if (::fstat(fd, &st) != 0) return errno_error();
        return info_of(st);
    }
    Status create_directories(const fs::path& path) override {
        std::error_code ec;
        fs::create_directories(path, ec);
        if (ec) return Error{os_error_text(ec.value())};
        return success();
    }
    Status remove(const fs::path& path) override {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) return errno_error();
        return success();
    }
    timespec now() override {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        return ts;
    }
};

} // namespace

FileOps& posix_file_ops() {
    static PosixFileOps ops;
    return ops;
}

} // namespace dorvex
