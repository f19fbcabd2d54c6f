#include "saves/recovery.h"

#include <fcntl.h>

#include <algorithm>
#include <optional>

#include "lib/command_bodies.h"
#include "lib/rom_check.h"
#include "saves/container.h"
#include "saves/store.h"

namespace dorvex {

namespace fs = std::filesystem;

std::vector<fs::path> save_candidates(file_ops& files, const fs::path& dir) {
    std::vector<fs::path> out;
    for (const char* name : {AUTO_STATE, QUICK_STATE, AUTO_BACKUP_STATE, QUICK_BACKUP_STATE}) {
        fs::path p = dir / name;
        auto info = files.stat(p);
        if (info && info->regular) out.push_back(std::move(p));
    }
    return out;
}

void sort_newest_first(file_ops& files, std::vector<fs::path>& candidates) {
    // Each time is read once, so the order cannot change under the sort.
    struct keyed_entry {
        fs::path path;
        std::optional<timespec> mtime;
    };
    std::vector<keyed_entry> keyed;
    keyed.reserve(candidates.size());
    for (auto& p : candidates) {
        auto info = files.stat(p);
        keyed.push_back({std::move(p), info ? std::optional<timespec>(info->mtime) : std::nullopt});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const keyed_entry& a, const keyed_entry& b) {
        if (!a.mtime) return false;
        if (!b.mtime) return true;
        if (a.mtime->tv_sec != b.mtime->tv_sec) return a.mtime->tv_sec > b.mtime->tv_sec;
        return a.mtime->tv_nsec > b.mtime->tv_nsec;
    });
    candidates.clear();
    for (auto& k : keyed) candidates.push_back(std::move(k.path));
}

status restore_from(services& s, const fs::path& path, check_failure* why) {
    if (why) *why = check_failure::refused;
    const fs::path dir = path.parent_path();
    if (dir.empty()) return fail(SAVE_DIRECTORY_MISSING);
    auto bytes = read_limited(s.fs, path);
    if (!bytes) return bytes.take_error();
    auto scratch = validate_state(s, dir, *bytes, why);
    if (!scratch) return scratch.take_error();
    auto cpath = c_path(*scratch);
    if (!cpath) {
        if (why) *why = check_failure::io;
        return cpath.take_error();
    }
    if (s.runtime.restore(cpath->c_str()) == 0) {
        if (why) *why = check_failure::refused;
        return fail(COULD_NOT_RESTORE);
    }
    (void)s.fs.remove(*scratch);
    if (why) *why = check_failure::none;
    return success();
}

result<std::string> load_rom_bytes(services& s, std::span<const std::uint8_t> bytes) {
    if (auto valid = validate_rom(bytes); !valid) return valid.take_error();
    auto dir = data_dir(s.app, s.fs);
    if (!dir) return dir.take_error();

    return s.core.with([&](core_state& core) -> result<std::string> {
        if (core.rom_loaded) {
            if (auto saved = save_to(s, *dir / AUTO_STATE); !saved) return saved.take_error();
        }
        const fs::path pending = *dir / LAST_ROM_PENDING;
        // Not flushed: the copy is only a convenience for load_recent. What
        // a failure leaves of it goes again.
        auto fd = write_new(s.fs, pending, bytes);
        if (!fd) return fd.take_error();
        status stored = s.fs.close(*fd);
        if (stored) stored = s.fs.rename(pending, *dir / LAST_ROM_FILE);
        if (!stored) {
            (void)s.fs.remove(pending);
            return stored.take_error();
        }

        const bool was_loaded = core.rom_loaded;
        if (s.runtime.load(bytes.data(), bytes.size()) == 0) return fail(COULD_NOT_INITIALIZE);
        core.rom_loaded = true;

        auto candidates = save_candidates(s.fs, *dir);
        sort_newest_first(s.fs, candidates);
        bool any_failed = false;
        for (const auto& candidate : candidates) {
            check_failure why;
            auto restored = restore_from(s, candidate, &why);
            if (restored) {
                bool backup = candidate.filename().string().find(".backup.") != std::string::npos;
                return std::string(any_failed || backup ? RECOVERED_NOTICE : "");
            }
            // A check that could not be made says nothing about the file: the
            // load fails, and the fresh machine must not run in its place.
            // A game that ran before was saved to auto.state above; it is
            // brought back from there, or, if even that cannot be done,
            // nothing runs (its progress is safe in the file).
            if (why == check_failure::io) {
                if (!was_loaded || !restore_from(s, *dir / AUTO_STATE)) {
                    s.runtime.close();
                    core.rom_loaded = false;
                }
                return restored.take_error();
            }
            if (auto moved = quarantine(s.fs, candidate); !moved) return moved.take_error();
            any_failed = true;
        }
        return std::string(any_failed ? FRESH_START_NOTICE : "");
    });
}

result<std::vector<std::uint8_t>> read_stored_rom(file_ops& files, const fs::path& dir) {
    // One byte over the image size is enough for the image check to refuse it.
    return read_at_most(files, dir / LAST_ROM_FILE, ROM_IMAGE_BYTES + 1);
}

} // namespace dorvex
