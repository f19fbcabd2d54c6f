// Battery RAM and MBC3 clock records, handed to and taken from the host's
// callback slots under the save name; and the teardown of an attached port.
#include "persistence.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "cartridge.h"

namespace {

// These four bytes open each clock record. gb_parse_rtc_record refuses a record that starts with
// anything else.
constexpr char kRtcMagic[4] = {'C', 'T', 'R', 'G'};
constexpr char kUnknownGame[] = "UNKNOWN_GAME";
constexpr size_t kTitleOffset = 0x134;
constexpr size_t kTitleLength = 16;
// 2^22 is 4,194,304, so the mask keeps counts from 0 to 4,194,303.
constexpr u64 kRtcCycleMask = (1ull << 22) - 1; // cycles within the current second

// Lowest byte first, written by shifts, so the record reads the same whatever the host's byte
// order.
void put_le64(u8* p, u64 v) {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<u8>(v >> (8 * i));
}
u64 get_le64(const u8* p) {
    u64 v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}
u32 get_le32(const u8* p) {
    // The top byte is widened to u32 before its shift: as a plain int, a value of 0x80 or more
    // shifted by 24 would reach the sign bit.
    return static_cast<u32>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<u32>(p[3]) << 24));
}

bool has_header(const gb_context* ctx) { return ctx->rom && ctx->rom_size >= GB_HEADER_MIN_IMAGE; }

// The title-derived name differs from the save name, and the override is in
// use: a failed load may be retried under the title-derived name.
bool legacy_fallback_possible(const gb_context* ctx, const char* name) {
    // Without an override the save name already is the title name, and an override equal to the
    // title gives no second name to try either.
    return ctx->save_name[0] != '\0' && gb_title_name_differs(ctx, name);
}

} // namespace

// Reads ROM bytes 0x134 to 0x143. A byte outside printable ASCII becomes a terminator, so the name
// ends at the first one, and the 17th byte stays zero to end a full 16-character title. A null
// context, an absent or short ROM, or an unprintable first byte all give the fallback name.
void gb_title_save_name(const gb_context* ctx, char out[17]) {
    std::memset(out, 0, 17);
    if (ctx && ctx->rom && ctx->rom_size >= kTitleOffset + kTitleLength) {
        for (size_t i = 0; i < kTitleLength; ++i) {
            const u8 byte = ctx->rom[kTitleOffset + i];
            out[i] = (byte >= 0x20 && byte <= 0x7E) ? static_cast<char>(byte) : '\0';
        }
    }
    if (out[0] == '\0') std::memcpy(out, kUnknownGame, sizeof(kUnknownGame));
}

// The one place that picks the name for loads and saves: the override if set, else the title. The
// buffer is zeroed first because both copies leave out the terminator.
void gb_persistence_name(const gb_context* ctx, char out[GB_SAVE_NAME_SIZE]) {
    std::memset(out, 0, GB_SAVE_NAME_SIZE);
    if (ctx && ctx->save_name[0] != '\0') {
        // At most 63 characters, whatever the override holds.
        std::memcpy(out, ctx->save_name, strnlen(ctx->save_name, GB_SAVE_NAME_SIZE - 1));
        return;
    }
    char title[17];
    gb_title_save_name(ctx, title);
    std::memcpy(out, title, std::strlen(title));
}

// A null name counts as different.
int gb_title_name_differs(const gb_context* ctx, const char* name) {
    char title[17];
    gb_title_save_name(ctx, title);
    return (name == nullptr || std::strcmp(title, name) != 0) ? 1 : 0;
}

