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

// An error text that one of the bodies below returns reaches the page unchanged, since the
// dispatcher copies it into its failure reply.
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
result<std::vector<std::uint8_t>> tick_command(services& s, std::uint8_t buttons);
// The dispatcher passes a scene from 0 to 255, but the parameter is wider than the byte
// start_level_blocking takes, so a direct caller can hand in a value no byte holds.
status start_level_command(services& s, int scene);
status start_level_blocking(services& s, std::uint8_t scene);
status unload_rom(services& s);
bool recent_available(services& s);
// The dispatcher checks only that lives fits a byte, so 10 to 255 also arrive here.
status set_starting_lives(services& s, std::uint8_t lives, bool apply_current);
result<std::string> load_recent(services& s);

// Saves. save_to expects CORE held and a game loaded.
status save_to(services& s, const std::filesystem::path& path);
status save_game(services& s, bool automatic);
result<std::string> restore_game(services& s);
// The bytes go to the page as a raw body, not as a JSON array.
result<std::vector<std::uint8_t>> export_save(services& s);
// Through the dispatcher, bytes holds at most BODY_CAP entries and may be empty.
status import_save(services& s, const std::vector<std::uint8_t>& bytes);

} // namespace dorvex
