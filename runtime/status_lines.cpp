// Status lines that never wait for their reader (see status_lines.h).
#include "status_lines.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

constexpr size_t kBacklogBytes = 16 * 1024;
constexpr size_t kLongestLine = 4096;

// How the bytes reach the stream.
enum class Way {
    unopened,
    gone,        // no stream, or its reader went away: lines are dropped
    plain,       // regular files and the like: they never wait on a reader
    nonblocking, // a non-blocking descriptor of our own on the same pipe or terminal
    polled,      // the stream's own descriptor, written only when poll says it takes a write
    socket,      // send with MSG_DONTWAIT
};

struct Stream {
    explicit Stream(int source_fd) : source(source_fd) {}
    const int source;
    Way way = Way::unopened;
    int fd = -1;
    bool own_fd = false;
    bool known = false; // the identity below is set
    dev_t dev = 0;
    ino_t ino = 0;
    size_t used = 0;    // bytes waiting in the backlog
    u64 unreported = 0; // lines dropped since the last note
    u64 dropped = 0;    // lines dropped in all
    char backlog[kBacklogBytes];
};

std::mutex g_lock;
Stream g_out(1);
Stream g_err(2);
bool g_flush_at_exit_registered = false;

Stream& stream_for(int stream) { return stream == GBRT_STATUS_ERR ? g_err : g_out; }

u64 count_lines(const char* p, size_t n) {
    u64 lines = 0;
    for (size_t i = 0; i < n; ++i) lines += p[i] == '\n' ? 1 : 0;
    return lines;
}

// The backlog is given up: every line in it, whole or in part, is lost.
void drop_backlog(Stream& s) {
    const u64 lost = count_lines(s.backlog, s.used);
    s.dropped += lost;
    s.unreported += lost;
    s.used = 0;
}

void close_own(Stream& s) {
    if (s.own_fd) ::close(s.fd);
    s.fd = -1;
    s.own_fd = false;
}

// A write that a reader who has gone away answers with EPIPE, without the
// SIGPIPE that would end the process.
ssize_t write_quietly(int fd, const char* p, size_t n) {
    sigset_t pipe_only, saved, pending;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    sigemptyset(&pending);
    sigpending(&pending);
    const bool was_pending = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_only, &saved);
    ssize_t r;
    do r = ::write(fd, p, n);
    while (r < 0 && errno == EINTR);
    const int error = r < 0 ? errno : 0;
    if (error == EPIPE && !was_pending) {
        const timespec none = {0, 0};
        while (sigtimedwait(&pipe_only, nullptr, &none) < 0 && errno == EINTR) {}
    }
    pthread_sigmask(SIG_SETMASK, &saved, nullptr);
    errno = error;
    return r;
}

enum : ssize_t { NOT_NOW = 0, NEVER = -1, FAILED = -2 };