// Record layout: magic at 0, version at 4, saved time at 8, cycles at 16, live registers at 24,
// latched ones at 29, latch state at 34. Versions 1 and 2 are decoded alike. Either output may be
// null, and a refused record leaves both untouched.
int gb_parse_rtc_record(const u8 record[GB_RTC_RECORD_SIZE], gb_rtc_state* out, u32* version) {
    if (!record) return 0;
    if (std::memcmp(record, kRtcMagic, 4) != 0) return 0;
    const u32 v = get_le32(record + 4);
    if (v != 1 && v != 2) return 0;
    if (version) *version = v;
    if (out) {
        out->saved_time = get_le64(record + 8);
        out->cycles = get_le64(record + 16);
        std::memcpy(out->live, record + 24, 5);
        std::memcpy(out->latched, record + 29, 5);
        out->latch_armed = record[34];
    }
    return 1;
}

void gb_build_rtc_record(const gb_context* ctx, u64 wall_time, u8 out[GB_RTC_RECORD_SIZE]) {
    // Zeroing first also settles bytes 35 to 39 and the upper three version bytes, which is why a
    // single store at offset 4 is enough for the version.
    std::memset(out, 0, GB_RTC_RECORD_SIZE);
    std::memcpy(out, kRtcMagic, 4);
    out[4] = GB_RTC_RECORD_VERSION;
    put_le64(out + 8, wall_time);
    put_le64(out + 16, ctx->rtc_cycles);
    out[24] = ctx->rtc_s;
    out[25] = ctx->rtc_m;
    out[26] = ctx->rtc_h;
    out[27] = ctx->rtc_dl;
    out[28] = ctx->rtc_dh;
    std::memcpy(out + 29, ctx->rtc_latched, 5);
    out[34] = ctx->rtc_latch_armed;
}

u64 gb_persistence_wall_time(const gb_context* ctx) {
    if (ctx && ctx->config.rtc_use_fixed_time == 1) return ctx->config.rtc_fixed_time;
    const std::time_t now = std::time(nullptr);
    // time() reports failure as -1. That becomes 0, which gb_load_rtc takes as no known time and
    // so skips the catch-up.
    return now < 0 ? 0 : static_cast<u64>(now);
}

// Carries n seconds up through minutes, hours and days: 23:59:50 plus 15 gives second 5, minute 0,
// hour 0 and one more day. The halt bit is not checked here, so the caller decides whether the
// clock should move. The cycles within the second stay as they are.
void gb_rtc_advance_seconds(gb_context* ctx, u64 n) {
    if (!ctx || n == 0) return;
    const u64 s = ctx->rtc_s + n;
    ctx->rtc_s = static_cast<u8>(s % 60);
    const u64 m = ctx->rtc_m + s / 60;
    ctx->rtc_m = static_cast<u8>(m % 60);
    const u64 h = ctx->rtc_h + m / 60;
    ctx->rtc_h = static_cast<u8>(h % 24);
    // The day count has nine bits: DL holds the low eight and bit 0 of DH the ninth.
    const u64 d = (ctx->rtc_dl + 256u * (ctx->rtc_dh & 1u)) + h / 24;
    const u8 old_dh = ctx->rtc_dh;
    ctx->rtc_dl = static_cast<u8>(d & 0xFF);
    u8 dh = old_dh & 0x40;
    // The day carry is sticky: once set it survives later advances. Day 511 plus one is 512, which
    // leaves day 0 with bit 7 set.
    if (d > 511 || (old_dh & 0x80)) dh |= 0x80;
    dh |= static_cast<u8>((d >> 8) & 1);
    ctx->rtc_dh = dh;
    ctx->rtc_running = (old_dh & 0x40) == 0 ? 1 : 0;
    // The latched copies are replaced too, so a guest reading them sees the advanced time without
    // latching again.
    ctx->rtc_latched[0] = ctx->rtc_s;
    ctx->rtc_latched[1] = ctx->rtc_m;
    ctx->rtc_latched[2] = ctx->rtc_h;
    ctx->rtc_latched[3] = ctx->rtc_dl;
    ctx->rtc_latched[4] = ctx->rtc_dh;
}

