// One player per data directory: an exclusive lock on a file in the
// per-image directory, held for the life of the process. The kernel lets go
// of it when the process ends, however it ends, so a crash leaves no stale
// lock behind.
#pragma once

#include <optional>
#include <string>

#include "data_dir.h"
#include "file_ops.h"
#include "result.h"

namespace dorvex {

inline constexpr const char* DATA_LOCK_FILE = "player.lock";
inline constexpr const char* DATA_IN_USE = "The game's data is in use by another running Dorvex Player.";

// The held lock; released when destroyed (or when the process ends).
class data_lock {
public:
    explicit data_lock(int fd) : fd_(fd) {}
    data_lock(data_lock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    data_lock& operator=(data_lock&&) = delete;
    data_lock(const data_lock&) = delete;
    ~data_lock();

private:
    int fd_;
};

// Takes the lock on the per-image directory of `app` (creating the
// directory when missing). DATA_IN_USE when another process holds it; the
// system's text when the lock file cannot be opened or locked.
result<data_lock> lock_data_dir(const app_paths& app, file_ops& fs);

// What start-up does with the lock: nothing when it is held; the text to
// stop with when another player holds it. Any other failure does not stop
// the player (its saves report their own errors): a warning goes to
// standard error and the player runs without the lock.
status hold_data_lock_for_process(const app_paths& app, file_ops& fs);

} // namespace dorvex
