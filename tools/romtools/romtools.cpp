#include "romtools.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#ifdef DORVEX_HAVE_PNG
#include <png.h>
#endif

namespace romtools {

std::optional<std::vector<uint8_t>> read_file(const std::string& path, std::string* why) {
    auto refuse = [why](std::string text) -> std::optional<std::vector<uint8_t>> {
        if (why) *why = std::move(text);
        return std::nullopt;
    };
    const std::string too_large =
        "larger than the largest cartridge image (" + std::to_string(max_image_bytes) + " bytes)";
    // Plain reads: a stream would throw from inside its iterator instead.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return refuse(std::strerror(errno));
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return refuse(std::strerror(error));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(S_ISDIR(st.st_mode) ? "a directory, not a file" : "not a regular file");
    }
    if (st.st_size == 0) {
        ::close(fd);
        return refuse("the file is empty");
    }
    if (static_cast<uint64_t>(st.st_size) > max_image_bytes) {
        ::close(fd);
        return refuse(too_large);
    }
    // A file that grows while it is read still gives no more than one byte
    // past the limit.
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    for (;;) {
        if (got == bytes.size()) bytes.resize(std::min(bytes.size() * 2, max_image_bytes + 1));
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return refuse(std::strerror(error));
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
        if (got > max_image_bytes) {
            ::close(fd);
            return refuse(too_large);
        }
    }
    ::close(fd);
    if (got == 0) return refuse("the file is empty");
    bytes.resize(got);
    return bytes;
}

