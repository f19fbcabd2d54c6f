/*
 * Holds the command bodies that run, start and leave a game. Work on the runtime happens inside
 * core.with, where core.rom_loaded tells whether a game is loaded and has to change together with
 * the runtime's load and close. A running game is saved to the automatic state before another
 * level starts or the game is unloaded, and a failed save stops the command there.
 */
#include <utility>

#include "command_bodies.h"
#include "commands.h"
#include "rom_check.h"
#include "saves/recovery.h"

namespace dorvex {

namespace fs = std::filesystem;

result<std::vector<std::uint8_t>> tick_command(services& s, std::uint8_t buttons) {
    return s.core.with([&](core_state& core) -> result<std::vector<std::uint8_t>> {
        if (!core.rom_loaded) return fail(CHOOSE_A_ROM_FIRST);
        std::vector<std::uint8_t> frame(TICK_BUFFER_BYTES);
        std::size_t n = s.runtime.tick(buttons, frame.data(), frame.size());
        // The count is checked before the resize, so a result beyond the buffer never becomes the
        // frame's length.
        if (n < 8 || n > TICK_BUFFER_BYTES) return fail(NO_FRAME);
        frame.resize(n); // shrinking keeps the same storage
        return frame;
    });
}

status start_level_command(services& s, int scene) {
    // Checked while still an int: narrowed first, 256 would become scene 0 and pass.
    if (scene < 0 || scene > MAX_SCENE) return fail(CHOOSE_A_LEVEL);
    return start_level_blocking(s, static_cast<std::uint8_t>(scene));
}

status start_level_blocking(services& s, std::uint8_t scene) {
    auto dir = data_dir(s.app, s.fs);
    if (!dir) return dir.take_error();
    return s.core.with([&](core_state& core) -> status {
        if (core.rom_loaded) {
            // Saved first, so a failure returns with the current level still running and its
            // progress not replaced.
            if (auto saved = save_to(s, *dir / AUTO_STATE); !saved) return saved;
            if (s.runtime.start_level(scene) == 0) return fail(LEVEL_NOT_STARTED);
            return success();
        }
        auto image = read_stored_rom(s.fs, *dir);
        if (!image) return fail(CHOOSE_YOUR_ROM_FIRST);
        if (auto valid = validate_rom(*image); !valid) return valid;
        if (s.runtime.load(image->data(), image->size()) == 0) return fail(COULD_NOT_INITIALIZE);
        core.rom_loaded = true;
        // Swapping with an empty vector gives the image's memory back at once; clear() would keep
        // the capacity.
        std::vector<std::uint8_t>().swap(*image);
        if (s.runtime.start_level(scene) == 0) {
            // Undoes the load above, so that a failed start leaves no game loaded and rom_loaded
            // agrees with the runtime.
            s.runtime.close();
            core.rom_loaded = false;
            return fail(LEVEL_NOT_STARTED);
        }
        return success();
    });
}

status unload_rom(services& s) {
    return s.core.with([&](core_state& core) -> status {
        if (core.rom_loaded) {
            auto dir = data_dir(s.app, s.fs);
            if (!dir) return dir.take_error();
            if (auto saved = save_to(s, *dir / AUTO_STATE); !saved) return saved;
        }
        s.runtime.close();
        core.rom_loaded = false;
        return success();
    });
}

bool recent_available(services& s) {
    auto dir = data_dir(s.app, s.fs);
    if (!dir) return false;
    auto info = s.fs.stat(*dir / LAST_ROM_FILE);
    return info && info->regular;
}

status set_starting_lives(services& s, std::uint8_t lives, bool apply_current) {
    return s.core.with([&](core_state&) -> status {
        // A refused value returns here, so it never reaches the running game through apply_lives.
        if (s.runtime.set_initial_lives(lives) == 0) return fail(LIVES_OUT_OF_RANGE);
        if (apply_current) s.runtime.apply_lives(lives);
        return success();
    });
}

result<std::string> load_recent(services& s) {
    auto dir = data_dir(s.app, s.fs);
    if (!dir) return dir.take_error();
    auto image = read_stored_rom(s.fs, *dir);
    if (!image) return fail(LAST_ROM_UNAVAILABLE);
    return load_rom_bytes(s, *image);
}

} // namespace dorvex
