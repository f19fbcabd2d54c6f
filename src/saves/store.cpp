#include "saves/store.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace dorvex {

namespace fs = std::filesystem;

namespace {

// Closes a descriptor on every path out of a scope; close() reports the
// error of an explicit close.
class open_file {
public:
    open_file(file_ops& files, int fd) : files_(files), fd_(fd) {}
    open_file(const open_file&) = delete;
    open_file& operator=(const open_file&) = delete;
    ~open_file() {
        if (fd_ >= 0) (void)files_.close(fd_);
    }
    int fd() const { return fd_; }
    status close() {
        int fd = fd_;
        fd_ = -1;
        return files_.close(fd);
    }

private:
    file_ops& files_;
    int fd_;
};

std::string decimal(unsigned __int128 v) {
    if (v == 0) return "0";
    std::string out;
    while (v != 0) {
        out.push_back(static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

} // namespace

result<std::vector<std::uint8_t>> read_at_most(file_ops& files, const fs::path& path, std::size_t most) {
    // Opening never waits (a FIFO would hold the caller until a writer came),
    // and only a regular file is read.
    auto fd = files.open(path, O_RDONLY | O_NONBLOCK, 0);
    if (!fd) return fd.take_error();
    open_file file(files, *fd);
    auto info = files.fstat(file.fd());
    if (!info) return info.take_error();
    if (info->directory) return error_text{os_error_text(EISDIR)};
    if (!info->regular) return fail(NOT_A_REGULAR_FILE);
    std::vector<std::uint8_t> bytes;
    const std::size_t chunk = 64 * 1024;
    while (bytes.size() < most) {
        std::size_t have = bytes.size();
        std::size_t want = std::min(chunk, most - have);
        bytes.resize(have + want);
        auto got = files.read(file.fd(), bytes.data() + have, want);
        if (!got) return got.take_error();
        bytes.resize(have + *got);
        if (*got == 0) break;
    }
    return bytes;
}

result<std::vector<std::uint8_t>> read_limited(file_ops& files, const fs::path& path, std::size_t limit,
                                               const char* too_large) {
    auto bytes = read_at_most(files, path, limit + 1);
    if (bytes && bytes->size() > limit) return fail(too_large);
    return bytes;
}

result<int> create_new(file_ops& files, const fs::path& path) {
    if (auto gone = files.remove(path); !gone) return gone.take_error();
    // Exclusive: anything that appears under the name after the removal (a
    // link, dangling or not, included) makes this fail; it is never followed.
    return files.open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
}

result<int> write_new(file_ops& files, const fs::path& path, std::span<const std::uint8_t> bytes) {
    auto fd = create_new(files, path);
    if (!fd) return fd.take_error();
    std::size_t done = 0;
    while (done < bytes.size()) {
        auto n = files.write(*fd, bytes.data() + done, bytes.size() - done);
        if (!n || *n == 0) {
            error_text failed = n ? error_text{"failed to write whole buffer"} : n.take_error();
            discard_new(files, *fd, path);
            return failed;
        }
        done += *n;
    }
    return *fd;
}

void discard_new(file_ops& files, int fd, const fs::path& path) {
    (void)files.close(fd);
    (void)files.remove(path);
}

status write_synced(file_ops& files, const fs::path& path, std::span<const std::uint8_t> bytes) {
    auto fd = write_new(files, path, bytes);
    if (!fd) return fd.take_error();
    if (auto synced = files.sync(*fd); !synced) {
        discard_new(files, *fd, path);
        return synced;
    }
    if (auto closed = files.close(*fd); !closed) {
        (void)files.remove(path);
        return closed;
    }
    return success();
}

status sync_dir(file_ops& files, const fs::path& dir) {
    auto fd = files.open(dir, O_RDONLY | O_DIRECTORY, 0);
    if (!fd) return fd.take_error();
    open_file handle(files, *fd);
    if (auto synced = files.sync(handle.fd()); !synced) return synced;
    return handle.close();
}

result<fs::path> quarantine(file_ops& files, const fs::path& path) {
    timespec now = files.now();
    if (now.tv_sec < 0) return fail(CLOCK_BEFORE_EPOCH);
    unsigned __int128 nanos =
        static_cast<unsigned __int128>(now.tv_sec) * 1000000000u + static_cast<unsigned __int128>(now.tv_nsec);
    fs::path target = with_extension(path, "rejected-" + decimal(nanos));
    // Never replace anything: a name already taken is an error, not a loss.
    if (auto moved = files.rename_noreplace(path, target); !moved) return moved.take_error();
    fs::path dir = path.parent_path();
    if (dir.empty()) return fail(SAVE_DIRECTORY_MISSING);
    if (auto synced = sync_dir(files, dir); !synced) return synced.take_error();
    return target;
}

status write_state_file(services& s, const fs::path& path, std::span<const std::uint8_t> bytes) {
    const fs::path dir = path.parent_path();
    if (dir.empty()) return fail(SAVE_DIRECTORY_MISSING);

    check_failure why;
    if (auto valid = validate_state(s, dir, bytes, &why); !valid) {
        // A check that could not be made is not a verdict on the content.
        if (why == check_failure::io) return valid.take_error();
        return fail(REFUSING_INVALID_STATE);
    }
    if (auto made = s.fs.create_directories(dir); !made) return made;

    std::optional<std::vector<std::uint8_t>> old;
    if (s.fs.stat(path)) {
        auto content = read_limited(s.fs, path);
        bool refused = !content;
        if (content) {
            auto valid = validate_state(s, dir, *content, &why);
            if (valid) {
                old = std::move(*content);
            } else if (why == check_failure::io) {
                // Nothing is known about the old content: leave it alone.
                return valid.take_error();
            } else {
                refused = true;
            }
        }
        if (refused) {
            if (auto moved = quarantine(s.fs, path); !moved) return moved.take_error();
        }
    }

    if (old && old->size() == bytes.size() && std::equal(old->begin(), old->end(), bytes.begin())) return success();

    // Temporaries of a write that fails are taken away again: they are never
    // read, and on a full disk they hold the space that ran short.
    const fs::path pending = with_extension(path, "pending");
    const fs::path backup_pending = with_extension(path, "backup.pending");
    auto give_up = [&](status failed, std::optional<int> backup_fd = std::nullopt) {
        if (backup_fd) discard_new(s.fs, *backup_fd, backup_pending);
        (void)s.fs.remove(pending);
        return failed;
    };
    if (auto w = write_synced(s.fs, pending, bytes); !w) return w;
    if (auto d = sync_dir(s.fs, dir); !d) return give_up(d);

    if (old) {
        // The old content goes to the backup through the one descriptor that
        // created it: nothing put under the name meanwhile is touched.
        const fs::path backup = with_extension(path, "backup.state");
        auto fd = write_new(s.fs, backup_pending, *old);
        if (!fd) return give_up(fd.take_error());
        auto info = s.fs.stat(path);
        if (!info) return give_up(info.take_error(), *fd);
        if (auto t = s.fs.set_mtime(*fd, info->mtime); !t) return give_up(t, *fd);
        if (auto f = s.fs.sync(*fd); !f) return give_up(f, *fd);
        if (auto r = s.fs.rename(backup_pending, backup); !r) return give_up(r, *fd);
        open_file handle(s.fs, *fd);
        if (auto d = sync_dir(s.fs, dir); !d) return give_up(d);
        if (auto c = handle.close(); !c) return give_up(c);
    }

    if (auto r = s.fs.rename(pending, path); !r) return give_up(r);
    return sync_dir(s.fs, dir);
}

} // namespace dorvex
