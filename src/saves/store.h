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
inline constexpr const char* NOT_A_REGULAR_FILE = "Not a regular file.";

// Reads a file up to `most` bytes (or its end, whichever comes first). Only
// a regular file is read (a link to one counts); opening never waits.
result<std::vector<std::uint8_t>> read_at_most(file_ops& fs, const std::filesystem::path& path, std::size_t most);
// Reads a whole file of at most `limit` bytes; more gives `too_large`.
result<std::vector<std::uint8_t>> read_limited(file_ops& fs, const std::filesystem::path& path,
                                               std::size_t limit = READ_LIMIT,
                                               const char* too_large = SAVE_FILE_TOO_LARGE);
// Creates a temporary file, always new: whatever an earlier attempt left
// under the name (a file, a symbolic link, a FIFO) is removed first and the
// file is then created exclusively, never through a link: anything that
// takes the name between the two makes the creation fail. A directory in the
// way is an error. Gives the descriptor, open for writing.
result<int> create_new(file_ops& fs, const std::filesystem::path& path);
// Creates the file new (create_new) and writes all the bytes; gives the
// descriptor, still open. A failed write takes the partial file away again.
result<int> write_new(file_ops& fs, const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// Closes a file made by create_new and removes its name: what a failed
// write leaves of it.
void discard_new(file_ops& fs, int fd, const std::filesystem::path& path);
// Writes the file new (write_new), flushes it to stable storage and closes
// it. On any failure nothing is left under the name.
status write_synced(file_ops& fs, const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
status sync_dir(file_ops& fs, const std::filesystem::path& dir);

// Moves a damaged file aside as <stem>.rejected-<nanoseconds>; never
// replaces an existing file. Gives the new name.
result<std::filesystem::path> quarantine(file_ops& fs, const std::filesystem::path& path);

// Replaces the save file at `path` by `bytes`. CORE held, game loaded.
status write_state_file(services& s, const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace dorvex
