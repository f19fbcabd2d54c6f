/*
 * Carries out the file_ops calls with POSIX system calls and turns a failure into an error_text
 * made from errno. Open, read, write and sync start again when a signal interrupts them, so
 * callers do not see EINTR from these. Short transfers are passed on as they are, which leaves the
 * looping to the caller. The class keeps no state of its own, so one shared instance serves the
 * whole process.
 */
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

// Reads errno, so it has to run directly after the failed call, before anything else can overwrite
// it.
static error_text errno_error() { return error_text{os_error_text(errno)}; }

namespace {

file_stat info_of(const struct stat& st) {
    file_stat info;
    info.regular = S_ISREG(st.st_mode);
    info.directory = S_ISDIR(st.st_mode);
    info.mtime = st.st_mtim;
    return info;
}

class posix_files final : public file_ops {
public:
    result<int> open(const fs::path& path, int flags, mode_t mode) override {
        int fd;
        do fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) return errno_error();
        return fd;
    }
    result<std::size_t> read(int fd, void* buffer, std::size_t size) override {
        for (;;) {
            ssize_t n = ::read(fd, buffer, size);
            // Zero counts as a value here, not an error: for a regular file it means end of file.
            if (n >= 0) return static_cast<std::size_t>(n);
            if (errno != EINTR) return errno_error();
        }
    }
    result<std::size_t> write(int fd, const void* data, std::size_t size) override {
        for (;;) {
            ssize_t n = ::write(fd, data, size);
            if (n >= 0) return static_cast<std::size_t>(n);
            if (errno != EINTR) return errno_error();
        }
    }
    status sync(int fd) override {
        while (::fsync(fd) != 0) {
            if (errno != EINTR) return errno_error();
        }
        return success();
    }
    status set_mtime(int fd, timespec mtime) override {
        // The first entry is the access time, which UTIME_OMIT leaves unchanged; the second is the
        // modification time.
        timespec times[2] = {{0, UTIME_OMIT}, mtime};
        if (::futimens(fd, times) != 0) return errno_error();
        return success();
    }
    // EINTR counts as success and is not retried, because the number may by then belong to a file
    // that another thread opened.
    status close(int fd) override {
        // The descriptor is released even when close reports an error.
        if (::close(fd) != 0 && errno != EINTR) return errno_error();
        return success();
    }
    status rename(const fs::path& from, const fs::path& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) return errno_error();
        return success();
    }
    status rename_noreplace(const fs::path& from, const fs::path& to) override {
        // The kernel checks for the target and renames in one step, so no other process can create
        // the target in between.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) return errno_error();
        return success();
    }
    result<file_stat> stat(const fs::path& path) override {
        struct stat st;
        if (::stat(path.c_str(), &st) != 0) return errno_error();
        return info_of(st);
    }
    result<file_stat> fstat(int fd) override {
        struct stat st;
        if (::fstat(fd, &st) != 0) return errno_error();
        return info_of(st);
    }
    status create_directories(const fs::path& path) override {
        // Passing an error_code makes the library report failures through it instead of throwing
        // filesystem_error.
        std::error_code ec;
        fs::create_directories(path, ec);
        if (ec) return error_text{os_error_text(ec.value())};
        return success();
    }
    status remove(const fs::path& path) override {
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

file_ops& posix_file_ops() {
    static posix_files ops;
    return ops;
}

} // namespace dorvex
