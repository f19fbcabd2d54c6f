// Stand-ins and fixtures for the shell's tests: a runtime whose savestates
// are small files it can check, a file system that records and breaks its
// calls on request, and a data directory under a temporary base.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lib/commands.h"
#include "lib/services.h"

namespace dorvex::testing {

// A runtime whose machine is a frame counter and the digest of its image.
// Its savestates are "GBSV", the frame (u32), the image digest (32 bytes)
// and a filler derived from both; validate refuses anything else. It
// counts concurrent entries, which must never exceed one.
class FakeRuntime : public host_runtime {
public:
    struct Machine {
        std::string image_digest;
        std::uint32_t frame = 0;
        int scene = -1;
        std::uint8_t lives = 0;
    };

    int load(const std::uint8_t* image, std::size_t length) override;
    void close() override;
    std::size_t tick(std::uint8_t buttons, std::uint8_t* out, std::size_t capacity) override;
    int start_level(std::uint8_t scene) override;
    int save(const char* path) override;
    int validate(const char* path) override;
    int restore(const char* path) override;
    void apply_lives(std::uint8_t lives) override;
    int set_initial_lives(std::uint8_t lives) override;

    // Savestate bytes of a machine at `frame` running the test image.
    static std::vector<std::uint8_t> savestate(const std::string& image_digest, std::uint32_t frame);

    // Knobs (set before use, single-threaded).
    bool refuse_load = false;
    bool refuse_save = false;
    bool refuse_restore = false;
    bool refuse_validate = false;
    bool validate_always = false;                          // accepts any file
    std::optional<std::vector<std::uint8_t>> save_override; // what save writes
    bool refuse_start_level = false;
    bool throw_in_tick = false;
    std::size_t tick_result_override = 0; // 0: real result
    std::uint8_t lives_setting = 0;

    std::optional<Machine> machine;
    std::vector<std::string> calls; // "load", "tick", "save", ...
    int max_concurrent() const { return max_inside_.load(); }

private:
    struct Entry {
        explicit Entry(FakeRuntime& r);
        ~Entry();
        FakeRuntime& r;
    };
    std::optional<Machine> read_state(const char* path) const;
    std::atomic<int> inside_{0};
    std::atomic<int> max_inside_{0};
};

// Which calls a FaultyFileOps lets through.
enum class FaultMode {
    None,
    FailOnce, // the chosen call fails with `fault_errno`; later calls work
    Crash,    // the chosen call and every later one fail: the process "died"
};

// The real file system, with a log of calls on files of the watched
// directory and a fault at the n-th call that changes anything.
class FaultyFileOps : public file_ops {
public:
    explicit FaultyFileOps(std::filesystem::path watched = {}) : watched_(std::move(watched)) {}

    result<int> open(const std::filesystem::path& path, int flags, mode_t mode) override;
    result<std::size_t> read(int fd, void* buffer, std::size_t size) override;
    result<std::size_t> write(int fd, const void* data, std::size_t size) override;
    status sync(int fd) override;
    status set_mtime(int fd, timespec mtime) override;
    status close(int fd) override;
    status rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    status rename_noreplace(const std::filesystem::path& from, const std::filesystem::path& to) override;
    result<file_stat> stat(const std::filesystem::path& path) override;
    result<file_stat> fstat(int fd) override;
    status create_directories(const std::filesystem::path& path) override;
    status remove(const std::filesystem::path& path) override;
    timespec now() override;

    void watch(std::filesystem::path dir) { watched_ = std::move(dir); }
    // Arms a fault at the n-th (0-based) changing call from now on: open
    // for writing, write, sync, set_mtime, rename, create_directories.
    void arm(FaultMode mode, int nth, int fault_errno = EIO);
    void disarm() { mode_ = FaultMode::None; }
    bool fault_hit() const { return hit_; }
    int changing_calls() const { return changing_; }
    // "write auto.pending", "sync .", "rename auto.pending auto.state", ...
    std::vector<std::string> log;
    // After a crash: files written but not flushed lose what was written.
    void lose_unsynced_data();
    std::optional<timespec> fixed_now;
    std::set<std::string> stat_fails; // file names whose stat fails (EACCES)
    std::map<std::string, int> stat_count; // by file name

private:
    std::string name(const std::filesystem::path& p) const;
    std::string fd_name(int fd) const;
    // Decides whether a changing call proceeds.
    std::optional<error_text> changing(const std::string& what);
    std::filesystem::path watched_;
    FaultMode mode_ = FaultMode::None;
    int nth_ = 0;
    int changing_ = 0;
    int errno_ = EIO;
    bool hit_ = false;
    std::mutex m_;
    std::map<int, std::filesystem::path> fds_;
    std::set<std::filesystem::path> unsynced_;
};

std::filesystem::path make_temp_dir();

// The project's test cartridge, when the build accepts it.
const std::vector<std::uint8_t>& accepted_image();
bool image_is_accepted();

// A complete shell over a temporary data directory.
struct ShellRig {
    ShellRig();
    ~ShellRig();
    std::filesystem::path base;
    xdg_app_paths app;
    core_lock core;
    FakeRuntime runtime;
    FaultyFileOps files;
    dorvex::services services;
    std::filesystem::path dir; // the per-image directory (not created yet)

    command_reply call(const std::string& name, nlohmann::json args = nullptr);
    command_reply call_raw(const std::string& name, std::vector<std::uint8_t> body);
    // Loads the test image through load_rom; fails the test on error.
    void load_game();
    // Poisons CORE the way a failing holder does.
    void poison();
    // A valid container of the test image's machine at `frame`.
    std::vector<std::uint8_t> container(std::uint32_t frame) const;
    std::vector<std::uint8_t> read(const std::string& file) const;
    void write(const std::string& file, const std::vector<std::uint8_t>& bytes) const;
    bool exists(const std::string& file) const;
    // Files of the directory, by name.
    std::vector<std::string> listing() const;
    void set_mtime(const std::string& file, std::int64_t seconds, long nanos = 0) const;
    timespec mtime(const std::string& file) const;
    std::string image_digest;
};

} // namespace dorvex::testing