static bool is_dir(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string testroms_dir(const char* fallback) {
    const char* env = std::getenv("DORVEX_TESTROMS");
    if (env && is_dir(env)) return env;
    if (fallback && is_dir(fallback)) return fallback;
    return {};
}

// Serial bytes go to the runner that owns the context.
static std::map<gb_context*, std::string*>& serial_sinks() {
    static std::map<gb_context*, std::string*> sinks;
    return sinks;
}

void runner::on_serial(gb_context* ctx, uint8_t byte) {
    auto it = serial_sinks().find(ctx);
    if (it != serial_sinks().end()) it->second->push_back(static_cast<char>(byte));
}

runner::runner(const std::vector<uint8_t>& image, model m) {
    gb_config config = *dorvex_default_config();
    config.model = m == model::cgb ? GB_MODEL_CGB : GB_MODEL_DMG;
    // A monochrome cartridge on the colour console runs in compatibility mode.
    if (m == model::cgb && image.size() > 0x143 && (image[0x143] & 0x80) == 0) config.cgb_compat = 1;
    ctx_ = gb_context_create(&config);
    if (!ctx_) return;
    if (!gb_context_load_rom(ctx_, image.data(), image.size())) {
        gb_context_destroy(ctx_);
        ctx_ = nullptr;
        return;
    }
    // Some test cartridges declare a RAM controller but no RAM size; they
    // still report through cartridge RAM, so give them 8 KiB.
    if (ctx_->ext_ram_size == 0 && image.size() > 0x147 && (image[0x147] == 0x02 || image[0x147] == 0x03)) {
        ctx_->ext_ram = static_cast<u8*>(std::calloc(1, 8192));
        ctx_->ext_ram_size = ctx_->ext_ram ? 8192 : 0;
    }
    if (image.size() > 0x147) ctx_->cart_type = image[0x147];
    gb_context_reset(ctx_, true);
    gb_platform_callbacks callbacks;
    std::memset(&callbacks, 0, sizeof callbacks);
    callbacks.serial_sent = &runner::on_serial;
    gb_set_platform_callbacks(ctx_, &callbacks);
    serial_sinks()[ctx_] = &serial_;
}

runner::~runner() {
    if (ctx_) {
        serial_sinks().erase(ctx_);
        gb_context_destroy(ctx_);
    }
}

void runner::run_frame() {
    u32 remaining = GB_CYCLES_PER_FRAME;
    while (remaining > 0) {
        if (ctx_->frame_ready) gb_reset_frame(ctx_);
        u32 ran = gb_run_cycles(ctx_, remaining);
        if (ran == 0) break;
        remaining = ran >= remaining ? 0 : remaining - ran;
    }
    frames_++;
}

signature runner::read_signature() const {
    signature sig;
    if (!ctx_->ext_ram || ctx_->ext_ram_size < 4) return sig;
    const u8* ram = ctx_->ext_ram;
    sig.valid = ram[1] == 0xDE && ram[2] == 0xB0 && ram[3] == 0x61;
    sig.status = ram[0];
    for (u64 i = 4; i < ctx_->ext_ram_size && ram[i] != 0; i++) sig.text.push_back(static_cast<char>(ram[i]));
    return sig;
}

outcome runner::result_from_channels() const {
    if (serial_.find("Passed") != std::string::npos) return outcome::passed;
    if (serial_.find("Failed") != std::string::npos) return outcome::failed;
    signature sig = read_signature();
    if (sig.valid && sig.status != 0x80) return sig.status == 0 ? outcome::passed : outcome::failed;
    return outcome::running;
}

outcome runner::run_until_result(int max_frames) {
    for (int i = 0; i < max_frames; i++) {
        run_frame();
        outcome o = result_from_channels();
        if (o != outcome::running) {
            // The result word can come before the end of its line: let the
            // text finish (until ten frames pass without a new byte).
            size_t length = serial_.size();
            for (int quiet = 0, extra = 0; quiet < 10 && extra < 120; extra++) {
                run_frame();
                quiet = serial_.size() == length ? quiet + 1 : 0;
                length = serial_.size();
            }
            return o;
        }
    }
    return outcome::running;
}

outcome runner::run_until_breakpoint(int max_frames) {
    // The ROM executes LD B,B, then sends B, C, D, E, H and L over the serial
    // port: 3, 5, 8, 13, 21, 34 when it passed. Reading the result there, or
    // from the registers at a frame boundary while it spins on its final
    // LD B,B loop, leaves the machine's timing exactly as in a normal run (a
    // run loop that stopped after every instruction would, for example, serve
    // an interrupt one instruction early after EI).
    static const char kPass[] = {3, 5, 8, 13, 21, 34};
    const u8 saved = gbrt_test_breakpoint_enabled;
    gbrt_test_breakpoint_enabled = 1;
    outcome result = outcome::running;
    for (int i = 0; i < max_frames && result == outcome::running; i++) {
        run_frame();
        if (serial_.size() >= 6) {
            result = serial_.compare(0, 6, kPass, 6) == 0 ? outcome::passed : outcome::failed;
        } else if (ctx_->b == 3 && ctx_->c == 5 && ctx_->d == 8 && ctx_->e == 13 && ctx_->h == 21 && ctx_->l == 34 &&
                   gb_read8(ctx_, ctx_->pc) == 0x40) {
            result = outcome::passed;
        }
    }
    gbrt_test_breakpoint_enabled = saved;
    return result;
}

const uint32_t* runner::frame() const { return gb_get_framebuffer(ctx_); }

const char* outcome_name(outcome o) {
    switch (o) {
    case outcome::passed: return "passed";
    case outcome::failed: return "failed";
    default: return "running";
    }
}

#ifdef DORVEX_HAVE_PNG
bool write_png(const std::string& path, const uint32_t* pixels, int width, int height) {
    if (!pixels) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int i = 0; i < width * height; i++) {
        rgb[i * 3 + 0] = static_cast<uint8_t>(pixels[i] >> 16);
        rgb[i * 3 + 1] = static_cast<uint8_t>(pixels[i] >> 8);
        rgb[i * 3 + 2] = static_cast<uint8_t>(pixels[i]);
    }
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

bool read_png(const std::string& path, std::vector<uint32_t>& pixels, int& width, int& height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    pixels.resize(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < pixels.size(); i++) {
        pixels[i] = 0xFF000000u | (uint32_t{rgb[i * 3]} << 16) | (uint32_t{rgb[i * 3 + 1]} << 8) | rgb[i * 3 + 2];
    }
    return true;
}
#else
bool write_png(const std::string&, const uint32_t*, int, int) { return false; }
bool read_png(const std::string&, std::vector<uint32_t>&, int&, int&) { return false; }
#endif

} // namespace romtools
