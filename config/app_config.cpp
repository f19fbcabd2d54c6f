/*
 * Builds the application's start-up description: product data, one main window, the icon, the
 * embedded assets and the granted commands. Version text is parsed strictly and throws when
 * malformed, whereas a missing or undecodable icon just leaves the default icon unset. The content
 * security policy is made separately, because it depends on an origin supplied by the caller.
 */
#include "app_config.h"

#include <png.h>

#include <charconv>
#include <cstring>
#include <stdexcept>

namespace dorvex::config {

std::string semantic_version::text() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

semantic_version parse_version(std::string_view text) {
    semantic_version v;
    int* parts[3] = {&v.major, &v.minor, &v.patch};
    std::string_view rest = text;
    for (int i = 0; i < 3; ++i) {
        auto dot = rest.find('.');
        std::string_view part = i < 2 ? rest.substr(0, dot) : rest;
        if (part.empty() || (i < 2 && dot == std::string_view::npos) || (part.size() > 1 && part[0] == '0') ||
            part.find_first_not_of("0123456789") != std::string_view::npos)
            throw std::invalid_argument("invalid version " + std::string(text));
        // Digits alone can still overflow an int, as in "99999999999.0.0"; from_chars reports that
        // through ec.
        auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), *parts[i]);
        if (ec != std::errc() || p != part.data() + part.size())
            throw std::invalid_argument("invalid version " + std::string(text));
        if (i < 2) rest.remove_prefix(dot + 1);
    }
    return v;
}

std::string content_security_policy(std::string_view ipc_origin) {
    return "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; connect-src ipc: " +
        std::string(ipc_origin) + "; media-src 'self' blob:";
}

std::optional<window_icon> decode_png_rgba(const std::string& png) {
    png_image image;
    // libpng's simplified API needs a zeroed struct with its version set before reading begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
    // Set after the header is read and before the size is computed: PNG_IMAGE_SIZE follows the
    // format, so a 32x32 icon takes 32 * 32 * 4 = 4096 bytes.
    image.format = PNG_FORMAT_RGBA;
    window_icon icon;
    icon.width = static_cast<int>(image.width);
    icon.height = static_cast<int>(image.height);
    icon.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, icon.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return icon;
}

std::set<std::string> window_grants() {
    return {"plugin:dialog|open",   "plugin:dialog|save",  "plugin:fs|stat",       "plugin:fs|read_file",
            "plugin:fs|write_file", "plugin:event|listen", "plugin:event|unlisten"};
}

app_context build_app_context(asset_table assets) {
    app_context ctx;
    ctx.product_name = "Dorvex Player";
    ctx.version = parse_version("0.1.0");
    ctx.identifier = std::string(application_identifier);
    ctx.package = {"Dorvex Player", ctx.version, {}, "", "dorvex-player"};
    ctx.dev_url = "http://localhost:5173";
    ctx.frontend_dist = "../../frontend/dist";
    ctx.bundle_icons = {"icons/icon.icns", "icons/icon.png"};

    window_config win;
    win.label = "main";
    win.page = "index.html";
    win.title = "Dorvex \u00b7 Orlanthe";
    win.width = 640;
    win.height = 640;
    win.min_width = 320;
    win.min_height = 400;
    win.background = {9, 9, 11, 255};
    ctx.windows.push_back(win);

    // The window icon is the page's own application icon.
    for (const auto& a : assets.entries()) {
        std::string_view key = a.key ? a.key : "";
        // Matches keys such as "/assets/icon-x.png". The search ends at the first match, even if
        // that one fails to decode.
        if (key.rfind("/assets/icon-", 0) == 0 && key.size() > 4 && key.substr(key.size() - 4) == ".png") {
            if (auto png = decompress_asset(a))
                if (auto icon = decode_png_rgba(*png)) ctx.default_icon = std::move(*icon);
            break;
        }
    }
    ctx.assets = assets;
    ctx.granted_commands = window_grants();
    return ctx;
}

} // namespace dorvex::config
