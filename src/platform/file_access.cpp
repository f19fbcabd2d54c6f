/*
 * Keeps two separate sets of permitted paths, one for reading and one for writing, and checks the
 * matching set before each file operation touches the disk. Grants and checks pass through the
 * same normalisation, so different spellings of one path match. The mutex guards only the sets and
 * is not held during file I/O. System failures come back as error texts built from errno.
 */
#include "file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace dorvex::platform {

namespace {

std::string os_error(const char* what, const std::string& path, int err) {
    return std::string(what) + " " + path + ": " + std::strerror(err);
}

std::string not_allowed(const std::string& path) { return "Access to " + path + " is not allowed."; }

} // namespace

// Normalises by text alone, without touching the disk, so a save target need not exist yet:
// "/a/./b/../c" becomes "/a/c". A relative or empty path yields an empty key, which is never
// stored and never matches.
std::string file_scope::key(const std::string& path) {
    if (path.empty() || path.front() != '/') return {};
    return std::filesystem::path(path).lexically_normal().string();
}

void file_scope::allow_read(const std::string& path) {
    std::string k = key(path);
    if (k.empty()) return;
    std::lock_guard lock(mutex_);
    readable_.insert(k);
}

void file_scope::allow_write(const std::string& path) {
    std::string k = key(path);
    if (k.empty()) return;
    std::lock_guard lock(mutex_);
    writable_.insert(k);
}

bool file_scope::may_read(const std::string& path) const {
    std::string k = key(path);
    std::lock_guard lock(mutex_);
    return !k.empty() && readable_.count(k) != 0;
}

bool file_scope::may_write(const std::string& path) const {
    std::string k = key(path);
    std::lock_guard lock(mutex_);
    return !k.empty() && writable_.count(k) != 0;
}

result<file_info> file_scope::stat(const std::string& path) const {
    if (!may_read(path)) return fail(not_allowed(path));
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return fail(os_error("Could not read", path, errno));
    file_info info;
    info.size = static_cast<std::uint64_t>(st.st_size);
    info.is_file = S_ISREG(st.st_mode);
    info.is_directory = S_ISDIR(st.st_mode);
    // Widened to 64 bits before multiplying; 5 s and 250000000 ns give 5250.
    info.mtime_ms = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return info;
}

result<std::string> file_scope::read_file(const std::string& path) const {
    if (!may_read(path)) return fail(not_allowed(path));
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(os_error("Could not read", path, errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return fail(os_error("Could not read", path, err ? err : EINVAL));
    }
    std::string data;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return fail(os_error("Could not read", path, err));
        }
        if (n == 0) break;
        // Counts the bytes actually read, so a file that grows after fstat is still stopped.
        // Exactly the limit passes.
        if (data.size() + static_cast<size_t>(n) > max_read_bytes) {
            ::close(fd);
            return fail("The file " + path + " is too large to read.");
        }
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return data;
}

status file_scope::write_file(const std::string& path, const std::string& bytes) const {
    if (!may_write(path)) return fail(not_allowed(path));
    std::filesystem::path target(path);
    // For "/d/a.txt" the template is "/d/.a.txt.dorvex-XXXXXX". Sharing the target's directory
    // keeps the later rename within one filesystem. mkostemp fills in the X's in place, so tmpl
    // then holds the real name for cleanup and rename.
    std::string tmpl = (target.parent_path() / ("." + target.filename().string() + ".dorvex-XXXXXX")).string();
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) return fail(os_error("Could not write", path, errno));
    // Takes errno as an argument because close and unlink may overwrite it.
    auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        return fail(os_error("Could not write", path, err));
    };
    // A new file gets the usual permissions (0666 less the umask), an existing
    // one keeps its own.
    struct stat st {};
    mode_t mode;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // The umask can only be read by setting it, hence the second call to restore it. With 022
        // the mode becomes 0644.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // mkostemp creates the file as 0600, and fchmod ignores the umask, so the mode must be
    // complete here.
    if (::fchmod(fd, mode) != 0) return abandon(errno);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon(errno);
        }
        // A write may be partial; the loop resumes after the bytes already taken.
        done += static_cast<size_t>(n);
    }
    // Must precede the rename, or a crash could leave the target's name on data that never reached
    // the disk.
    if (::fsync(fd) != 0) return abandon(errno);
    // Doesn't use abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        return fail(os_error("Could not write", path, err));
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        return fail(os_error("Could not write", path, err));
    }
    // Flushes the directory entry so the rename itself survives a crash. Failure here is ignored,
    // since the new content is already in place.
    int dfd = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return success();
}

} // namespace dorvex::platform
