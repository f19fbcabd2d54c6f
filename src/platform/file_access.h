// The page's file access: stat, whole-file read and whole-file write, each
// limited to paths that a picker returned in this run (open-picker paths for
// stat and read, save-picker paths for write).
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "lib/result.h"

namespace dorvex::platform {

struct file_info {
    std::uint64_t size = 0;
    bool is_file = false;
    bool is_directory = false;
    std::optional<std::int64_t> mtime_ms; // milliseconds since the epoch
};

// Refuses reads of files above this size rather than exhausting memory.
inline constexpr std::uint64_t max_read_bytes = 256ull * 1024 * 1024;

class file_scope {
public:
    void allow_read(const std::string& path);
    void allow_write(const std::string& path);
    bool may_read(const std::string& path) const;
    bool may_write(const std::string& path) const;

    // Each returns the result or an error text.
    result<file_info> stat(const std::string& path) const;
    result<std::string> read_file(const std::string& path) const;
    // Replaces the file in one step: the bytes go to a temporary beside it,
    // are flushed and then renamed over the target, so a failed write never
    // leaves a half-written file.
    status write_file(const std::string& path, const std::string& bytes) const;

private:
    static std::string key(const std::string& path);
    mutable std::mutex mutex_;
    std::set<std::string> readable_;
    std::set<std::string> writable_;
};

} // namespace dorvex::platform
