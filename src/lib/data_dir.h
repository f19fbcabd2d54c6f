// The per-image data directory and the path form the runtime takes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "file_ops.h"
#include "result.h"

namespace dorvex {

inline constexpr const char* APPLICATION_IDENTIFIER = "org.dorvex.player";

// What the shell needs of the application handle: the per-application
// local data directory.
class app_paths {
public:
    virtual ~app_paths() = default;
    virtual result<std::filesystem::path> local_data_dir() const = 0;
};

// $XDG_DATA_HOME/org.dorvex.player, or ~/.local/share/org.dorvex.player.
// With a base given, <base>/org.dorvex.player instead (tests).
class xdg_app_paths : public app_paths {
public:
    xdg_app_paths() = default;
    explicit xdg_app_paths(std::filesystem::path base) : base_(std::move(base)) {}
    result<std::filesystem::path> local_data_dir() const override;

private:
    std::optional<std::filesystem::path> base_;
};

// Fixed names inside the per-image directory.
inline constexpr const char* LAST_ROM_FILE = "last-rom.gbc";
inline constexpr const char* LAST_ROM_PENDING = "last-rom.pending";
inline constexpr const char* AUTO_STATE = "auto.state";
inline constexpr const char* QUICK_STATE = "quick.state";
inline constexpr const char* AUTO_BACKUP_STATE = "auto.backup.state";
inline constexpr const char* QUICK_BACKUP_STATE = "quick.backup.state";
inline constexpr const char* VALIDATE_PENDING = "validate.pending";
inline constexpr const char* CAPTURE_PENDING = "capture.pending";

inline constexpr const char* SAVE_PATH_NOT_UTF8 = "Save path is not UTF-8";

// The per-image directory, created when missing.
result<std::filesystem::path> data_dir(const app_paths& app, file_ops& fs);

// The path as a NUL-terminated UTF-8 string for the runtime.
result<std::string> c_path(const std::filesystem::path& path);

// The path with its last extension replaced ("auto.state" -> "auto.<ext>").
std::filesystem::path with_extension(const std::filesystem::path& path, const std::string& ext);

} // namespace dorvex
