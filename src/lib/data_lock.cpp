#include "data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace dorvex {

data_lock::~data_lock() {
    if (fd_ >= 0) ::close(fd_);
}

result<data_lock> lock_data_dir(const app_paths& app, file_ops& files) {
    auto dir = data_dir(app, files);
    if (!dir) return dir.take_error();
    const std::filesystem::path path = *dir / DATA_LOCK_FILE;
    // Never written: opened for reading only, created when missing, never
    // through a link and without waiting on whatever stands at the name.
    // Private to the user, so nobody else can hold it.
    int fd;
    do fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return error_text{os_error_text(errno)};
    data_lock lock(fd);
    // A lock of the open file itself (not of the process), so it goes with
    // the last descriptor: at the latest when the process ends.
    int locked;
    do locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        if (errno == EWOULDBLOCK) return fail(DATA_IN_USE);
        return error_text{os_error_text(errno)};
    }
    return lock;
}

status hold_data_lock_for_process(const app_paths& app, file_ops& files) {
    auto lock = lock_data_dir(app, files);
    if (lock) {
        // Held until the process ends.
        static data_lock held(std::move(*lock));
        return success();
    }
    if (lock.error() == DATA_IN_USE) return lock.take_error();
    std::fprintf(stderr,
                 "Dorvex Player: the game's data could not be locked (%s); another player on the same data "
                 "would not be noticed.\n",
                 lock.error().c_str());
    return success();
}

} // namespace dorvex