void gb_load_battery_ram(gb_context* ctx) {
    if (!ctx || !has_header(ctx) || !ctx->ext_ram || ctx->ext_ram_size == 0 || !ctx->callbacks.load_battery ||
        !gb_cart_has_battery(ctx->cart_type)) {
        return;
    }
    char name[GB_SAVE_NAME_SIZE];
    gb_persistence_name(ctx, name);
    const size_t size = static_cast<size_t>(ctx->ext_ram_size);
    // The callback fills the cartridge RAM in place, and its result alone decides whether the
    // title name is tried.
    if (ctx->callbacks.load_battery(ctx, name, ctx->ext_ram, size)) {
        std::printf("[GBRT] Loaded battery RAM for '%s'\n", name);
        return;
    }
    if (!legacy_fallback_possible(ctx, name)) return;
    char title[17];
    gb_title_save_name(ctx, title);
    if (ctx->callbacks.load_battery(ctx, title, ctx->ext_ram, size)) {
        std::printf("[GBRT] Loaded battery RAM for '%s' via legacy title fallback\n", title);
    }
}

void gb_load_rtc(gb_context* ctx) {
    if (!ctx || !has_header(ctx) || !ctx->callbacks.load_rtc || !gb_cart_has_clock(ctx->cart_type)) return;
    if (ctx->config.rtc_ignore_persisted == 1) {
        std::printf("[GBRT] RTC persistence load explicitly ignored\n");
        return;
    }
    char name[GB_SAVE_NAME_SIZE];
    gb_persistence_name(ctx, name);
    char title[17];
    gb_title_save_name(ctx, title);

    u8 record[GB_RTC_RECORD_SIZE] = {};
    const char* used = name;
    bool via_fallback = false;
    if (!ctx->callbacks.load_rtc(ctx, name, record, GB_RTC_RECORD_SIZE)) {
        if (!legacy_fallback_possible(ctx, name)) return;
        // Clears whatever the failed first attempt may have left in the buffer.
        std::memset(record, 0, sizeof(record));
        if (!ctx->callbacks.load_rtc(ctx, title, record, GB_RTC_RECORD_SIZE)) return;
        used = title;
        via_fallback = true;
    }

    gb_rtc_state state;
    u32 version = 0;
    if (!gb_parse_rtc_record(record, &state, &version)) {
        // This flag makes both save functions return 0, so a record this code cannot read is not
        // overwritten. The clock registers have not been touched at this point.
        ctx->persistence_rejected = 1;
        std::fprintf(stderr,
                     "[GBRT] Rejected RTC data for '%s': unsupported magic or version; automatic persistence "
                     "overwrite suppressed\n",
                     used);
        return;
    }
    ctx->rtc_s = state.live[0];
    ctx->rtc_m = state.live[1];
    ctx->rtc_h = state.live[2];
    ctx->rtc_dl = state.live[3];
    ctx->rtc_dh = state.live[4];
    std::memcpy(ctx->rtc_latched, state.latched, 5);
    ctx->rtc_latch_armed = state.latch_armed;
    // Larger stored counts are cut, not turned into seconds: 4,194,309 becomes 5.
    ctx->rtc_cycles = state.cycles & kRtcCycleMask;
    // Bit 6 of DH is the halt bit. This must be settled before the catch-up below, which depends
    // on it.
    ctx->rtc_running = (ctx->rtc_dh & 0x40) == 0 ? 1 : 0;

    const u64 now = gb_persistence_wall_time(ctx);
    // Adds the time that passed since the save: saved at 1000 and loaded at 1090 advances 90
    // seconds. A halted clock, an unknown time on either side, or a host clock that has gone
    // backwards adds nothing; the unsigned difference would otherwise wrap to a huge count.
    if (ctx->rtc_running && state.saved_time != 0 && now != 0 && now > state.saved_time) {
        gb_rtc_advance_seconds(ctx, now - state.saved_time);
    }
    if (via_fallback) {
        std::printf("[GBRT] Loaded RTC data for '%s' via legacy title fallback\n", title);
    } else {
        std::printf("[GBRT] Loaded RTC data for '%s' (serialization v%u)\n", name, version);
    }
}

