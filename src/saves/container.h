// state_container: a runtime savestate bound to the accepted image and to
// the runtime build, with a SHA-256 checksum.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "lib/result.h"
#include "lib/services.h"

namespace dorvex {

inline constexpr std::size_t CONTAINER_HEADER_BYTES = 148;
inline constexpr std::size_t CONTAINER_MAX_BYTES = 0x100000;
inline constexpr std::size_t CONTAINER_MAX_PAYLOAD = CONTAINER_MAX_BYTES - CONTAINER_HEADER_BYTES;

inline constexpr const char* CAPTURE_FAILED = "Could not capture the game state.";
inline constexpr const char* CAPTURE_UNVERIFIED = "The captured state could not be verified.";
inline constexpr const char* INVALID_SAVE_SIZE = "Invalid save size.";
inline constexpr const char* NOT_AN_EXPORT = "Choose a Dorvex .dorvexsave export.";
inline constexpr const char* OTHER_ROM = "This save belongs to a different ROM.";
inline constexpr const char* OTHER_RUNTIME = "This save uses a different game runtime.";
inline constexpr const char* INCOMPLETE_SAVE = "This save is incomplete or has extra data.";
inline constexpr const char* CHECKSUM_FAILED = "Save checksum failed. The file may be damaged or incomplete.";
inline constexpr const char* STATE_INCOMPATIBLE = "This state is not compatible with the current game runtime.";

// Wraps a payload (1 to CONTAINER_MAX_PAYLOAD bytes) in a container.
std::vector<std::uint8_t> build_container(std::span<const std::uint8_t> payload);

// Takes a savestate of the running game. CORE held, game loaded.
result<std::vector<std::uint8_t>> capture_export(services& s, const std::filesystem::path& dir);

// Checks a container; gives its payload (a view into bytes).
result<std::span<const std::uint8_t>> parse_export(std::span<const std::uint8_t> bytes);

// Why a validation failed: the content was refused, or the check itself
// could not be made (scratch file, path conversion).
enum class check_failure { none, refused, io };

// Puts the savestate in validate.pending and has the runtime check it.
// Gives that path. CORE held, game loaded.
result<std::filesystem::path> validate_state(services& s, const std::filesystem::path& dir,
                                             std::span<const std::uint8_t> bytes, check_failure* why = nullptr);

} // namespace dorvex
