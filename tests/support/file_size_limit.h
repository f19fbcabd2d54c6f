// Lowers the largest file this process may write, with the signal that comes
// with passing it ignored: a write past the limit then fails with EFBIG, the
// way a write on a full disk fails. Both are put back at the end of the scope.
// The limit is the process's, so it is meant for tests that write from one
// thread while it holds.
#pragma once

#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
        if (saved_.rlim_cur != RLIM_INFINITY && saved_.rlim_cur <= bytes) return;
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        if (old_handler_ == SIG_ERR) return;
        rlimit lower = saved_;
        lower.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    ~FileSizeLimit() {
        if (old_handler_ == SIG_ERR) return;
        if (ok_) ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // False when the limit could not be lowered (the test should skip).
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    bool ok_ = false;
    void (*old_handler_)(int) = SIG_ERR;
};