// The data may be a copy instead of the live cartridge RAM, but its length must match that RAM
// exactly.
int gb_context_save_battery_snapshot(gb_context* ctx, const u8* data, size_t length) {
    if (!ctx || !ctx->ext_ram || ctx->ext_ram_size == 0 || length != ctx->ext_ram_size || !data ||
        !ctx->callbacks.save_battery) {
        return 0;
    }
    if (ctx->persistence_rejected) {
        std::fprintf(stderr, "[GBRT] Refusing to overwrite persistence after a rejected load\n");
        return 0;
    }
    char name[GB_SAVE_NAME_SIZE];
    gb_persistence_name(ctx, name);
    const bool ok = ctx->callbacks.save_battery(ctx, name, data, length);
    if (ok) {
        std::printf("[GBRT] Saved battery RAM for '%s'\n", name);
    } else {
        std::printf("[GBRT] Failed to save battery RAM for '%s'\n", name);
    }
    return ok ? 1 : 0;
}

int gb_context_save_ram(gb_context* ctx) {
    if (!ctx || !ctx->ext_ram || ctx->ext_ram_size == 0) return 0;
    const int battery = gb_context_save_battery_snapshot(ctx, ctx->ext_ram, static_cast<size_t>(ctx->ext_ram_size));
    // Tested again here so that the clock record is held back as well after a rejected load.
    if (ctx->persistence_rejected) return 0;
    // Without a clock the battery result is the whole answer. With one, a failed battery save does
    // not stop the clock save, but success needs both.
    if (!has_header(ctx) || !gb_cart_has_clock(ctx->cart_type)) return battery;
    if (!ctx->callbacks.save_rtc) return 0;
    u8 record[GB_RTC_RECORD_SIZE];
    gb_build_rtc_record(ctx, gb_persistence_wall_time(ctx), record);
    char name[GB_SAVE_NAME_SIZE];
    gb_persistence_name(ctx, name);
    const bool ok = ctx->callbacks.save_rtc(ctx, name, record, GB_RTC_RECORD_SIZE);
    if (ok) {
        std::printf("[GBRT] Saved RTC data for '%s' (serialization v%u)\n", name,
                    static_cast<unsigned>(GB_RTC_RECORD_VERSION));
    } else {
        std::printf("[GBRT] Failed to save RTC data for '%s'\n", name);
    }
    return (battery && ok) ? 1 : 0;
}

void gbrt_port_deactivate_extensions(gbrt_port* port) {
    if (!port) return;
    // Bounds the count before it is used as an index into the fixed array.
    if (port->extension_count > GBRT_PORT_MAX_EXTENSIONS) port->extension_count = GBRT_PORT_MAX_EXTENSIONS;
    while (port->extension_count > 0) {
        // The count drops before the hook runs, so extensions go last to first and a hook that
        // re-enters here does not meet its own entry again.
        port->extension_count -= 1;
        gbrt_port_extension& ext = port->extensions[port->extension_count];
        if (ext.deactivate) ext.deactivate(ext.user_data, port->extension_area);
        if (port->logger.log) port->logger.log(port->logger.user_data, 0, ext.name, "extension deactivated");
        // Cleared only after the log call, which still needs the name.
        ext = gbrt_port_extension{};
    }
}

// Extensions are shut down before the module. The port is freed last because the hooks and the
// logger work from its memory, and the context's pointer is cleared first so it never refers to
// freed memory. Calling this with nothing attached does nothing.
void gbrt_port_detach(gb_context* ctx) {
    if (!ctx || !ctx->port) return;
    gbrt_port* port = ctx->port;
    gbrt_port_deactivate_extensions(port);
    if (port->module.deactivate) port->module.deactivate(port->module.user_data, port->module_area);
    if (port->logger.log) port->logger.log(port->logger.user_data, 0, port->module.name, "module deactivated");
    ctx->port = nullptr;
    std::free(port);
}
