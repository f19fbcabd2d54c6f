// The bodies behind the commands, callable on their own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "result.h"
#include "services.h"

namespace dorvex {

inline constexpr const char* CHOOSE_A_ROM_FIRST = "Choose a ROM first.";
inline constexpr const char* NO_FRAME = "The game could not produce a frame.";
inline constexpr const char* CHOOSE_A_LEVEL = "Choose a level from the list.";
inline constexpr const char* CHOOSE_YOUR_ROM_FIRST = "Choose your ROM first.";
inline constexpr const char* LEVEL_NOT_STARTED = "Could not start this level. Your previous progress is preserved.";
inline constexpr const char* LIVES_OUT_OF_RANGE = "Choose game default (0) or 1\u20139 starting lives.";
inline constexpr const char* OPEN_A_ROM_FIRST = "Open a ROM first.";
inline constexpr const char* RECOVERED_MANUAL_SAVE = "Recovered the previous manual save.";
inline constexpr const char* NO_MANUAL_SAVE = "No valid manual save is available. Current progress is unchanged.";

// Running game.
Result<std::vector<std::uint8_t>> tick_command(Services& s, std::uint8_t buttons);
Status start_level_command(Services& s, int scene);
Status start_level_blocking(Services& s, std::uint8_t scene);
Status unload_rom(Services& s);
bool recent_available(Services& s);
Status set_starting_lives(Services& s, std::uint8_t lives, bool apply_current);
Result<std::string> load_recent(Services& s);

// Saves. save_to expects CORE held and a game loaded.
Status save_to(Services& s, const std::filesystem::path& path);
Status save_game(Services& s, bool automatic);
Result<std::string> restore_game(Services& s);
Result<std::vector<std::uint8_t>> export_save(Services& s);
Status import_save(Services& s, const std::vector<std::uint8_t>& bytes);

} // namespace dorvex
