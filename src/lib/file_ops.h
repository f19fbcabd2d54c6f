// The file-system calls that the save code makes, behind one interface so
// that a test can record their order or make any one of them fail.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <filesystem>

#include "result.h"

namespace dorvex {

struct file_stat {
    bool regular = false;
    bool directory = false;
    timespec mtime{};
};

class file_ops {
public:
    virtual ~file_ops() = default;
    // open(2) flags; the mode applies when O_CREAT creates the file.
    virtual result<int> open(const std::filesystem::path& path, int flags, mode_t mode) = 0;
    // One read(2)/write(2): may transfer fewer bytes than asked.
    virtual result<std::size_t> read(int fd, void* buffer, std::size_t size) = 0;
    virtual result<std::size_t> write(int fd, const void* data, std::size_t size) = 0;
    // Full flush to stable storage (files and directories alike).
    virtual status sync(int fd) = 0;
    // Sets the modification time and leaves the access time alone.
    virtual status set_mtime(int fd, timespec mtime) = 0;
    virtual status close(int fd) = 0;
    // Replaces an existing target.
    virtual status rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Fails when the target exists.
    virtual status rename_noreplace(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Follows symbolic links.
    virtual result<file_stat> stat(const std::filesystem::path& path) = 0;
    // What an open descriptor refers to.
    virtual result<file_stat> fstat(int fd) = 0;
    // Creates the directory and its missing ancestors (0777 less the umask).
    virtual status create_directories(const std::filesystem::path& path) = 0;
    // Removes the name (a file, a link: never what a link points to). A name
    // that does not exist is no error.
    virtual status remove(const std::filesystem::path& path) = 0;
    // Wall-clock time since 1970 (tv_sec negative before it).
    virtual timespec now() = 0;
};

// The real file system.
file_ops& posix_file_ops();

// The text of an errno value, as the user is shown it.
std::string os_error_text(int error_number);

} // namespace dorvex
