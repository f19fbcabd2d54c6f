// Starting a game from an image and bringing back the newest valid save.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "lib/result.h"
#include "lib/services.h"
#include "saves/container.h"

namespace dorvex {

inline constexpr const char* RECOVERED_NOTICE =
    "Recovered your progress from an earlier valid save. Damaged files were preserved.";
inline constexpr const char* FRESH_START_NOTICE =
    "No compatible save could be recovered. Damaged saves were preserved; the game will start from the beginning.";
inline constexpr const char* COULD_NOT_INITIALIZE = "Could not initialize the game.";
inline constexpr const char* COULD_NOT_RESTORE = "Could not restore the state. Current progress is unchanged.";
inline constexpr const char* LAST_ROM_UNAVAILABLE = "The last ROM is unavailable. Please choose it again.";

// The save files present in `dir` (regular files), in the fixed order
// auto, quick, auto backup, quick backup.
std::vector<std::filesystem::path> save_candidates(file_ops& fs, const std::filesystem::path& dir);
// Newest modification time first; unreadable times last; stable.
void sort_newest_first(file_ops& fs, std::vector<std::filesystem::path>& candidates);

// Restores one save file. CORE held, game loaded.
status restore_from(services& s, const std::filesystem::path& path, check_failure* why = nullptr);

// Checks and stores the image, starts it, restores the newest valid save.
// Takes CORE itself. Gives "" or one of the notices.
result<std::string> load_rom_bytes(services& s, std::span<const std::uint8_t> bytes);

// Reads the stored copy of the image (at most 1 MiB + 1 byte).
result<std::vector<std::uint8_t>> read_stored_rom(file_ops& fs, const std::filesystem::path& dir);

} // namespace dorvex
