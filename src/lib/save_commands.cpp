/*
 * Holds the command bodies that write, restore, export and import saves. Each takes CORE, stops or
 * succeeds early when no game is loaded, finds the data directory and then leaves the container
 * format and file handling to the saves code. save_to is the shared write path and takes no lock
 * itself, so its callers must already hold CORE. Automatic and manual saves go to separate files,
 * so an autosave does not replace the manual one.
 */
#include <exception>

#include "command_bodies.h"
#include "commands.h"
#include "saves/container.h"
#include "saves/recovery.h"
#include "saves/store.h"

namespace dorvex {

namespace fs = std::filesystem;

static status autosave_locked(services& s);

status save_to(services& s, const fs::path& path) {
    const fs::path dir = path.parent_path();
    if (dir.empty()) return fail(SAVE_DIRECTORY_MISSING);
    // The capture is complete before the target is touched; if it fails, write_state_file is not
    // called.
    auto container = capture_export(s, dir);
    if (!container) return container.take_error();
    return write_state_file(s, path, *container);
}

status autosave(services& s) {
    // Called by the close and exit handlers, which must get an answer even
    // when the body fails abnormally (that poisons CORE).
    try {
        return autosave_locked(s);
    } catch (const std::exception& e) {
        return fail(std::string("The autosave failed: ") + e.what());
    } catch (...) {
        return fail("The autosave failed.");
    }
}

static status autosave_locked(services& s) {
    return s.core.with([&](core_state& core) -> status {
        // Having nothing to save counts as success, so closing the player without a game reports
        // no error.
        if (!core.rom_loaded) return success();
        auto dir = data_dir(s.app, s.fs);
        if (!dir) return dir.take_error();
        return save_to(s, *dir / AUTO_STATE);
    });
}

status save_game(services& s, bool automatic) {
    // autosave takes CORE itself, so it is called before this function does.
    if (automatic) return autosave(s);
    return s.core.with([&](core_state& core) -> status {
        if (!core.rom_loaded) return fail(OPEN_A_ROM_FIRST);
        auto dir = data_dir(s.app, s.fs);
        if (!dir) return dir.take_error();
        return save_to(s, *dir / QUICK_STATE);
    });
}

result<std::string> restore_game(services& s) {
    return s.core.with([&](core_state& core) -> result<std::string> {
        if (!core.rom_loaded) return fail(OPEN_A_ROM_FIRST);
        auto dir = data_dir(s.app, s.fs);
        if (!dir) return dir.take_error();
        const fs::path quick = *dir / QUICK_STATE;
        // Only the last extension is replaced: "quick.state" becomes "quick.backup.state", the
        // name in QUICK_BACKUP_STATE.
        const fs::path backup = with_extension(quick, "backup.state");
        for (const auto& path : {quick, backup}) {
            auto info = s.fs.stat(path);
            if (!info || !info->regular) continue;
            check_failure why;
            auto restored = restore_from(s, path, &why);
            // An empty text means the manual save itself was restored; the other text tells the
            // user that the backup was used.
            if (restored) return std::string(path == quick ? "" : RECOVERED_MANUAL_SAVE);
            // A check that could not be made (the scratch file cannot be
            // written) says nothing about the save: that error is the answer,
            // not a claim that no valid save exists.
            if (why == check_failure::io) return restored.take_error();
        }
        return fail(NO_MANUAL_SAVE);
    });
}

result<std::vector<std::uint8_t>> export_save(services& s) {
    return s.core.with([&](core_state& core) -> result<std::vector<std::uint8_t>> {
        if (!core.rom_loaded) return fail(OPEN_A_ROM_FIRST);
        auto dir = data_dir(s.app, s.fs);
        if (!dir) return dir.take_error();
        return capture_export(s, *dir);
    });
}

status import_save(services& s, const std::vector<std::uint8_t>& bytes) {
    return s.core.with([&](core_state& core) -> status {
        if (!core.rom_loaded) return fail(OPEN_A_ROM_FIRST);
        auto dir = data_dir(s.app, s.fs);
        if (!dir) return dir.take_error();
        // The order protects existing saves. Both checks of the imported bytes come before any
        // write, and the running game is saved to the automatic state before the quick save is
        // replaced. A failure at any of these steps returns without having written the imported
        // bytes.
        if (auto parsed = parse_export(bytes); !parsed) return parsed.take_error();
        if (auto valid = validate_state(s, *dir, bytes); !valid) return valid.take_error();
        if (auto saved = save_to(s, *dir / AUTO_STATE); !saved) return saved;
        const fs::path quick = *dir / QUICK_STATE;
        if (auto stored = write_state_file(s, quick, bytes); !stored) return stored;
        // Restores from the file just written, so the game continues from what was stored.
        return restore_from(s, quick);
    });
}

} // namespace dorvex
