// The application's built-in configuration: identity, the one window, the
// page's security policy, the embedded page and the framework-command grants.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "embedded_page.h"

namespace dorvex::config {

struct semantic_version {
    int major = 0, minor = 0, patch = 0;
    std::string text() const;
};
// Parses "MAJOR.MINOR.PATCH"; throws std::invalid_argument otherwise.
semantic_version parse_version(std::string_view text);

struct rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct window_config {
    std::string label;
    std::string page; // key in the asset table, without the leading "/"
    std::string title;
    int width = 0, height = 0;
    int min_width = 0, min_height = 0;
    std::optional<int> max_width, max_height;
    std::optional<int> x, y;
    bool center = false;
    rgba background;
    bool visible = true, focus = true, decorations = true, resizable = true, maximizable = true, minimizable = true,
         closable = true, fullscreen = false, maximized = false, transparent = false, always_on_top = false;
};

struct package_info {
    std::string product_name;
    semantic_version version;
    std::vector<std::string> authors;
    std::string description;
    std::string crate_name;
};

struct window_icon {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes
};

struct app_context {
    std::string product_name;
    semantic_version version;
    std::string identifier;
    package_info package;
    std::string dev_url;       // page development server; unused by the finished program
    std::string frontend_dist; // built page folder, relative to the shell's sources
    std::vector<std::string> bundle_icons;
    std::vector<window_config> windows;
    window_icon default_icon;
    asset_table assets;
    std::set<std::string> granted_commands; // framework commands the main window may call
};

// The page's security policy for a command-channel origin such as
// "dorvex://localhost" or "http://127.0.0.1:8123".
std::string content_security_policy(std::string_view ipc_origin);

// The custom scheme that serves the page in the window, and its origin.
inline constexpr std::string_view page_scheme = "dorvex";
inline constexpr std::string_view page_origin = "dorvex://localhost";

inline constexpr std::string_view application_identifier = "org.dorvex.player";

// The framework commands the main window's page may call: the pickers, the
// file commands for picked paths and the event subscription. The framework
// refuses every other one.
std::set<std::string> window_grants();

// Builds the whole context; runs once at start on the configuration thread.
app_context build_app_context(asset_table assets);

// Decodes a PNG to RGBA; nothing when the bytes are not a PNG it can read.
std::optional<window_icon> decode_png_rgba(const std::string& png);

} // namespace dorvex::config
