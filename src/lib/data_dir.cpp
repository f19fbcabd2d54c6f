/*
 * Finds and creates the directory for the application's data, and prepares paths for use as C
 * strings. data_dir asks the app_paths object for the base, appends the expected ROM digest and
 * creates the result through file_ops. c_path and with_extension touch no files.
 */
#include "data_dir.h"

#include <cstdlib>
#include <cstring>

#include "rom_check.h"

namespace dorvex {

namespace fs = std::filesystem;

result<fs::path> xdg_app_paths::local_data_dir() const {
    // A given base wins over the environment, but the identifier is still appended.
    if (base_) return *base_ / APPLICATION_IDENTIFIER;
    // XDG: a relative value is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An unset or empty value also falls through to HOME.
    if (xdg != nullptr && xdg[0] == '/') return fs::path(xdg) / APPLICATION_IDENTIFIER;
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return fail("Could not resolve the home directory.");
    return fs::path(home) / ".local" / "share" / APPLICATION_IDENTIFIER;
}

result<fs::path> data_dir(const app_paths& app, file_ops& files) {
    auto base = app.local_data_dir();
    if (!base) return base.take_error();
    fs::path dir = *base / EXPECTED_ROM_DIGEST;
    if (auto made = files.create_directories(dir); !made) return made.take_error();
    return dir;
}

static bool valid_utf8(const std::string& s) {
    std::size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t extra;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else
            return false;
        // Catches a cut-off sequence: a three-byte lead at index 3 of 5 bytes gives 3 + 2 >= 5.
        if (i + extra >= n) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Refuses overlong forms, surrogates and values above 10FFFF; E0 80 80, for instance,
        // decodes to 0, below 0x800.
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return true;
}

result<std::string> c_path(const fs::path& path) {
    const std::string& bytes = path.native();
    if (!valid_utf8(bytes)) return fail(SAVE_PATH_NOT_UTF8);
    // A zero byte is valid UTF-8, so it needs its own test; a C string would end there.
    auto nul = bytes.find('\0');
    if (nul != std::string::npos) return fail("nul byte found in provided data at position: " + std::to_string(nul));
    return bytes;
}

fs::path with_extension(const fs::path& path, const std::string& ext) {
    fs::path out = path;
    // Only the last extension is replaced: a.b.state with bak becomes a.b.bak.
    out.replace_extension(ext);
    return out;
}

} // namespace dorvex
