// The save-file store: atomic replacement with one backup generation, and
// the quarantine of damaged files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "lib/result.h"
#include "lib/services.h"
#include "saves/container.h"

namespace dorvex {

inline constexpr std::size_t READ_LIMIT = 0x100000;

inline constexpr const char* SAVE_DIRECTORY_MISSING = "Save directory missing";
inline constexpr const char* REFUSING_INVALID_STATE = "Refusing to save an invalid state.";
inline constexpr const char* SAVE_FILE_TOO_LARGE = "Save file is too large.";
inline constexpr const char* CLOCK_BEFORE_EPOCH = "second time provided was later than self";

// Reads a file up to `most` bytes (or its end, whichever comes first).
Result<std::vector<std::uint8_t>> read_at_most(FileOps& fs, const std::filesystem::path& path, std::size_t most);
// Reads a whole file of at most `limit` bytes; more gives `too_large`.
Result<std::vector<std::uint8_t>> read_limited(FileOps& fs, const std::filesystem::path& path,
                                               std::size_t limit = READ_LIMIT,
                                               const char* too_large = SAVE_FILE_TOO_LARGE);
// Creates or truncates, writes everything and flushes to stable storage.
Status write_synced(FileOps& fs, const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
Status sync_dir(FileOps& fs, const std::filesystem::path& dir);

// Moves a damaged file aside as <stem>.rejected-<nanoseconds>; never
// replaces an existing file. Gives the new name.
Result<std::filesystem::path> quarantine(FileOps& fs, const std::filesystem::path& path);

// Replaces the save file at `path` by `bytes`. CORE held, game loaded.
Status write_state_file(Services& s, const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace dorvex