// Bytes written (> 0), NOT_NOW when the stream takes nothing at the moment,
// NEVER when it will never take anything again, FAILED for another error.
ssize_t try_write(Stream& s, const char* p, size_t n) {
    ssize_t r = -1;
    switch (s.way) {
    case Way::socket:
        do r = ::send(s.fd, p, n, MSG_DONTWAIT | MSG_NOSIGNAL);
        while (r < 0 && errno == EINTR);
        break;
    case Way::polled: {
        pollfd pf{s.fd, POLLOUT, 0};
        int ready;
        do ready = ::poll(&pf, 1, 0);
        while (ready < 0 && errno == EINTR);
        if (ready == 0) return NOT_NOW;
        if (ready < 0 || (pf.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return NEVER;
        if ((pf.revents & POLLOUT) == 0) return NOT_NOW;
        // A pipe that polls writable takes PIPE_BUF bytes without waiting.
        r = write_quietly(s.fd, p, std::min(n, static_cast<size_t>(PIPE_BUF)));
        break;
    }
    case Way::plain:
    case Way::nonblocking: r = write_quietly(s.fd, p, n); break;
    default: return NEVER;
    }
    if (r > 0) return r;
    if (r == 0 || errno == EAGAIN || errno == EWOULDBLOCK) return NOT_NOW;
    if (errno == EPIPE || errno == EBADF || errno == ECONNRESET || errno == ENOTCONN) return NEVER;
    return FAILED;
}

void flush(Stream& s) {
    size_t done = 0;
    while (done < s.used) {
        const ssize_t r = try_write(s, s.backlog + done, s.used - done);
        if (r > 0) {
            done += static_cast<size_t>(r);
            continue;
        }
        if (r == NOT_NOW) break;
        std::memmove(s.backlog, s.backlog + done, s.used - done);
        s.used -= done;
        drop_backlog(s);
        if (r == NEVER) {
            close_own(s);
            s.way = Way::gone;
        }
        return;
    }
    std::memmove(s.backlog, s.backlog + done, s.used - done);
    s.used -= done;
}

void flush_all_at_exit() {
    std::lock_guard<std::mutex> guard(g_lock);
    flush(g_out);
    flush(g_err);
}

// Picks the way for what the stream's descriptor leads to now. A descriptor
// that was pointed elsewhere since the last line (a redirection) gets a new
// way; what waited for the old reader is dropped (and counted).
void follow_source(Stream& s) {
    struct stat st;
    const bool open = ::fstat(s.source, &st) == 0;
    if (s.way != Way::unopened) {
        if (open && s.known && st.st_dev == s.dev && st.st_ino == s.ino) return;
        if (!open && !s.known) return;
    }
    if (s.used > 0) drop_backlog(s);
    // A note is for the reader who missed the lines; a new one missed nothing.
    s.unreported = 0;
    close_own(s);
    s.known = open;
    if (!open) {
        s.way = Way::gone;
        return;
    }
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.fd = s.source;
    if (S_ISSOCK(st.st_mode)) {
        s.way = Way::socket;
    } else if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)) {
        // A second open file description of the same pipe or terminal, with
        // O_NONBLOCK of its own.
        char path[40];
        std::snprintf(path, sizeof path, "/proc/self/fd/%d", s.source);
        const int fd = ::open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) {
            s.fd = fd;
            s.own_fd = true;
            s.way = Way::nonblocking;
        } else {
            s.way = Way::polled;
        }
    } else {
        s.way = Way::plain;
    }
    if (!g_flush_at_exit_registered) {
        g_flush_at_exit_registered = true;
        std::atexit(flush_all_at_exit);
    }
}

void note_dropped_lines(Stream& s) {
    char note[128];
    const int n =
        std::snprintf(note, sizeof note, "[GBRT] %llu status lines were dropped: the output was not being read\n",
                      static_cast<unsigned long long>(s.unreported));
    if (n <= 0) return;
    const ssize_t r = try_write(s, note, static_cast<size_t>(n));
    if (r <= 0) return;
    // A stream that took part of the note gets the rest before the next line.
    std::memcpy(s.backlog, note + r, static_cast<size_t>(n - r));
    s.used = static_cast<size_t>(n - r);
    s.unreported = 0;
}

} // namespace

void gbrt_status_line(int stream, const char* format, ...) {
    char line[kLongestLine];
    va_list args;
    va_start(args, format);
    const int formatted = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (formatted <= 0) return;
    size_t n = static_cast<size_t>(formatted);
    if (n >= sizeof line) {
        n = sizeof line - 1;
        line[n - 1] = '\n';
    }

    std::lock_guard<std::mutex> guard(g_lock);
    Stream& s = stream_for(stream);
    follow_source(s);
    if (s.way == Way::gone) {
        s.dropped++;
        return;
    }
    flush(s);
    if (s.used == 0 && s.unreported > 0 && s.way != Way::gone) note_dropped_lines(s);
    if (s.way != Way::gone && s.used + n <= kBacklogBytes) {
        std::memcpy(s.backlog + s.used, line, n);
        s.used += n;
        flush(s);
    } else {
        s.dropped++;
        s.unreported++;
    }
}

u64 gbrt_status_lines_dropped(int stream) {
    std::lock_guard<std::mutex> guard(g_lock);
    return stream_for(stream).dropped;
}
